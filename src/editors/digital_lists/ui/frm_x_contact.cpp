#include "editors/digital_lists/ui/frm_x_contact.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "core/ui_host.h"

namespace {

constexpr int kCallTypes = 3;
constexpr int kNameBoxChars = 16;

const char* const kTextNames[ContactEditor::kBoxes] = {"Text1_0", "Text1_1", "Text1_2", "Text1_3",
                                                       "Text1_4", "Text1_5", "Text1_6"};
const char* const kLabelNames[ContactEditor::kBoxes] = {"Label1_0", "Label1_1", "Label1_2", "Label1_3",
                                                        "Label1_4", "Label1_5", "Label1_6"};

}  // namespace

Frm_X_Contact::Frm_X_Contact(QWidget* parent)
    : RecordEditorDialog(ContactEditor::kCaptionText, parent), model_(CurrentCodeplug) {
    setObjectName("Frm_X_Contact");
    for (auto& box : Text1) box = new QLineEdit(this);
    for (auto& combo : Combo1) combo = new QComboBox(this);
    const auto addBox = [this](int box) {
        Label1[box] = AddField(kLabelNames[box], ContactEditor::kBoxLabelText + box, Text1[box], kTextNames[box]);
    };
    // In the order of the tab chain: name, call type, ID, ring, then the optional texts.
    addBox(ContactEditor::kNameBox);
    AddField("Label2_1", ContactEditor::kChoiceLabelText + kCallTypeChoice, Combo1[kCallTypeChoice], "Combo1_1");
    addBox(ContactEditor::kIdBox);
    AddField("Label2_0", ContactEditor::kChoiceLabelText + kRingChoice, Combo1[kRingChoice], "Combo1_0");
    for (int box = ContactEditor::kFirstOptionalBox; box < ContactEditor::kBoxes; ++box) addBox(box);

    for (int item = 0; item < kCallTypes; ++item) {
        Combo1[kCallTypeChoice]->addItem(UiText(ContactEditor::kCallTypeItemText + item));
    }
    for (int item = 0; item < ContactEditor::RingItems(); ++item) {
        Combo1[kRingChoice]->addItem(UiText(ContactEditor::kRingItemText + item));
    }
    Text1[ContactEditor::kNameBox]->setMinimumWidth(
        Text1[ContactEditor::kNameBox]->fontMetrics().horizontalAdvance(QLatin1Char('W')) * kNameBoxChars);

    SetBoxRule(Text1[ContactEditor::kIdBox],
               {.keys = kDigitKeys,
                .maxLength = ContactEditor::kBoxBytes[ContactEditor::kIdBox],
                .maxBytes = ContactEditor::kBoxBytes[ContactEditor::kIdBox],
                .changed = [this](const QString& text) { model_.texts[ContactEditor::kIdBox] = text.toStdString(); },
                .enter = [this] { model_.EnterIdBox(); },
                .leave =
                    [this] {
                        // Still in the box: OK, Previous or Next, whose commit applies the rule itself
                        // and refuses a taken all-call ID instead of going on with the ID given back.
                        if (Text1[ContactEditor::kIdBox]->hasFocus()) return;
                        const auto refusal = model_.LeaveIdBox();
                        ShowRecord();
                        if (refusal) Ui().ShowMessage(GetLanguageText(refusal->messageKey));
                    }});
    // The name and the optional boxes have no key rule: Enter, the clipboard keys and any character pass.
    for (int box = ContactEditor::kNameBox; box < ContactEditor::kBoxes; ++box) {
        SetBoxRule(Text1[box], {.maxBytes = ContactEditor::kBoxBytes[box], .changed = [this, box](const QString& text) {
                                    model_.texts[box] = text.toStdString();
                                }});
    }
    connect(Combo1[kCallTypeChoice], &QComboBox::activated, this, [this](int index) {
        model_.ChooseCallType(ComboItemData(Combo1[kCallTypeChoice], index));
        ShowRecord();
    });
    connect(Combo1[kRingChoice], &QComboBox::activated, this,
            [this](int index) { model_.ring = ComboItemData(Combo1[kRingChoice], index); });

    std::vector<QWidget*> chain = {Text1[ContactEditor::kNameBox], Combo1[kCallTypeChoice],
                                   Text1[ContactEditor::kIdBox], Combo1[kRingChoice]};
    for (int box = ContactEditor::kFirstOptionalBox; box < ContactEditor::kBoxes; ++box) chain.push_back(Text1[box]);
    SetTabChain(chain);
    Open(model_, Text1[ContactEditor::kNameBox]);
}

void Frm_X_Contact::ShowRecord() {
    for (int box = 0; box < ContactEditor::kBoxes; ++box) {
        Text1[box]->setText(FromUtf8(model_.texts[box]));
        // A hidden box still carries its text through the edit.
        const bool shown = ContactEditor::IsBoxShown(box);
        Label1[box]->setVisible(shown);
        Text1[box]->setVisible(shown);
    }
    Text1[ContactEditor::kIdBox]->setEnabled(model_.idEnabled);
    ShowChoices();
}

void Frm_X_Contact::ShowChoices() {
    const QSignalBlocker callTypeBlocker(Combo1[kCallTypeChoice]);
    const QSignalBlocker ringBlocker(Combo1[kRingChoice]);
    ShowStoredPosition(Combo1[kCallTypeChoice], model_.callType, kCallTypes);
    ShowStoredPosition(Combo1[kRingChoice], model_.ring, ContactEditor::RingItems());
    Combo1[kRingChoice]->setEnabled(model_.ringEnabled);
}

QWidget* Frm_X_Contact::BoxWidget(int box) const {
    if (box == ContactEditor::kCallTypeBox) return Combo1[kCallTypeChoice];
    return box >= 0 && box < ContactEditor::kBoxes ? Text1[box] : nullptr;
}

std::vector<QWidget*> Frm_X_Contact::CommandButtons() const {
    return {CommandOK, CommandCancel, Command_Prev, Command_Next};
}
