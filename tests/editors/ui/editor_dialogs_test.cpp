// The radio-ID, encryption-code, AES key and repeater offset dialogs, shown without the main window.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/band.h"
#include "core/program_records.h"
#include "core/record_access.h"
#include "core/record_bytes.h"
#include "core/ui/missing_keys.h"
#include "editors/channel_plan/ui/frm_ch_scan_list.h"
#include "editors/channel_plan/ui/frm_x_auto_rep_freq.h"
#include "editors/channel_plan/ui/frm_x_ch.h"
#include "editors/channel_plan/ui/frm_x_wander_ch.h"
#include "editors/digital_lists/ui/frm_x_contact.h"
#include "editors/digital_lists/ui/frm_x_emg_code.h"
#include "editors/digital_lists/ui/frm_x_emg_code1.h"
#include "editors/digital_lists/ui/frm_x_person.h"
#include "support/scripted_ui_host.h"
#include "support/qt_wait.h"
#include "editors/ui/editor_dialog_fixture.h"

namespace {

// The contact dialog with its five optional boxes and four ring items.
void ShowEveryContactBox() {
    for (std::size_t box = OptionBlockData::kCityColumn; box < OptionBlockData::kCityColumn + 5; ++box) {
        OptionBlock.Bytes[box] = 1;
    }
    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
}

class EditorDialogs : public EditorDialogTest {
  protected:
    ScriptedUiHost host;
};

TEST_F(EditorDialogs, ThePersonDialogReturnMovesOnAndNeverCloses) {
    OpenOn(ListKind::RadioId, 3);
    Frm_X_Person dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Radio ID---3");
    EXPECT_TRUE(dialog.Text1_0->hasFocus());
    EXPECT_FALSE(dialog.Combo1->isVisible());
    QTest::keyClicks(dialog.Text1_0, "0a07");
    EXPECT_EQ(dialog.Text1_0->text(), "007");
    QTest::keyClick(dialog.Text1_0, Qt::Key_Return);
    EXPECT_EQ(dialog.Text1_0->text(), "7");
    // Entering the empty name box proposes a name.
    EXPECT_TRUE(dialog.Text1_1->hasFocus());
    EXPECT_EQ(dialog.Text1_1->text(), "Radio 1");
    QTest::keyClick(dialog.Text1_1, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Text1_1->hasFocus());
    EXPECT_FALSE(IsPresent(CurrentCodeplug.RadioIdList[2]));

    dialog.CommandOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentCodeplug.RadioIdList[2].Code, 7);
    EXPECT_EQ(CurrentCodeplug.RadioIdList[2].Name.text(), "Radio 1");
}

TEST_F(EditorDialogs, APersonRefusalFocusesItsBoxAndWritesNothing) {
    CurrentCodeplug.RadioIdList[0].Valid = 1;
    CurrentCodeplug.RadioIdList[0].Code = 1001;
    CurrentCodeplug.RadioIdList[0].Name = "Base";
    const Codeplug before = CurrentCodeplug;
    OpenOn(ListKind::RadioId, 2);
    Frm_X_Person dialog;
    Show(dialog);
    Type(dialog.Text1_0, "1001");
    Type(dialog.Text1_1, "Other");
    dialog.Command_Next->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "The ID is already used. Enter another ID.");
    EXPECT_TRUE(dialog.Text1_0->hasFocus());
    EXPECT_EQ(CurListRow[1], 2);
    EXPECT_TRUE(CurrentCodeplug == before);
    EXPECT_TRUE(host.refreshedRows.empty());
}

TEST_F(EditorDialogs, TheEnhancedBoxEmptiesWhenEnteredNotWhenTheWindowComesBack) {
    OpenOn(ListKind::EncryptCode, 1);
    Frm_X_EMG_Code dialog;
    Show(dialog);
    EXPECT_EQ(dialog.Text1_0->text(), "FFFF");
    dialog.Text1_1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog.Text1_1->text(), "");
    QTest::keyClicks(dialog.Text1_1, "ab");

    // Another window takes the focus and gives it back: the typed digits stay.
    QDialog other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.close();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.Text1_1->hasFocus());
    EXPECT_EQ(dialog.Text1_1->text(), "AB");

    QTest::keyClicks(dialog.Text1_1, "cdef");  // four digits at most while typing
    EXPECT_EQ(dialog.Text1_1->text(), "ABCD");
    dialog.CommandOK->click();
    EXPECT_TRUE(CurrentCodeplug.EncryptCodeList[0] == (EMG_Code{0xFFFF, 0xABCD}));
}

