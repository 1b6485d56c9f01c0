// The zone, scan-list, roaming-zone, roaming-channel and position-based zone dialogs, shown without the main window:
// what the member pane and the settings controls do, and that Cancel writes nothing.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/band.h"

#include "editors/channel_plan/ui/frm_x_roma_zone.h"
#include "editors/channel_plan/ui/frm_x_scan.h"
#include "editors/channel_plan/ui/frm_x_wander_ch.h"
#include "editors/channel_plan/ui/frm_x_zone.h"
#include "editors/channel_plan/ui/frm_x_zone_bars.h"
#include "editors/ui/member_pane.h"
#include "support/scripted_ui_host.h"
#include "editors/ui/editor_dialog_fixture.h"

namespace {

class ChannelPlanDialogs : public EditorDialogTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Codeplug& cp = CurrentCodeplug;
        for (std::size_t i = 0; i < 20; ++i) {
            cp.ChannelList[i].Valid = 1;
            cp.ChannelList[i].Name = "Ch " + std::to_string(i + 1);
        }
        SetZone(0, "Zone A", {0, 1, 2, 3});
        SetZone(1, "Zone B", {4, 5, 2});
        for (std::size_t i = 0; i < 8; ++i) {
            cp.RoamingChannelList[i].Valid = 1;
            cp.RoamingChannelList[i].WCName = "Roam " + std::to_string(i + 1);
        }
    }
    static void SetZone(std::size_t index, const std::string& name, const std::vector<int16_t>& channels) {
        ZoneData& zone = CurrentCodeplug.ZoneList[index];
        zone.Valid = 1;
        zone.ZoneName = name;
        zone.Members.Chs.fill(-1);
        std::copy(channels.begin(), channels.end(), zone.Members.Chs.begin());
        zone.Members.CH_Count = static_cast<int16_t>(channels.size());
    }
    static void Choose(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static QString Mhz(double mhz) { return QString::number(mhz, 'f', 5); }
    static QStringList Column(const QTreeWidget* view, int column = 0) {
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i) texts << view->topLevelItem(i)->text(column);
        return texts;
    }
    static void Select(QTreeWidget* view, const QStringList& numbers) {
        view->clearSelection();
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = view->topLevelItem(i);
            if (!numbers.contains(item->text(0))) continue;
            if (view->currentItem() == nullptr || !numbers.contains(view->currentItem()->text(0))) {
                view->setCurrentItem(item);
            }
            item->setSelected(true);
        }
    }
    static void MoveIn(MemberPane* pane, const QString& number) {
        Select(pane->ListView1_0, {number});
        pane->CommandIn->click();
    }

    ScriptedUiHost host;
};

TEST_F(ChannelPlanDialogs, AZoneTakesSixteenChannelsOneByOneInTheOrderShown) {
    OpenOn(ListKind::Zone, 3);
    Frm_X_Zone dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Zone---3");
    EXPECT_TRUE(dialog.NameBox->hasFocus());
    EXPECT_EQ(dialog.NameBox->objectName(), "Text1_1");
    EXPECT_EQ(dialog.NameBox->text(), "Zone 1");
    EXPECT_EQ(dialog.Pane->ListView1_0->topLevelItemCount(), 20);
    EXPECT_TRUE(dialog.Pane->ListView1_0->isColumnHidden(2));

    // In with nothing selected says so; then each click moves the selected channel and selects the next.
    dialog.Pane->CommandIn->click();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Select an entry first.");
    Select(dialog.Pane->ListView1_0, {"3"});
    for (int i = 0; i < 17; ++i) dialog.Pane->CommandIn->click();
    EXPECT_EQ(dialog.Pane->ListView1_1->topLevelItemCount(), 16);
    EXPECT_EQ(Column(dialog.Pane->ListView1_0), QStringList({"1", "2", "19", "20"}));
    EXPECT_EQ(host.messages.size(), 1u);  // the 17th is refused without a word

    // Order by name puts "Ch 10" before "Ch 3"; Down moves the first member one place.
    dialog.Pane->Command_Order[1]->click();
    Select(dialog.Pane->ListView1_1, {"10"});
    dialog.Pane->Command_Order[3]->click();
    const QStringList shown = Column(dialog.Pane->ListView1_1);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"11", "10", "12"}));
    dialog.CommandOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ZoneData& zone = CurrentCodeplug.ZoneList[2];
    EXPECT_EQ(zone.Valid, 1);
    EXPECT_EQ(zone.ZoneName.text(), "Zone 1");
    ASSERT_EQ(zone.Members.CH_Count, 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(zone.Members.Chs[i] + 1, shown[i].toInt()) << i;
}

