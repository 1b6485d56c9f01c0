// The editors as the user reaches them: a tree node shows the grid, a double-click or Enter on row n
// opens record n, OK or Next saves it and its grid row is redrawn.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <tuple>

#include "core/default_channel.h"
#include "core/program_records.h"
#include "core/record_access.h"
#include "editors/channel_plan/ui/channel_plan_editors.h"
#include "editors/channel_plan/ui/frm_ch_scan_list.h"
#include "editors/channel_plan/ui/frm_x_ch.h"
#include "editors/digital_lists/ui/digital_list_editors.h"
#include "editors/ui/member_pane.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "support/qt_wait.h"

namespace {

class EditorsFromMainWindow : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetUiHost(&host);
        RegisterDigitalListEditors();
        RegisterChannelPlanEditors();
    }

    // Opens row `row` of the grid by a double-click, or by Enter on the current row.
    void OpenRow(ListKind kind, int row, bool enter) {
        MainGridView* grid = Grid(kind);
        grid->SetCurrentRow(row);
        if (enter) {
            QTest::keyClick(grid, Qt::Key_Return);
            return;
        }
        // The first shown column after the record number (the zone grid hides two).
        int column = 1;
        while (grid->isColumnHidden(column)) ++column;
        const QPoint centre = grid->visualRect(grid->model()->index(row - 1, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    static void Replace(QDialog* dialog, const char* box, const QString& text) {
        auto* edit = dialog->findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box;
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    QtUiHost host;
};

TEST_F(EditorsFromMainWindow, EachGridOpensItsEditorOnTheRowAndOkRedrawsIt) {
    const struct {
        const char* node;
        ListKind kind;
        const char* editor;
        const char* box;
        const char* typed[2];  // by double-click, by Enter
        int column;
        const char* shown[2];
    } cases[] = {
        {"N1", ListKind::RadioId, "Frm_X_Person", "Text1_0", {"4321", "4322"}, 1, {"4321", "4322"}},
        {"N16", ListKind::EncryptCode, "Frm_X_EMG_Code", "Text1_0", {"be", "0"}, 1, {"00BE", "0001"}},
        {"N30", ListKind::AesKey, "Frm_X_EMG_Code1", "txtText1_0", {"c0ffee", "1"}, 2, {"C0FFEE", "1"}},
    };
    Open();
    for (const auto& c : cases) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(c.node) + (enter ? " enter" : " double-click"));
            const int row = enter ? 5 : 3;
            Click(c.node);
            ASSERT_EQ(CurListKind, c.kind);
            QString caption;
            WhenModalOpens([&](QDialog* dialog) {
                EXPECT_EQ(dialog->objectName(), c.editor);
                caption = dialog->windowTitle();
                Replace(dialog, c.box, c.typed[enter]);
                dialog->findChild<QPushButton*>("CommandOK")->click();
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
            });
            OpenRow(c.kind, row, enter);
            EXPECT_TRUE(caption.endsWith(QString("---%1").arg(row))) << caption.toStdString();
            EXPECT_EQ(Cell(c.kind, row, c.column).trimmed(), c.shown[enter]);
        }
    }
}