TEST_F(EditorDialogs, TheAesKeyIdRuleRunsOnTheUsersChoiceOnly) {
    CurrentCodeplug.AesKeyList[0].key_id = 4;
    CurrentCodeplug.AesKeyList[1].key_id = 4;  // two keys share an ID in the data: loading does not object
    OpenOn(ListKind::AesKey, 2);
    Frm_X_EMG_Code1 dialog;
    Show(dialog);
    EXPECT_EQ(dialog.ComboBox1->count(), 256);
    EXPECT_EQ(dialog.ComboBox1->itemText(0), "Off");
    EXPECT_EQ(dialog.ComboBox1->currentIndex(), 4);
    EXPECT_TRUE(host.messages.empty());

    emit dialog.ComboBox1->activated(4);
    EXPECT_EQ(dialog.ComboBox1->currentIndex(), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "This key ID is already used by another key.");

    dialog.ComboBox1->setCurrentIndex(9);
    emit dialog.ComboBox1->activated(9);
    Type(dialog.txtText1_0, "00ff 1a2b3");
    EXPECT_EQ(dialog.txtText1_0->text(), "00FF1A2B3");
    dialog.CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.AesKeyList[1].key_id, 9);
    EXPECT_EQ(CurrentCodeplug.AesKeyList[1].EMG_Key.text(), "00FF1A2B3");
    EXPECT_EQ(CurrentCodeplug.AesKeyList[1].aes_key_num, 9);
}

TEST_F(EditorDialogs, AStoredOffsetSurvivesOpenAndOk) {
    CurrentCodeplug.RepeaterOffsetList[0] = -12.34567;
    OpenOn(ListKind::RepeaterOffset, 1);
    Frm_X_AutoRepFreq dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Repeater Offset---1");
    EXPECT_EQ(dialog.Text1_0->text(), "-12.34567");  // nine characters in a box that takes eight typed
    EXPECT_TRUE(dialog.Text1_0->hasFocus());
    dialog.CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.RepeaterOffsetList[0], -12.34567);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(dialog.Command_Prev->isEnabled());
}