TEST_F(ChannelPlanDialogs, ARefusedZoneKeepsTheListsAsTheUserLeftThem) {
    OpenOn(ListKind::Zone, 2);
    Frm_X_Zone dialog;
    Show(dialog);
    EXPECT_EQ(Column(dialog.Pane->ListView1_1), QStringList({"5", "6", "3"}));
    Select(dialog.Pane->ListView1_1, {"6"});
    dialog.Pane->CommandOut->click();
    MoveIn(dialog.Pane, "9");
    Type(dialog.NameBox, "Zone A");
    dialog.Command_Next->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "The name is already used. Enter another name.");
    EXPECT_TRUE(dialog.NameBox->hasFocus());
    EXPECT_EQ(Column(dialog.Pane->ListView1_1), QStringList({"5", "3", "9"}));
    EXPECT_EQ(CurrentCodeplug.ZoneList[1].Members.CH_Count, 3);

    Type(dialog.NameBox, "Zone C");
    dialog.Command_Next->click();
    EXPECT_EQ(dialog.windowTitle(), "Zone---3");
    EXPECT_EQ(CurrentCodeplug.ZoneList[1].Members.Chs[2], 8);
    EXPECT_EQ(dialog.Pane->ListView1_1->topLevelItemCount(), 0);
    // Clearing the name and entering the box again proposes a name.
    Type(dialog.NameBox, "");
    dialog.NameBox->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog.NameBox->text(), "Zone 1");
}

TEST_F(ChannelPlanDialogs, ARoamingZoneTakesTheSelectedChannelsThatFit) {
    RomaZone& zone = CurrentCodeplug.RoamingZoneList[1];
    zone.Valid = 1;
    zone.Name = "Full";
    zone.RomaCH_Index.fill(-1);
    zone.RomaCH_Count = 61;
    for (int i = 0; i < 61; ++i) {
        CurrentCodeplug.RoamingChannelList[static_cast<std::size_t>(100 + i)].Valid = 1;
        zone.RomaCH_Index[static_cast<std::size_t>(i)] = static_cast<int16_t>(100 + i);
    }
    OpenOn(ListKind::RoamingZone, 2);
    Frm_X_RomaZone dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Roaming Zone---2");
    EXPECT_EQ(dialog.NameBox->objectName(), "TextBox1_0");
    Select(dialog.Pane->ListView1_0, {"2", "4", "5", "7", "8"});
    dialog.Pane->CommandIn->click();
    EXPECT_EQ(Column(dialog.Pane->ListView1_1).mid(61), QStringList({"2", "4", "5"}));
    EXPECT_EQ(Column(dialog.Pane->ListView1_0), QStringList({"1", "3", "6", "7", "8"}));
    dialog.Pane->CommandIn->click();  // full: nothing moves, nothing is said
    EXPECT_EQ(dialog.Pane->ListView1_1->topLevelItemCount(), 64);
    EXPECT_TRUE(host.messages.empty());
    dialog.CommandOK->click();
    EXPECT_EQ(zone.RomaCH_Count, 64);
    EXPECT_EQ(zone.RomaCH_Index[63], 4);
}