TEST_F(EditorsFromMainWindow, NextRedrawsTheRowItLeaves) {
    Open();
    Click("N16");
    WhenModalOpens([&](QDialog* dialog) {
        Replace(dialog, "Text1_0", "11");
        dialog->findChild<QPushButton*>("Command_Next")->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Cell(ListKind::EncryptCode, 2, 1), "0011");  // redrawn before the dialog closes
        Replace(dialog, "Text1_0", "22");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    OpenRow(ListKind::EncryptCode, 2, false);
    EXPECT_EQ(CurListRow[16], 3);
    EXPECT_EQ(Cell(ListKind::EncryptCode, 3, 1), "0022");
    EXPECT_EQ(CurrentCodeplug.EncryptCodeList[1].Code_N, 0x11);
}

TEST_F(EditorsFromMainWindow, DeletingARadioIdMovesItsChannels) {
    CurrentCodeplug.RadioIdList[0].Valid = 1;
    CurrentCodeplug.RadioIdList[0].Code = 100;
    CurrentCodeplug.RadioIdList[0].Name = "First";
    CurrentCodeplug.RadioIdList[1].Valid = 1;
    CurrentCodeplug.RadioIdList[1].Code = 200;
    CurrentCodeplug.RadioIdList[1].Name = "Second";
    for (auto& channel : CurrentCodeplug.ChannelList) {
        if (IsPresent(channel)) channel.Own_ID = 1;
    }
    Open();
    Click("N1");
    WhenModalOpens([&](QDialog* dialog) {
        Replace(dialog, "Text1_0", "");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    OpenRow(ListKind::RadioId, 2, false);
    EXPECT_FALSE(IsPresent(CurrentCodeplug.RadioIdList[1]));
    EXPECT_EQ(Cell(ListKind::RadioId, 2, 1), "");
    for (const auto& channel : CurrentCodeplug.ChannelList) {
        if (IsPresent(channel)) {
            EXPECT_EQ(channel.Own_ID, 0);
        }
    }
}

// Moves the first available entry of the dialog's member pane in.
void MoveFirstIn(QDialog* dialog) {
    auto* pane = dialog->findChild<MemberPane*>();
    ASSERT_NE(pane, nullptr);
    pane->ListView1_0->setCurrentItem(pane->ListView1_0->topLevelItem(0));
    pane->CommandIn->click();
}

void SetZone(std::size_t index, const std::string& name, const std::vector<int16_t>& channels) {
    ZoneData& zone = CurrentCodeplug.ZoneList[index];
    zone.Valid = 1;
    zone.ZoneName = name;
    zone.Members.Chs.fill(-1);
    std::copy(channels.begin(), channels.end(), zone.Members.Chs.begin());
    zone.Members.CH_Count = static_cast<int16_t>(channels.size());
}

TEST_F(EditorsFromMainWindow, TheChannelPlanGridsOpenTheirEditorsOnTheRow) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    SetZone(0, "Home", {0, 1});
    for (const std::size_t index : {2, 4}) {  // rows 3 and 5: roaming channels with both frequencies
        Wander_Channel& roaming = CurrentCodeplug.RoamingChannelList[index];
        roaming.Valid = 1;
        roaming.RX_Freq = 430;
        roaming.TX_Freq = 435;
    }
    const struct {
        const char* node;
        ListKind kind;
        const char* editor;
        const char* box;
        bool members;  // a member is moved in
        int column;
    } cases[] = {
        {"N2", ListKind::Zone, "Frm_X_Zone", "Text1_1", true, 3},
        {"N3", ListKind::ScanList, "Frm_X_Scan", "Text1", true, 1},
        {"N6", ListKind::RoamingZone, "Frm_X_RomaZone", "TextBox1_0", true, 1},
        {"N7", ListKind::RoamingChannel, "Frm_X_WanderCH", "TextBox1_2", false, 5},
        {"N9", ListKind::GpsZone, "Frm_X_ZONE_BARS", "txtText1_6", false, 11},
    };
    Open();
    for (const auto& c : cases) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(c.node) + (enter ? " enter" : " double-click"));
            const int row = enter ? 5 : 3;
            const QString typed = QString::number(row * 100);
            Click(c.node);
            ASSERT_EQ(CurListKind, c.kind);
            QString caption;
            WhenModalOpens([&](QDialog* dialog) {
                EXPECT_EQ(dialog->objectName(), c.editor);
                caption = dialog->windowTitle();
                Replace(dialog, c.box, typed);
                if (c.members) MoveFirstIn(dialog);
                dialog->findChild<QPushButton*>("CommandOK")->click();
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
            });
            OpenRow(c.kind, row, enter);
            EXPECT_TRUE(caption.endsWith(QString("---%1").arg(row))) << caption.toStdString();
            EXPECT_EQ(Cell(c.kind, row, c.column).trimmed(), typed);
        }
    }
    // Without the GPS accessory the tree has no node for the position-based zones.
    OptionBlock.Bytes[OptionBlockData::kGps] = 0;
    Open();
    EXPECT_EQ(Node("N9"), nullptr);
    EXPECT_NE(Node("N6"), nullptr);
}

