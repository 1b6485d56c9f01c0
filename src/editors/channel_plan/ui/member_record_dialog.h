#pragma once

// The dialog of the zone and roaming-zone editors: a name box above the member pane. The name box has
// no key rule (Enter, the clipboard keys and any character reach it), a 16-character and 16-byte limit,
// and proposes a name when the user enters it empty. The pane's lists are refilled after every load,
// never after a refused commit, which leaves everything as the user left it.

#include "editors/channel_plan/member_record_editor.h"
#include "editors/ui/editor_frame_ui.h"

class MemberPane;
class QLineEdit;

struct MemberRecordDialogSetup {
    int32_t captionKey = 0;
    const char* labelName = "";
    int32_t nameKey = 0;
    const char* boxName = "";
    int32_t availableKey = 0;
    int32_t membersKey = 0;
    int maxMembers = 0;
    // The available list takes several selected entries at once.
    bool severalAtOnce = false;
};

class MemberRecordDialog : public RecordEditorDialog {
    Q_OBJECT

  public:
    // The model is the derived dialog's; it is used only from the derived constructor's Open on.
    MemberRecordDialog(MemberRecordEditor& model, const MemberRecordDialogSetup& setup, QWidget* parent);

    QLineEdit* NameBox;
    MemberPane* Pane;

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;

  private:
    MemberRecordEditor& model_;
    int shownLoad_ = 0;
};