TEST_F(ChannelPlanDialogs, TheScanListFrameFollowsTheNameAndThePriorityListsFollowTheMembers) {
    OpenOn(ListKind::ScanList, 1);
    Frm_X_Scan dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Scan List---1");
    EXPECT_EQ(dialog.Text1->text(), "Scan List 1");
    EXPECT_FALSE(dialog.Combo1[0]->isVisible());
    EXPECT_EQ(dialog.Combo1[5]->currentText(), "2.0");
    EXPECT_EQ(dialog.Combo1[8]->currentText(), "3.1");
    // Zone A's channels, then Zone B's that are not listed yet.
    EXPECT_EQ(Column(dialog.Pane->ListView1_0), QStringList({"1", "2", "3", "4", "5", "6"}));

    Type(dialog.Text1, "");
    EXPECT_FALSE(dialog.Frame1->isEnabled());
    QTest::keyClicks(dialog.Text1, "Hills");
    EXPECT_TRUE(dialog.Frame1->isEnabled());

    Choose(dialog.Combo1[1], 3);
    EXPECT_TRUE(dialog.Combo1[2]->isEnabled());
    EXPECT_EQ(dialog.Combo1[4]->count(), 8);
    MoveIn(dialog.Pane, "5");
    MoveIn(dialog.Pane, "2");
    ASSERT_EQ(dialog.Combo1[2]->count(), 4);
    EXPECT_EQ(dialog.Combo1[2]->itemText(2), "Ch 5");
    Choose(dialog.Combo1[2], 2);
    Choose(dialog.Combo1[3], 3);
    Choose(dialog.Combo1[4], 7);
    Choose(dialog.Combo1[7], 0);
    // Out of the second priority channel: it falls back to "None"; the first stays.
    Select(dialog.Pane->ListView1_1, {"2"});
    dialog.Pane->CommandOut->click();
    EXPECT_EQ(dialog.Combo1[2]->currentText(), "Ch 5");
    EXPECT_EQ(dialog.Combo1[3]->currentIndex(), 0);
    dialog.CommandOK->click();
    const Scan& scan = CurrentCodeplug.ScanLists[0];
    EXPECT_EQ(scan.valid, 1);
    EXPECT_EQ(scan.name.text(), "Hills");
    EXPECT_EQ(scan.Members.cH_Count, 1);
    EXPECT_EQ(scan.Members.CH_Index[0], 4);
    EXPECT_EQ(scan.Members.Zone_Index[0], 1);
    EXPECT_EQ(scan.Timing, (ScanTiming{0, 3, 6, 0, 7, 20, 30, 1, 31}));
}

