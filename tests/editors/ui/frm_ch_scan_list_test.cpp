// The channel's scan-list membership dialog on the member pane: what it opens with, In, Out, the
// order buttons, and what OK and Cancel leave in the channel editor's globals.

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/list_checks.h"
#include "editors/channel_plan/ui/frm_ch_scan_list.h"
#include "editors/ui/member_pane.h"
#include "main_window/main_window_fixture.h"
#include "support/scripted_ui_host.h"

namespace {

class ChannelScanListDialog : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (auto& scan : CurrentCodeplug.ScanLists) scan.valid = 0;
        for (const int index : {0, 1, 2, 4, 7, 8, 9, 10, 11, 12, 13}) {
            Scan& scan = CurrentCodeplug.ScanLists[static_cast<std::size_t>(index)];
            scan.valid = 1;
            scan.name = "Scan " + std::to_string(index + 1);
        }
        CurListKind = ListKind::Channel;
        CurListRow[0] = 4;
        ChScanListSlots = {255, 255, 255, 255, 255, 255, 255, 255};
        ChScanListCount = 0;
        ChScanListEditOK = false;
    }
    void TearDown() override {
        ChScanListCount = 0;
        ChScanListEditOK = false;
        MainWindowTest::TearDown();
    }

    static QStringList Column(const QTreeWidget* view, int column) {
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i) texts << view->topLevelItem(i)->text(column);
        return texts;
    }
    // Selects the entry with that number text as a click would.
    static void Select(QTreeWidget* view, const QString& number) {
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            if (view->topLevelItem(i)->text(0) == number) view->setCurrentItem(view->topLevelItem(i));
        }
    }
    static void MoveIn(Frm_CH_ScanList& dialog, const QString& number) {
        Select(dialog.Pane->ListView1_0, number);
        dialog.Pane->CommandIn->click();
    }

    ScriptedUiHost host;
};