TEST_F(EditorsFromMainWindow, AfterAZoneOkTheScanListGridShowsTheRepairedLists) {
    SetZone(0, "Home", {0, 1});
    for (const auto& [index, name, channels] :
         {std::tuple{0, "Both", std::vector<int16_t>{0, 1}}, std::tuple{1, "Second", std::vector<int16_t>{1}}}) {
        Scan& scan = CurrentCodeplug.ScanLists[static_cast<std::size_t>(index)];
        scan.valid = 1;
        scan.name = name;
        std::copy(channels.begin(), channels.end(), scan.Members.CH_Index.begin());
        scan.Members.Zone_Index.fill(0);
        scan.Members.cH_Count = static_cast<int16_t>(channels.size());
    }
    Open();
    Click("N3");
    EXPECT_EQ(Cell(ListKind::ScanList, 1, 2), "2");
    EXPECT_EQ(Cell(ListKind::ScanList, 2, 1), "Second");
    Click("N2");
    WhenModalOpens([](QDialog* dialog) {
        auto* pane = dialog->findChild<MemberPane*>();
        pane->ListView1_1->setCurrentItem(pane->ListView1_1->topLevelItem(1));
        pane->CommandOut->click();
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    OpenRow(ListKind::Zone, 1, false);
    EXPECT_EQ(Cell(ListKind::Zone, 1, 4), "1");
    Click("N3");
    EXPECT_EQ(Cell(ListKind::ScanList, 1, 2), "1");
    EXPECT_EQ(Cell(ListKind::ScanList, 2, 1), "");
}

TEST_F(EditorsFromMainWindow, TheGroupListGridOpensItsEditorAndTheOneTouchNodeItsPage) {
    CurrentCodeplug.ContactList[1].Valid = 1;
    CurrentCodeplug.ContactList[1].Call_Type = 1;
    CurrentCodeplug.ContactList[1].Name = "Team";
    Open();
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "enter" : "double-click");
        const int row = enter ? 4 : 2;
        Click("N15");
        ASSERT_EQ(CurListKind, ListKind::GroupCall);
        WhenModalOpens([&](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "Frm_X_GCall");
            EXPECT_EQ(dialog->windowTitle(), QString("Group List---%1").arg(row));
            auto* available = dialog->findChild<QTreeWidget*>("ListView1_0");
            ASSERT_NE(available, nullptr);
            available->setCurrentItem(available->topLevelItem(0));
            dialog->findChild<QPushButton*>("CommandIn")->click();
            Replace(dialog, "Text1", enter ? "Evening" : "Morning");
            dialog->findChild<QPushButton*>("CommandOK")->click();
        });
        OpenRow(ListKind::GroupCall, row, enter);
        EXPECT_EQ(Cell(ListKind::GroupCall, row, 1), enter ? "Evening" : "Morning");
        EXPECT_EQ(Cell(ListKind::GroupCall, row, 2).trimmed(), "1");
    }

    // Node 26 opens the one-touch page; its OK writes the working copy back.
    CurrentCodeplug.RadioSet.OneKey.OneKeyList[2].Kind = 1;
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "Frm_OneKey");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    Click("N26");
    EXPECT_EQ(CurrentCodeplug.RadioSet.OneKey.OneKeyList[2].Kind, 0);
}

TEST_F(EditorsFromMainWindow, TheContactGridOpensTheContactOfTheRowAndOkRedrawsIt) {
    Open();
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "enter" : "double-click");
        const int row = enter ? 6 : 3;
        const QString id = enter ? "4322" : "4321";
        Click("N5");
        ASSERT_EQ(CurListKind, ListKind::Contact);
        WhenModalOpens([&](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "Frm_X_Contact");
            EXPECT_EQ(dialog->windowTitle(), QString("Digital Contact---%1").arg(row));
            Replace(dialog, "Text1_0", id);
            Replace(dialog, "Text1_1", "Team " + id);
            dialog->findChild<QPushButton*>("CommandOK")->click();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        });
        OpenRow(ListKind::Contact, row, enter);
        EXPECT_EQ(Cell(ListKind::Contact, row, 1).trimmed(), id);
        EXPECT_EQ(Cell(ListKind::Contact, row, 3), "Team " + id);
        EXPECT_EQ(Cell(ListKind::Contact, row, 5), "Group Call");
    }
}

