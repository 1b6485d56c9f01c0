#pragma once

// The group-call list editor: the list's name above the available contacts and the members, both
// in name order, with In and Out between them.

#include "editors/digital_lists/gcall_editor.h"
#include "editors/ui/editor_frame_ui.h"

class MemberPane;
class QLineEdit;

class Frm_X_GCall : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_GCall(QWidget* parent = nullptr);

    QLineEdit* Text1;  // name
    MemberPane* Pane;  // ListView1_0, ListView1_1, CommandIn, CommandOut

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;

  private:
    GCallEditor model_;
};
