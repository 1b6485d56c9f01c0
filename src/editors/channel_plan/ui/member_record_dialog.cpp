#include "editors/channel_plan/ui/member_record_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/ui/missing_keys.h"
#include "editors/channel_plan/member_list_items.h"
#include "editors/ui/member_pane.h"

namespace {

// The entries' columns: number, name and the hidden four-digit number that Order By ID sorts.
constexpr int kSortColumn = 2;

MemberPaneSetup PaneSetup(const MemberRecordDialogSetup& setup) {
    MemberPaneSetup pane;
    pane.maxMembers = setup.maxMembers;
    pane.severalAtOnce = setup.severalAtOnce;
    pane.headings = {UiText(kMemberNumberHeadingText), UiText(kMemberNameHeadingText), QString()};
    pane.idColumn = kSortColumn;
    pane.nameColumn = 1;
    pane.availableLabelKey = setup.availableKey;
    pane.membersLabelKey = setup.membersKey;
    pane.noAvailableKey = kSelectEntryText;
    pane.noMemberOutKey = kSelectMemberText;
    pane.noMemberOrderKey = kSelectEntryText;
    return pane;
}

}  // namespace

MemberRecordDialog::MemberRecordDialog(MemberRecordEditor& model, const MemberRecordDialogSetup& setup, QWidget* parent)
    : RecordEditorDialog(setup.captionKey, parent),
      NameBox(new QLineEdit(this)),
      Pane(new MemberPane(PaneSetup(setup), this)),
      model_(model) {
    AddField(setup.labelName, setup.nameKey, NameBox, setup.boxName);
    Fields()->addWidget(Pane, Fields()->rowCount(), 0, 1, 2);
    for (QTreeWidget* view : {Pane->ListView1_0, Pane->ListView1_1}) view->setColumnHidden(kSortColumn, true);

    SetBoxRule(NameBox, {.maxLength = MemberRecordEditor::kNameBytes,
                         .maxBytes = MemberRecordEditor::kNameBytes,
                         .changed = [this](const QString& text) { model_.nameText = text.toStdString(); },
                         .enter =
                             [this] {
                                 model_.EnterNameBox();
                                 NameBox->setText(FromUtf8(model_.nameText));
                             }});
    const auto takeMembers = [this] { model_.TakeMembers(Pane->MemberValues()); };
    Pane->membersMoved = takeMembers;
    Pane->membersReordered = takeMembers;

    std::vector<QWidget*> chain = {NameBox, Pane->ListView1_0, Pane->CommandIn, Pane->CommandOut, Pane->ListView1_1};
    for (QPushButton* button : Pane->Command_Order) chain.push_back(button);
    SetTabChain(chain);
}

void MemberRecordDialog::ShowRecord() {
    NameBox->setText(FromUtf8(model_.nameText));
    if (shownLoad_ != model_.loads) {
        Pane->SetItems(model_.lists);
        shownLoad_ = model_.loads;
    }
}

QWidget* MemberRecordDialog::BoxWidget(int box) const {
    return box == MemberRecordEditor::kNameBox ? NameBox : nullptr;
}