TEST_F(EditorsFromMainWindow, TheRepeaterOffsetEditorIsRegisteredForItsKind) {
    CurrentCodeplug.RepeaterOffsetList[9] = 0.6;
    CurListKind = ListKind::RepeaterOffset;
    CurListRow[18] = 10;
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "Frm_X_AutoRepFreq");
        Replace(dialog, "Text1_0", "7.6");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    EXPECT_TRUE(OpenGridEditor(ListKind::RepeaterOffset, nullptr));
    EXPECT_EQ(CurrentCodeplug.RepeaterOffsetList[9], 7.6);

    // A row outside the list opens nothing.
    CurListRow[18] = 251;
    EXPECT_TRUE(OpenGridEditor(ListKind::RepeaterOffset, nullptr));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Channels 3, 5 and 6 named, a contact and two scan lists to choose from.
void FillChannels(Codeplug& cp) {
    for (auto& channel : cp.ChannelList) channel.Valid = 0;
    for (const int number : {3, 5, 6}) {
        ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(number - 1)];
        channel = DefaultChannel;
        channel.ID = static_cast<int16_t>(number);
        channel.Valid = 1;
        channel.Name = "Ch " + std::to_string(number);
    }
    ForEachStoredSlot(cp.ContactList, [](DigiContactData& contact) { contact.Valid = 0; });
    cp.ContactList[6].Valid = 1;
    cp.ContactList[6].Name = "Dispatch";
    cp.ContactList[6].Code = 77;
    for (auto& scan : cp.ScanLists) scan.valid = 0;
    for (const int index : {1, 4}) {
        cp.ScanLists[static_cast<std::size_t>(index)].valid = 1;
        cp.ScanLists[static_cast<std::size_t>(index)].name = "Scan " + std::to_string(index + 1);
    }
}

TEST_F(EditorsFromMainWindow, TheChannelGridOpensTheChannelOfTheRowAndCancelWritesNothing) {
    FillChannels(CurrentCodeplug);
    const Codeplug before = CurrentCodeplug;
    Open();
    Click("N0");
    ASSERT_EQ(CurListKind, ListKind::Channel);
    for (const bool enter : {false, true}) {
        const int row = enter ? 5 : 3;
        WhenModalOpens([row](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "Frm_X_CH");
            EXPECT_EQ(dialog->windowTitle(), QString("Channel---00%1").arg(row));
            EXPECT_EQ(dialog->findChild<QLineEdit*>("Text3")->text(), QString("Ch %1").arg(row));
            EXPECT_TRUE(dialog->findChild<QPushButton*>("Command_Prev")->isVisible());
            dialog->findChild<QPushButton*>("CommandCancel")->click();
        });
        OpenRow(ListKind::Channel, row, enter);
    }
    EXPECT_TRUE(CurrentCodeplug == before);
}

