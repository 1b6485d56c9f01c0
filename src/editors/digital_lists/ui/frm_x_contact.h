#pragma once

// The digital contact editor: name, call type, call ID and ring choice, then the five optional texts
// the option block shows. The model decides every enabled state; the dialog draws it after each change.

#include <array>
#include <vector>

#include "editors/digital_lists/contact_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Contact : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_Contact(QWidget* parent = nullptr);

    // Text1(0) call ID, Text1(1) name, Text1(2) to Text1(6) city, callsign, state, country, remarks.
    std::array<QLineEdit*, ContactEditor::kBoxes> Text1{};
    std::array<QLabel*, ContactEditor::kBoxes> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // ring, call type

    const ContactEditor& Model() const { return model_; }

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;
    // OK and Cancel come before Previous and Next in this window's tab order.
    std::vector<QWidget*> CommandButtons() const override;

  private:
    static constexpr int kRingChoice = 0;
    static constexpr int kCallTypeChoice = 1;

    void ShowChoices();

    ContactEditor model_;
};
