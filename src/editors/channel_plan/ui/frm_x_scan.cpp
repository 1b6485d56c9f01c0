#include "editors/channel_plan/ui/frm_x_scan.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "core/codeplug.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "editors/channel_plan/member_list_items.h"
#include "editors/ui/member_pane.h"

namespace {

// The entries' columns: number, name and the hidden four-digit number that Order By ID sorts.
constexpr int kSortColumn = 2;
// The combo boxes by index: the hidden scan mode, the priority mode, the two priority channels, the
// revert choice, then the four times.
constexpr int kScanMode = 0;
constexpr int kPriorityMode = 1;
constexpr int kPriorityChannel = 2;  // and 3
constexpr int kRevert = 4;
constexpr int kFirstTime = 5;  // to 8

MemberPaneSetup ScanPaneSetup() {
    MemberPaneSetup pane;
    pane.maxMembers = ScanListEditor::kMaxMembers;
    pane.headings = {UiText(kMemberNumberHeadingText), UiText(kMemberNameHeadingText), QString()};
    pane.idColumn = kSortColumn;
    pane.nameColumn = 1;
    pane.availableLabelKey = ScanListEditor::kAvailableText;
    pane.membersLabelKey = ScanListEditor::kMembersText;
    pane.noAvailableKey = kSelectEntryText;
    pane.noMemberOutKey = kSelectMemberText;
    pane.noMemberOrderKey = kSelectEntryText;
    return pane;
}

void SetItems(QComboBox* combo, const std::vector<std::string>& texts) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const std::string& text : texts) combo->addItem(FromUtf8(text));
}

void SetItems(QComboBox* combo, const std::vector<ComboItem>& items, int selected) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const ComboItem& item : items) combo->addItem(FromUtf8(item.text), item.data);
    combo->setCurrentIndex(selected);
}

}  // namespace

Frm_X_Scan::Frm_X_Scan(QWidget* parent)
    : RecordEditorDialog(ScanListEditor::kCaptionText, parent),
      Text1(new QLineEdit(this)),
      Frame1(new QFrame(this)),
      Pane(new MemberPane(ScanPaneSetup(), Frame1)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_Scan");
    AddField("Label2", ScanListEditor::kNameText, Text1, "Text1");
    Frame1->setObjectName("Frame1");
    Fields()->addWidget(Frame1, Fields()->rowCount(), 0, 1, 2);

    auto* settings = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Label1[at] = new QLabel(Frame1);
        Label1[at]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[at]->setProperty(kTagProperty, ScanListEditor::kSettingsText + i);
        Label1[at]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[at] = new QComboBox(Frame1);
        Combo1[at]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        settings->addWidget(Label1[at], i, 0);
        settings->addWidget(Combo1[at], i, 1);
    }
    settings->setRowStretch(9, 1);
    // The scan mode is kept, never edited.
    Label1[kScanMode]->hide();
    Combo1[kScanMode]->hide();
    SetItems(Combo1[kScanMode], {LookUpUiText(ScanListEditor::kNoneText), LookUpUiText(ScanListEditor::kPriorityText)});
    SetItems(Combo1[kPriorityMode], ScanListEditor::PriorityModeTexts());
    for (int time = 0; time < ScanListEditor::kTimes; ++time) {
        SetItems(Combo1[static_cast<std::size_t>(kFirstTime + time)], ScanListEditor::TimeTexts(time));
    }
    for (QTreeWidget* view : {Pane->ListView1_0, Pane->ListView1_1}) view->setColumnHidden(kSortColumn, true);
    auto* frame = new QHBoxLayout(Frame1);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addLayout(settings);
    frame->addWidget(Pane, 1);

    // The name box has no key rule: Enter, the clipboard keys and any character reach it.
    SetBoxRule(Text1, {.maxLength = ScanListEditor::kNameBytes,
                       .maxBytes = ScanListEditor::kNameBytes,
                       .changed =
                           [this](const QString& text) {
                               model_.ChangeName(text.toStdString());
                               ShowSettings();
                           },
                       .enter =
                           [this] {
                               model_.EnterNameBox();
                               Text1->setText(FromUtf8(model_.nameText));
                               ShowSettings();
                           }});
    connect(Combo1[kPriorityMode], &QComboBox::activated, this, [this](int index) {
        model_.ChangePriorityMode(index);
        ShowSettings();
    });
    for (std::size_t k = 0; k < 2; ++k) {
        connect(Combo1[kPriorityChannel + k], &QComboBox::activated, this,
                [this, k](int index) { model_.priorityChannel[k] = index; });
    }
    connect(Combo1[kRevert], &QComboBox::activated, this, [this](int index) { model_.ChangeRevert(index); });
    for (std::size_t time = 0; time < ScanListEditor::kTimes; ++time) {
        connect(Combo1[kFirstTime + time], &QComboBox::activated, this,
                [this, time](int index) { model_.times[time] = ComboItemData(Combo1[kFirstTime + time], index); });
    }
    Pane->membersMoved = [this] {
        model_.MembersMoved(Pane->MemberValues());
        ShowSettings();
    };
    Pane->membersReordered = [this] { model_.MembersReordered(Pane->MemberValues()); };

    std::vector<QWidget*> chain = {Text1};
    for (int i = kPriorityMode; i < 9; ++i) chain.push_back(Combo1[static_cast<std::size_t>(i)]);
    for (QWidget* control : {static_cast<QWidget*>(Pane->ListView1_0), static_cast<QWidget*>(Pane->CommandIn),
                             static_cast<QWidget*>(Pane->CommandOut), static_cast<QWidget*>(Pane->ListView1_1)}) {
        chain.push_back(control);
    }
    for (QPushButton* button : Pane->Command_Order) chain.push_back(button);
    SetTabChain(chain);
    Open(model_, Text1);
}

void Frm_X_Scan::ShowRecord() {
    Text1->setText(FromUtf8(model_.nameText));
    if (shownLoad_ != model_.loads) {
        Pane->SetItems(model_.lists);
        shownLoad_ = model_.loads;
    }
    ShowSettings();
}

void Frm_X_Scan::ShowSettings() {
    Frame1->setEnabled(model_.frameEnabled);
    {
        const QSignalBlocker blocker(Combo1[kPriorityMode]);
        Combo1[kPriorityMode]->setCurrentIndex(model_.priorityMode);
    }
    for (std::size_t k = 0; k < 2; ++k) {
        QComboBox* combo = Combo1[kPriorityChannel + k];
        SetItems(combo, model_.priorityChoices, model_.priorityChannel[k]);
        combo->setEnabled(model_.priorityEnabled[k]);
    }
    SetItems(Combo1[kRevert], model_.revertChoices, model_.revert);
    for (std::size_t time = 0; time < ScanListEditor::kTimes; ++time) {
        const QSignalBlocker blocker(Combo1[kFirstTime + time]);
        ShowStoredPosition(Combo1[kFirstTime + time], model_.times[time],
                           static_cast<int>(ScanListEditor::TimeTexts(static_cast<int>(time)).size()));
    }
}

QWidget* Frm_X_Scan::BoxWidget(int box) const { return box == ScanListEditor::kNameBox ? Text1 : nullptr; }