TEST_F(EditorsFromMainWindow, AChannelRenamedAndRetunedShowsOnItsRowAfterOk) {
    FillChannels(CurrentCodeplug);
    ChannelData& two = CurrentCodeplug.ChannelList[1];
    two = DefaultChannel;
    two.ID = 2;
    two.Valid = 1;
    two.Name = "Ch 2";
    two.RX_Fre = 430;
    two.Dup = 0;
    Open();
    Click("N0");
    EXPECT_EQ(Cell(ListKind::Channel, 2, 8), "Ch 2");
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Channel---002");
        Replace(dialog, "Text3", "Relay");
        Replace(dialog, "Text1_0", "431.0125");
        Replace(dialog, "Text1_1", "436.0125");
        dialog->findChild<QPushButton*>("CommandOK")->click();  // commits on its timer's tick
        WAIT_EQ(dialog->result(), static_cast<int>(QDialog::Accepted));
    });
    OpenRow(ListKind::Channel, 2, false);
    EXPECT_EQ(Cell(ListKind::Channel, 2, 8), "Relay");
    EXPECT_EQ(Cell(ListKind::Channel, 2, 1), "431.01250");
    EXPECT_EQ(Cell(ListKind::Channel, 2, 2), "436.01250");
    EXPECT_EQ(two.Dup, 1);
    EXPECT_DOUBLE_EQ(two.Offset_Fre, 5);
    EXPECT_EQ(Cell(ListKind::Channel, 3, 8), "Ch 3");  // its neighbour is untouched
}

TEST_F(EditorsFromMainWindow, TheChannelEditorStepsPicksAContactAndChoosesScanLists) {
    FillChannels(CurrentCodeplug);
    CurrentCodeplug.ChannelList[4].Call_ID = 999;  // no such contact: the button shows none
    Open();
    Click("N0");
    WhenModalOpens([](QDialog* dialog) {
        auto* editor = qobject_cast<Frm_X_CH*>(dialog);
        ASSERT_NE(editor, nullptr);
        // Next commits through the timer, then shows the next channel in place.
        editor->Command_Next->click();
        WAIT_EQ(editor->windowTitle(), QString("Channel---005"));
        EXPECT_EQ(editor->Text3->text(), "Ch 5");
        EXPECT_EQ(editor->Command_Contact->text(), "");
        EXPECT_EQ(editor->Command_Contact->toolTip(), "-1");

        WhenModalOpens([](QDialog* picker) {
            auto* grid = picker->findChild<QTableWidget*>("MSFlexGrid1");
            grid->setCurrentCell(0, 0);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        editor->Command_Contact->click();
        EXPECT_EQ(editor->Command_Contact->text(), "Dispatch");
        EXPECT_EQ(editor->Command_Contact->toolTip(), "77");
        EXPECT_EQ(editor->Model().contactIndex, 6);

        WhenModalOpens([](QDialog* membership) {
            auto* pane = membership->findChild<MemberPane*>();
            pane->ListView1_0->setCurrentItem(pane->ListView1_0->topLevelItem(1));
            pane->CommandIn->click();
            membership->findChild<QPushButton*>("CommandOK")->click();
        });
        editor->Command_ScanEdit->click();
        ASSERT_EQ(editor->List1->count(), 1);
        EXPECT_EQ(editor->List1->item(0)->text(), "Scan 5");
        EXPECT_EQ(EditChannel.ScanListSlot[0], 4);
        editor->CommandCancel->click();
    });
    OpenRow(ListKind::Channel, 4, false);
    EXPECT_EQ(CurListRow[0], 5);
    EXPECT_EQ(CurrentCodeplug.ChannelList[4].ScanListSlot[0], 255);  // nothing is written yet
}

TEST_F(EditorsFromMainWindow, ToolsOpensTheDefaultChannelAndEveryWayOutLeavesTheMode) {
    Open();
    for (const bool closeBox : {false, true}) {
        WhenModalOpens([closeBox](QDialog* dialog) {
            EXPECT_TRUE(DefaultChMode);
            EXPECT_EQ(dialog->objectName(), "Frm_X_CH");
            EXPECT_EQ(dialog->windowTitle(), "Default Channel");
            EXPECT_FALSE(dialog->findChild<QPushButton*>("Command_Prev")->isVisible());
            EXPECT_FALSE(dialog->findChild<QPushButton*>("Command_Next")->isVisible());
            EXPECT_EQ(dialog->findChild<QLineEdit*>("Text3")->text(),
                      QString::fromStdString(DefaultChannel.Name.text()));
            if (closeBox) {
                dialog->close();
            } else {
                dialog->findChild<QPushButton*>("CommandCancel")->click();
            }
        });
        window->Action("MnuToolDefaultCH")->trigger();
        EXPECT_FALSE(DefaultChMode);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