TEST_F(ChannelPlanDialogs, TheGeofenceDialogOpensOnTheDecimalTabAndConvertsWhenATabIsLeft) {
    CurrentCodeplug.GpsZoneList[0].Distance = 700;
    OpenOn(ListKind::GpsZone, 1);
    Frm_X_ZONE_BARS dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Geofence Zone---1");
    EXPECT_EQ(dialog.SSTab1->currentIndex(), 1);
    EXPECT_EQ(dialog.ComboBox1_1->count(), 3);  // Zone A, Zone B, Off
    EXPECT_EQ(dialog.ComboBox1_1->itemText(2), "Off");
    EXPECT_EQ(dialog.Decimal[0]->objectName(), "TextBox1_1");

    dialog.Decimal[0]->setFocus(Qt::TabFocusReason);
    dialog.Decimal[0]->selectAll();
    QTest::keyClicks(dialog.Decimal[0], "-4a5.25x");  // digits and "." only
    EXPECT_EQ(dialog.Decimal[0]->text(), "45.25");
    Choose(dialog.KindDecimalTab[0], 1);
    EXPECT_EQ(dialog.KindDegreeTab[0]->currentIndex(), 1);
    dialog.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(dialog.Degree[0]->currentText(), "45");
    EXPECT_EQ(dialog.Minutes[0]->text(), "15.00");

    dialog.txtText1_6->setFocus(Qt::TabFocusReason);
    dialog.txtText1_6->selectAll();
    QTest::keyClicks(dialog.txtText1_6, "5x");
    EXPECT_EQ(dialog.txtText1_6->text(), "5");
    QTest::keyClick(dialog.txtText1_6, Qt::Key_Return);  // Enter moves on and leaves the box
    EXPECT_EQ(dialog.txtText1_6->text(), "10");
    Choose(dialog.ComboBox1_1, 2);
    dialog.Command_Next->click();
    EXPECT_EQ(dialog.SSTab1->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Geofence Zone---2");
    const GpsZoneRec& entry = CurrentCodeplug.GpsZoneList[0];
    EXPECT_EQ(entry.Coord, (std::array<int16_t, 8>{45, 15, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(entry.Distance, 10);
    EXPECT_EQ(entry.Zone, 255);
}

TEST_F(ChannelPlanDialogs, TheRoamingChannelDialogTabsInItsOrderFiltersKeysAndFocusesARefusal) {
    Wander_Channel& stored = CurrentCodeplug.RoamingChannelList[2];
    stored.RX_Freq = RxLowLimit[0] + 1;
    stored.TX_Freq = RxLowLimit[0] + 6;
    stored.CC = 17;  // past the list: shown corrected to the nearest item, "Any"
    stored.Slot = 1;
    OpenOn(ListKind::RoamingChannel, 3);
    Frm_X_WanderCH dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Roaming Channel---3");
    EXPECT_EQ(dialog.TextBox1[0]->text(), Mhz(RxLowLimit[0] + 1));
    EXPECT_EQ(dialog.TextBox1[2]->text(), "Roam 3");
    EXPECT_EQ(dialog.Combo1[0]->count(), 17);
    EXPECT_EQ(dialog.Combo1[0]->currentIndex(), 16);
    EXPECT_EQ(dialog.Combo1[0]->itemText(16), "Any");
    EXPECT_EQ(dialog.Combo1[1]->currentText(), "Slot 2");

    // The receive box has the focus first; the lists come after the command buttons.
    QStringList order;
    for (int i = 0; i < 9; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"TextBox1_0", "TextBox1_1", "TextBox1_2", "Command_Prev", "Command_Next",
                                  "CommandOK", "CommandCancel", "Combo1_0", "Combo1_1"}));
    EXPECT_EQ(QApplication::focusWidget(), dialog.TextBox1[0]);

    // Frequencies take nine digits and points; Enter moves on; the name takes sixteen characters.
    QTest::keyClicks(dialog.TextBox1[0], "4a3 0.-1234567");
    EXPECT_EQ(dialog.TextBox1[0]->text(), "430.12345");
    QTest::keyClick(dialog.TextBox1[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.TextBox1[1]);
    // Leaving a frequency box shows the frequency as OK stores it, on its 50 Hz step.
    QTest::keyClicks(dialog.TextBox1[1], Mhz(RxLowLimit[0] + 3.00006));
    QTest::keyClick(dialog.TextBox1[1], Qt::Key_Return);
    EXPECT_EQ(dialog.TextBox1[1]->text(), Mhz(RxLowLimit[0] + 3.00005));
    Type(dialog.TextBox1[2], "A name of twenty chars");
    EXPECT_EQ(dialog.TextBox1[2]->text(), "A name of twenty");

    // A refusal focuses its box and writes nothing; equal frequencies show both as they would be stored.
    const Codeplug before = CurrentCodeplug;
    Type(dialog.TextBox1[1], "");
    dialog.CommandOK->click();
    EXPECT_EQ(host.messages.back().text, GetLanguageText(99123));
    EXPECT_EQ(QApplication::focusWidget(), dialog.TextBox1[1]);
    Type(dialog.TextBox1[0], Mhz(RxLowLimit[0] + 2));
    Type(dialog.TextBox1[1], Mhz(RxLowLimit[0] + 2.00001));
    dialog.CommandOK->click();
    EXPECT_EQ(host.messages.back().text, GetLanguageText(99124));
    EXPECT_EQ(dialog.TextBox1[1]->text(), Mhz(RxLowLimit[0] + 2));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(CurrentCodeplug == before);

    Type(dialog.TextBox1[1], Mhz(RxLowLimit[0] + 7));
    Choose(dialog.Combo1[1], 2);
    dialog.CommandOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(stored.RX_Freq, RxLowLimit[0] + 2);
    EXPECT_DOUBLE_EQ(stored.TX_Freq, RxLowLimit[0] + 7);
    EXPECT_EQ(stored.CC, 16);  // the correction the list showed from the load on
    EXPECT_EQ(stored.Slot, 2);
    EXPECT_EQ(stored.WCName.text(), "A name of twenty");
}

TEST_F(ChannelPlanDialogs, CancelAfterChangingEveryControlWritesNothing) {
    Scan& scan = CurrentCodeplug.ScanLists[0];
    scan.valid = 1;
    scan.name = "Scan";
    scan.Members.cH_Count = 1;
    scan.Members.CH_Index[0] = 1;
    scan.Members.Zone_Index[0] = 0;
    // A zone and a roaming zone whose stored members the load packs.
    ZoneData& zone = CurrentCodeplug.ZoneList[1];
    zone.Members.Chs[3] = 4;
    zone.Members.CH_Count = 4;
    RomaZone& roam = CurrentCodeplug.RoamingZoneList[0];
    roam.RomaCH_Index = {1, 1, -1, 3};
    roam.RomaCH_Count = 4;
    const Codeplug before = CurrentCodeplug;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        const auto cancel = [escape](QDialog& dialog) {
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.findChild<QPushButton*>("CommandCancel")->click();
            }
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        };
        {
            OpenOn(ListKind::Zone, 2);
            Frm_X_Zone dialog;
            Show(dialog);
            Type(dialog.NameBox, "Other");
            MoveIn(dialog.Pane, "10");
            Select(dialog.Pane->ListView1_1, {"5"});
            dialog.Pane->CommandOut->click();
            dialog.Pane->Command_Order[1]->click();
            cancel(dialog);
        }
        {
            OpenOn(ListKind::RoamingZone, 1);
            Frm_X_RomaZone dialog;
            Show(dialog);
            Type(dialog.NameBox, "");
            Select(dialog.Pane->ListView1_0, {"3", "5"});
            dialog.Pane->CommandIn->click();
            cancel(dialog);
        }
        {
            OpenOn(ListKind::ScanList, 1);
            Frm_X_Scan dialog;
            Show(dialog);
            Type(dialog.Text1, "Renamed");
            for (int i = 1; i <= 8; ++i) Choose(dialog.Combo1[static_cast<std::size_t>(i)], 1);
            MoveIn(dialog.Pane, "4");
            cancel(dialog);
        }
        {
            OpenOn(ListKind::RoamingChannel, 2);
            Frm_X_WanderCH dialog;
            Show(dialog);
            Type(dialog.TextBox1[0], Mhz(RxLowLimit[0] + 1));
            Type(dialog.TextBox1[1], "");
            Type(dialog.TextBox1[2], "Other");
            Choose(dialog.Combo1[0], 5);
            Choose(dialog.Combo1[1], 0);
            cancel(dialog);
        }
        {
            OpenOn(ListKind::GpsZone, 1);
            Frm_X_ZONE_BARS dialog;
            Show(dialog);
            Choose(dialog.ComboBox1_0, 1);
            Choose(dialog.ComboBox1_1, 1);
            Type(dialog.txtText1_6, "5000");
            Type(dialog.Decimal[0], "10.5");
            Type(dialog.Decimal[1], "20.25");
            Choose(dialog.KindDecimalTab[1], 1);
            dialog.SSTab1->setCurrentIndex(0);
            Choose(dialog.Degree[0], 30);
            Type(dialog.Minutes[1], "12.34");
            cancel(dialog);
        }
        EXPECT_TRUE(CurrentCodeplug == before);
    }
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