TEST_F(EditorDialogs, CancelAfterChangingEveryControlWritesNothing) {
    CurrentCodeplug.RadioIdList[0].Valid = 1;
    CurrentCodeplug.RadioIdList[0].Code = 1001;
    CurrentCodeplug.RadioIdList[0].Name = "Base";
    CurrentCodeplug.AesKeyList[0].key_id = 3;
    CurrentCodeplug.RepeaterOffsetList[0] = 0.6;
    const Codeplug before = CurrentCodeplug;
    const auto cancel = [](QDialog& dialog, bool escape) {
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.findChild<QPushButton*>("CommandCancel")->click();
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    };
    for (const bool escape : {false, true}) {
        {
            OpenOn(ListKind::RadioId, 1);
            Frm_X_Person dialog;
            Show(dialog);
            Type(dialog.Text1_0, "0");
            dialog.Text1_1->setFocus(Qt::TabFocusReason);
            Type(dialog.Text1_1, "");
            emit dialog.Combo1->activated(9);
            cancel(dialog, escape);
        }
        {
            OpenOn(ListKind::EncryptCode, 1);
            Frm_X_EMG_Code dialog;
            Show(dialog);
            Type(dialog.Text1_0, "12");
            Type(dialog.Text1_1, "3");
            cancel(dialog, escape);
        }
        {
            OpenOn(ListKind::AesKey, 1);
            Frm_X_EMG_Code1 dialog;
            Show(dialog);
            dialog.ComboBox1->setCurrentIndex(8);
            emit dialog.ComboBox1->activated(8);
            Type(dialog.txtText1_0, "ABC");
            cancel(dialog, escape);
        }
        {
            OpenOn(ListKind::RepeaterOffset, 1);
            Frm_X_AutoRepFreq dialog;
            Show(dialog);
            Type(dialog.Text1_0, "5");
            cancel(dialog, escape);
        }
        EXPECT_TRUE(CurrentCodeplug == before);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditorDialogs, TheChannelDialogCommitsOnItsTimerAndCancelInsideItWritesNothing) {
    Codeplug& cp = CurrentCodeplug;
    cp.ChannelList[1].Valid = 1;
    cp.ChannelList[1].ID = 2;
    cp.ChannelList[1].Name = "Two";
    cp.ChannelList[1].RX_Fre = RxLowLimit[0] + 10;
    const Codeplug before = cp;
    {
        OpenOn(ListKind::Channel, 2);
        Frm_X_CH dialog;
        Show(dialog);
        Type(dialog.Text3, "Renamed");
        Type(dialog.Text1[0], QString::number(RxLowLimit[0] + 11, 'f', 5));
        dialog.CommandOK->click();
        auto* timer = dialog.findChild<QTimer*>("Timer_OK");
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isActive());
        dialog.CommandCancel->click();  // inside the 200 ms: the pending commit is dropped
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(timer->isActive());
        EXPECT_TRUE(cp == before);
    }
    OpenOn(ListKind::Channel, 2);
    Frm_X_CH dialog;
    Show(dialog);
    Type(dialog.Text3, "Renamed");
    Type(dialog.Text1[0], QString::number(RxLowLimit[0] + 11, 'f', 5));
    dialog.CommandOK->click();
    EXPECT_EQ(cp.ChannelList[1].Name.text(), "Two");  // not before the timer's tick
    WAIT_EQ(dialog.result(), static_cast<int>(QDialog::Accepted));
    EXPECT_EQ(cp.ChannelList[1].Name.text(), "Renamed");
    EXPECT_DOUBLE_EQ(cp.ChannelList[1].RX_Fre, RxLowLimit[0] + 11);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditorDialogs, TheChannelDialogOpensNoPickerOverACommitOnItsTimer) {
    Codeplug& cp = CurrentCodeplug;
    for (const int i : {1, 2}) {
        ChannelData& c = cp.ChannelList[static_cast<std::size_t>(i)];
        c.Valid = 1;
        c.ID = static_cast<int16_t>(i + 1);
        c.Name = "Ch " + std::to_string(i + 1);
        c.RX_Fre = RxLowLimit[0] + 10 + i;
        c.Type = 1;
        c.Call_ID = 3;
    }
    // The picker shows "Alpha" first.
    for (const auto& [index, name] : {std::pair{0, "Alpha"}, std::pair{3, "Zulu"}}) {
        cp.ContactList[static_cast<std::size_t>(index)].Valid = 1;
        cp.ContactList[static_cast<std::size_t>(index)].Name = name;
        cp.ContactList[static_cast<std::size_t>(index)].Code = 70 + index;
    }
    cp.ScanLists[0].valid = 1;
    cp.ScanLists[0].name = "Scan";
    OpenOn(ListKind::Channel, 2);
    Frm_X_CH dialog;
    Show(dialog);
    auto* timer = dialog.findChild<QTimer*>("Timer_OK");
    ASSERT_NE(timer, nullptr);
    struct Case {
        QPushButton* step;
        QPushButton* opener;
        QString title;
    };
    for (const Case& k : {Case{dialog.Command_Next, dialog.Command_Contact, "Channel---003"},
                          Case{dialog.Command_Prev, dialog.Command_ScanEdit, "Channel---002"}}) {
        SCOPED_TRACE(k.opener->objectName().toStdString());
        bool opened = false;
        // A dialog that did open would run the commit in its loop and be chosen in afterwards.
        QTimer::singleShot(0, [&opened, &dialog, timer] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr || modal == &dialog) return;
            opened = true;
            WAIT_TRUE(!timer->isActive());
            if (auto* grid = modal->findChild<QTableWidget*>("MSFlexGrid1")) {
                grid->setCurrentCell(0, 0);
                QTest::keyClick(grid, Qt::Key_Return);
            }
            if (modal->isVisible()) modal->done(-1);
        });
        k.step->click();
        k.opener->click();
        EXPECT_FALSE(opened);
        WAIT_EQ(dialog.windowTitle(), k.title);
        EXPECT_EQ(dialog.Model().contactIndex, 3);
    }
    EXPECT_EQ(cp.ChannelList[1].Call_ID, 3);
    EXPECT_EQ(cp.ChannelList[2].Call_ID, 3);
}

