#include "editors/digital_lists/ui/frm_x_gcall.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/codeplug.h"
#include "core/ui/missing_keys.h"
#include "editors/ui/member_pane.h"

namespace {

constexpr int32_t kNameHeadingText = 20111;
constexpr int32_t kCallIdHeadingText = 20510;

MemberPaneSetup GCallPaneSetup() {
    MemberPaneSetup setup;
    setup.maxMembers = GCallEditor::kMaxMembers;
    setup.headings = {UiText(kNameHeadingText), UiText(kCallIdHeadingText)};
    setup.nameColumn = 0;
    setup.idColumn = 1;
    setup.availableLabelKey = GCallEditor::kAvailableText;
    setup.membersLabelKey = GCallEditor::kAvailableText + 1;
    setup.noAvailableKey = GCallEditor::kNothingToAddText;
    setup.noMemberOutKey = GCallEditor::kNoMemberText;
    setup.orderButtons = false;
    setup.order = GCallItemBefore;
    return setup;
}

}  // namespace

Frm_X_GCall::Frm_X_GCall(QWidget* parent)
    : RecordEditorDialog(GCallEditor::kCaptionText, parent),
      Text1(new QLineEdit(this)),
      Pane(new MemberPane(GCallPaneSetup(), this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_GCall");
    AddField("Label1", GCallEditor::kNameText, Text1, "Text1");
    Fields()->addWidget(Pane, Fields()->rowCount(), 0, 1, 2);
    // The name box has no key rule: Enter, the clipboard keys and any character pass.
    SetBoxRule(Text1, {.maxLength = GCallEditor::kNameLength,
                       .maxBytes = GCallEditor::kNameLength,
                       .changed = [this](const QString& text) { model_.nameText = text.toStdString(); }});
    Pane->membersMoved = [this] { model_.members = Pane->MemberValues(); };
    SetTabChain({Text1, Pane->ListView1_0, Pane->CommandIn, Pane->CommandOut, Pane->ListView1_1});
    Open(model_, Text1);
}

void Frm_X_GCall::ShowRecord() {
    Text1->setText(FromUtf8(model_.nameText));
    Pane->SetItems(model_.lists);
}

QWidget* Frm_X_GCall::BoxWidget(int box) const { return box == GCallEditor::kNameBox ? Text1 : nullptr; }
