#include "editors/channel_plan/ui/frm_ch_scan_list.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/list_checks.h"
#include "core/list_cursors.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "editors/channel_plan/channel_scan_list_members.h"
#include "editors/editor_frame.h"
#include "editors/ui/editor_frame_ui.h"
#include "editors/ui/member_pane.h"

namespace {

MemberPaneSetup ScanListPaneSetup() {
    MemberPaneSetup setup;
    setup.maxMembers = Frm_CH_ScanList::kMaxMembers;
    setup.headings = {UiText(kMemberNumberHeadingText), UiText(kMemberNameHeadingText)};
    setup.idColumn = 0;
    setup.nameColumn = 1;
    setup.availableLabelKey = Frm_CH_ScanList::kCaptionText + 1;
    setup.membersLabelKey = Frm_CH_ScanList::kCaptionText + 2;
    setup.noAvailableKey = Frm_CH_ScanList::kNothingSelectedText;
    setup.noMemberOutKey = Frm_CH_ScanList::kNothingSelectedText;
    setup.noMemberOrderKey = Frm_CH_ScanList::kNoMemberSelectedText;
    return setup;
}

QPushButton* DialogButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

Frm_CH_ScanList::Frm_CH_ScanList(QWidget* parent)
    : QDialog(parent),
      Pane(new MemberPane(ScanListPaneSetup(), this)),
      CommandOK(DialogButton("CommandOK", this)),
      CommandCancel(DialogButton("CommandCancel", this)) {
    setObjectName("Frm_CH_ScanList");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pane);
    layout->addLayout(buttons);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    ChScanListEditOK = false;
    LoadFormLanguage(this);
    SetOKCancelCaption(this);
    const ListKind kind = CurListKind;
    setWindowTitle(
        FromUtf8(EditorCaption(LookUpUiText(kCaptionText), kind, CurListRow[static_cast<std::size_t>(kind)], 0)));
    Pane->SetItems(ChannelScanListItems(CurrentCodeplug));
}

void Frm_CH_ScanList::CommandOK_Click() {
    TakeChannelScanListMembers(Pane->MemberValues());
    accept();
}

void ShowChannelScanListDialog(QWidget* owner) {
    Frm_CH_ScanList dialog(owner);
    dialog.exec();
}
