#pragma once

// The scan-list editor: the name (`Text1`) outside `Frame1`, and inside it the settings (`Combo1_0` to
// `Combo1_8`; the scan mode `Combo1_0` is hidden) and the member pane. The frame is disabled while the
// name is empty.

#include <array>

#include "editors/channel_plan/scan_list_editor.h"
#include "editors/ui/editor_frame_ui.h"

class MemberPane;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

class Frm_X_Scan : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_Scan(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QFrame* Frame1;
    std::array<QLabel*, 9> Label1{};
    std::array<QComboBox*, 9> Combo1{};
    MemberPane* Pane;

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;

  private:
    // The settings and the frame as the model holds them.
    void ShowSettings();

    ScanListEditor model_;
    int shownLoad_ = 0;
};