TEST_F(ChannelScanListDialog, OpensOnTheChannelsListsAndOkStoresTheMembersInTheirOrder) {
    CurrentCodeplug.ScanLists[4].name = "";  // present but unnamed: offered all the same
    ChScanListSlots = {7, 2, 255, 255, 255, 255, 255, 255};
    ChScanListCount = 2;
    Frm_CH_ScanList dialog;
    EXPECT_EQ(dialog.windowTitle(), "Channel Scan Lists---004");
    EXPECT_EQ(dialog.Pane->Label3_0->text(), "Available Scan Lists");
    EXPECT_EQ(Column(dialog.Pane->ListView1_1, 0), QStringList({"008", "003"}));
    EXPECT_EQ(Column(dialog.Pane->ListView1_1, 1), QStringList({"Scan 8", "Scan 3"}));
    EXPECT_EQ(Column(dialog.Pane->ListView1_0, 0),
              QStringList({"001", "002", "005", "009", "010", "011", "012", "013", "014"}));
    EXPECT_EQ(dialog.Pane->ListView1_0->topLevelItem(2)->text(1), "");

    // The members 012, 002, 009 moved in that order (after the two there), then sorted by ID.
    for (const char* number : {"012", "002", "009"}) MoveIn(dialog, number);
    EXPECT_EQ(Column(dialog.Pane->ListView1_1, 0), QStringList({"008", "003", "012", "002", "009"}));
    dialog.Pane->Command_Order[0]->click();
    EXPECT_EQ(Column(dialog.Pane->ListView1_1, 0), QStringList({"002", "003", "008", "009", "012"}));
    dialog.CommandOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ChScanListEditOK);
    ASSERT_EQ(ChScanListCount, 5);
    EXPECT_EQ(std::vector<int16_t>(ChScanListSlots.begin(), ChScanListSlots.begin() + 5),
              (std::vector<int16_t>{1, 2, 7, 8, 11}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ChannelScanListDialog, CancelAndTheCloseBoxLeaveTheGlobalsAsTheyWere) {
    ChScanListSlots = {9, 255, 255, 255, 255, 255, 255, 255};
    ChScanListCount = 1;
    ChScanListEditOK = true;  // from an earlier opening: every opening clears it
    for (const bool closeBox : {false, true}) {
        Frm_CH_ScanList dialog;
        dialog.show();
        EXPECT_FALSE(ChScanListEditOK);
        for (const char* number : {"012", "002"}) MoveIn(dialog, number);
        Select(dialog.Pane->ListView1_1, "010");
        dialog.Pane->CommandOut->click();
        if (closeBox) {
            dialog.close();
        } else {
            dialog.CommandCancel->click();
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(ChScanListEditOK);
        EXPECT_EQ(ChScanListCount, 1);
        EXPECT_EQ(ChScanListSlots[0], 9);
    }
    // The next opening shows the same membership.
    Frm_CH_ScanList again;
    EXPECT_EQ(Column(again.Pane->ListView1_1, 0), QStringList({"010"}));
}

TEST_F(ChannelScanListDialog, EightMembersAtMostAndMessagesWhenNothingIsSelected) {
    Frm_CH_ScanList dialog;
    MemberPane& pane = *dialog.Pane;
    // Nothing selected: In and Out show 99130, Up and Down 99131, and nothing moves.
    pane.CommandIn->click();
    pane.CommandOut->click();
    pane.Command_Order[2]->click();
    pane.Command_Order[3]->click();
    ASSERT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.messages[0].text, "Select a scan list first.");
    EXPECT_EQ(host.messages[1].text, "Select a scan list first.");
    EXPECT_EQ(host.messages[2].text, "Select one of the channel's scan lists first.");
    EXPECT_EQ(host.messages[3].text, "Select one of the channel's scan lists first.");
    EXPECT_EQ(pane.ListView1_1->topLevelItemCount(), 0);

    // In moves the selected entry and selects the next one, so repeated clicks take the list in turn;
    // the ninth click takes nothing and says nothing.
    pane.ListView1_0->setCurrentItem(pane.ListView1_0->topLevelItem(0));
    for (int i = 0; i < 9; ++i) pane.CommandIn->click();
    EXPECT_EQ(Column(pane.ListView1_1, 0), QStringList({"001", "002", "003", "005", "008", "009", "010", "011"}));
    EXPECT_EQ(Column(pane.ListView1_0, 0), QStringList({"012", "013", "014"}));
    EXPECT_EQ(host.messages.size(), 4u);

    // The first member cannot move up nor the last down; the others change places with a neighbour.
    const QStringList before = Column(pane.ListView1_1, 0);
    Select(pane.ListView1_1, "001");
    pane.Command_Order[2]->click();
    Select(pane.ListView1_1, "011");
    pane.Command_Order[3]->click();
    EXPECT_EQ(Column(pane.ListView1_1, 0), before);
    pane.Command_Order[2]->click();
    EXPECT_EQ(Column(pane.ListView1_1, 0), QStringList({"001", "002", "003", "005", "008", "009", "011", "010"}));
    Select(pane.ListView1_1, "001");
    pane.Command_Order[3]->click();
    EXPECT_EQ(Column(pane.ListView1_1, 0).mid(0, 2), QStringList({"002", "001"}));
    // Order by name sorts once; Out sends the member to the end of the available list.
    pane.Command_Order[1]->click();
    EXPECT_EQ(Column(pane.ListView1_1, 1).first(), "Scan 1");
    Select(pane.ListView1_1, "003");
    pane.CommandOut->click();
    EXPECT_EQ(Column(pane.ListView1_0, 0).last(), "003");
    pane.Command_Order[4]->click();
    EXPECT_EQ(Column(pane.ListView1_0, 0), QStringList({"003", "012", "013", "014"}));
    dialog.CommandOK->click();
    EXPECT_EQ(ChScanListCount, 7);
    EXPECT_EQ(host.messages.size(), 4u);
}

}  // namespace
