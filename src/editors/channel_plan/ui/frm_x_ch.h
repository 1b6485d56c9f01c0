#pragma once

// The channel editor: one channel, or the default channel in default-channel mode, in every control
// of its record. The controls are built from one table (Combo1_0 to Combo1_30, Check1_0 to Check1_13)
// into the frames of the record: Frame1 with the common rows, the digital frame Frame2_0, the
// analogue frame Frame2_1 and the scan-list frame Frame3. The model (ChannelEditor) holds every
// control's items, selection and state; the dialog draws it after each load without signals and
// forwards the contact button and the scan-list Edit button.

#include <array>
#include <vector>

#include "editors/channel_plan/channel_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

class Frm_X_CH : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_CH(QWidget* parent = nullptr);

    QLineEdit* Text3;
    std::array<QLineEdit*, 2> Text1{};
    QLineEdit* Text2;
    std::array<QComboBox*, ChannelEditor::kCombo1Count> Combo1{};
    std::array<QLabel*, ChannelEditor::kCombo1Count> Label2{};
    std::array<QComboBox*, ChannelEditor::kToneBoxes> Combo3{};
    QComboBox* Combo2;
    QComboBox* Combo4;
    std::array<QCheckBox*, ChannelEditor::kCheck1Count> Check1{};
    QPushButton* Command_Contact;
    QPushButton* Command_ScanEdit;
    QListWidget* List1;
    QWidget* Frame1;
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame3;

    const ChannelEditor& Model() const { return model_; }

  protected:
    void ShowRecord() override;

  private:
    void ConnectRules();
    void Command_Contact_Click();
    void Command_ScanEdit_Click();
    void ShowContact();
    void ShowScanLists();

    ChannelEditor model_;
    // The items each combo box was last filled with: a list that did not change is not filled again.
    std::vector<std::vector<ComboItem>> shownItems_;
};

// Opens the editor on the default channel (DefaultChMode for as long as it is open, cleared on every
// way out).
void ShowDefaultChannelEditor(QWidget* owner);