TEST_F(EditorDialogs, EveryTextIsThereInEveryLanguage) {
    for (const int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        StartRecordingMissingKeys();
        std::vector<std::unique_ptr<QDialog>> dialogs;
        OpenOn(ListKind::RadioId, 1);
        dialogs.push_back(std::make_unique<Frm_X_Person>());
        OpenOn(ListKind::EncryptCode, 1);
        dialogs.push_back(std::make_unique<Frm_X_EMG_Code>());
        OpenOn(ListKind::AesKey, 1);
        dialogs.push_back(std::make_unique<Frm_X_EMG_Code1>());
        OpenOn(ListKind::RepeaterOffset, 1);
        dialogs.push_back(std::make_unique<Frm_X_AutoRepFreq>());
        OpenOn(ListKind::Channel, 1);
        dialogs.push_back(std::make_unique<Frm_X_CH>());
        dialogs.push_back(std::make_unique<Frm_CH_ScanList>());
        OpenOn(ListKind::RoamingChannel, 1);
        dialogs.push_back(std::make_unique<Frm_X_WanderCH>());
        ShowEveryContactBox();
        OpenOn(ListKind::Contact, 1);
        dialogs.push_back(std::make_unique<Frm_X_Contact>());
        StopRecordingMissingKeys();
        EXPECT_TRUE(MissingKeys().empty()) << language << ": " << MissingKeys().front();
        for (const auto& dialog : dialogs) {
            EXPECT_FALSE(dialog->windowTitle().startsWith("---")) << dialog->objectName().toStdString();
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
            }
            for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
                for (int i = 0; i < box->count(); ++i) {
                    EXPECT_FALSE(box->itemText(i).isEmpty()) << box->objectName().toStdString() << " " << i;
                }
            }
        }
        // The messages the editors show.
        for (const int32_t key :
             {99000, 99001, 99006, 99013, 99023, 99024, 99113, 21700, 99130, 99131, 30350, 99122, 99123, 99124}) {
            EXPECT_NE(GetLanguageText(key), "") << language << " " << key;
        }
    }
}

// Records as a file may hold them, every byte arbitrary: the contact and roaming-channel dialogs open on
// them, and Cancel, Escape or the close box leave every byte as it was.
TEST_F(EditorDialogs, ContactsAndRoamingChannelsOfArbitraryBytesAreLeftAsTheyWereWithoutOk) {
    ShowEveryContactBox();
    uint32_t seed = 77;
    const auto scramble = [&seed](auto& record) {
        std::vector<uint8_t> bytes(StoredSize<std::remove_cvref_t<decltype(record)>>());
        for (auto& byte : bytes) {
            seed = seed * 1103515245u + 12345u;
            byte = static_cast<uint8_t>(seed >> 16);
        }
        EXPECT_TRUE(DecodeRecord(bytes, record));
    };
    // Doubles may hold NaN, which never equals itself: the lists are compared in their stored form.
    const auto bytesOf = [](const auto& list) {
        std::vector<uint8_t> bytes;
        for (const auto& record : list) EncodeRecord(record, bytes);
        return bytes;
    };
    const auto leave = [](QDialog& dialog, int way) {
        if (way == 0) dialog.findChild<QPushButton*>("CommandCancel")->click();
        if (way == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (way == 2) dialog.close();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (std::size_t i = 0; i < 3; ++i) {
            scramble(CurrentCodeplug.ContactList[i]);
            scramble(CurrentCodeplug.RoamingChannelList[i]);
        }
        const auto contacts = bytesOf(CurrentCodeplug.ContactList);
        const auto roaming = bytesOf(CurrentCodeplug.RoamingChannelList);
        for (const int32_t row : {1, 2, 3}) {
            OpenOn(ListKind::Contact, row);
            Frm_X_Contact contact;
            Show(contact);
            leave(contact, round % 3);
            OpenOn(ListKind::RoamingChannel, row);
            Frm_X_WanderCH channel;
            Show(channel);
            leave(channel, round % 3);
        }
        EXPECT_EQ(bytesOf(CurrentCodeplug.ContactList), contacts);
        EXPECT_EQ(bytesOf(CurrentCodeplug.RoamingChannelList), roaming);
    }
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
