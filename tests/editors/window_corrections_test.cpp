// Values the radio cannot hold, stored in a window's fields: the window shows them corrected from its
// load on, OK stores the correction without a refusal, and the radio image builds afterwards. Values the
// radio holds stay as they were; a user's choice in a master list stores what its dependent list shows.

#include <gtest/gtest.h>

#include <memory>

#include "core/data_reset.h"
#include "core/default_channel.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/channel_editor.h"
#include "link/alarm_image.h"
#include "link/channel_image.h"
#include "link/dtmf_image.h"
#include "core/stored_value_item.h"
#include "link/memory_image.h"
#include "link/option_image.h"
#include "settings/options_page.h"
#include "signalling/tone_dtmf_alarm/alert_page.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"

namespace {

class WindowCorrections : public EditorTest {
  protected:
    // Runs one image builder on the codeplug; whether it built.
    template <class Build>
    bool Builds(Build build) {
        ImageReady = true;
        build(cp);
        return ImageReady;
    }
};

TEST_F(WindowCorrections, TheDtmfPageShowsAndStoresWhatTheRadioTakes) {
    ResetDtmfSettings(cp);
    DTMFData& dtmf = cp.RadioSet.DTMF;
    dtmf.DTMFID = " 12";
    dtmf.EncodeDelay = -1;
    dtmf.DTMF_TM = 256;
    dtmf.PTTID = -1;
    dtmf.DTMF_ENDTM = 7;  // inside the range, outside the list: kept
    ASSERT_FALSE(Builds(SetCommDataByDTMF));
    host.messages.clear();
    DtmfPageModel page(cp);
    EXPECT_EQ(page.ownId, "000");
    EXPECT_FALSE(page.pttId);
    page.Save();
    EXPECT_EQ(dtmf.DTMFID.text(), "000");
    EXPECT_EQ(dtmf.EncodeDelay, 0);
    EXPECT_EQ(dtmf.DTMF_TM, 255);
    EXPECT_EQ(dtmf.PTTID, 0);
    EXPECT_EQ(dtmf.DTMF_ENDTM, 7);
    EXPECT_TRUE(Builds(SetCommDataByDTMF));
    // Opened again: nothing left to correct, so OK changes nothing.
    const DTMFData corrected = dtmf;
    DtmfPageModel again(cp);
    again.Save();
    EXPECT_EQ(dtmf, corrected);
}

TEST_F(WindowCorrections, TheAlarmPageShowsAndStoresWhatTheRadioTakes) {
    ResetAlarmSettings(cp);
    Alert_Information& alarm = cp.RadioSet.Alert;
    alarm.Time = 256;
    alarm.Cycle = -3;
    alarm.Digi_Cycle = -1;
    alarm.AloneTime = 256;
    alarm.Tone_ID = -1;
    ASSERT_FALSE(Builds(SetCommDataByAlarm));
    host.messages.clear();
    AlertPageModel page(cp);
    EXPECT_EQ(ValueAt(page.lists[kTimeList], page.time), 255);
    EXPECT_EQ(ValueAt(page.lists[kCycleList], page.cycle), 0);
    page.Save();
    EXPECT_EQ(alarm.Time, 255);
    EXPECT_EQ(alarm.Cycle, 0);
    EXPECT_EQ(alarm.Digi_Cycle, 0);
    EXPECT_EQ(alarm.AloneTime, 255);
    EXPECT_EQ(alarm.Tone_ID, 0);
    EXPECT_TRUE(Builds(SetCommDataByAlarm));
}

// Tone type none with Tone_ID 7 stored: the user picks DTMF, the ID list shows its first code, and OK
// stores that code; untouched, the 7 stays.
TEST_F(WindowCorrections, TheAlarmsIdCodeFollowsTheToneTypeTheUserPicks) {
    ResetDtmfSettings(cp);
    ResetAlarmSettings(cp);
    for (const std::size_t code : {2U, 5U}) {
        cp.RadioSet.DTMF.DTMFCodes[code].Code = "12";
        cp.RadioSet.DTMF.DTMFCodes[code].Length = 2;
    }
    Alert_Information& alarm = cp.RadioSet.Alert;
    alarm.ToneType = 0;
    alarm.Tone_ID = 7;
    const Alert_Information stored = alarm;
    AlertPageModel(cp).Save();
    EXPECT_TRUE(alarm == stored);

    AlertPageModel page(cp);
    page.ChooseToneType(1);
    ASSERT_EQ(page.idCodes, (std::vector<int>{3, 6}));
    ASSERT_EQ(page.idCode, 0);
    page.Save();
    EXPECT_EQ(alarm.ToneType, 1);
    EXPECT_EQ(alarm.Tone_ID, 2) << "the code the list shows";
    AlertPageModel reopened(cp);
    EXPECT_EQ(reopened.idCodes.at(static_cast<std::size_t>(reopened.idCode)), 3);

    // Back to none and DTMF again before OK: still the code shown.
    alarm = stored;
    AlertPageModel twice(cp);
    twice.ChooseToneType(1);
    twice.ChooseToneType(0);
    twice.ChooseToneType(1);
    twice.Save();
    EXPECT_EQ(alarm.Tone_ID, 2);
}

TEST_F(WindowCorrections, TheOptionsPageShowsAndStoresWhatTheRadioTakes) {
    ResetOptionsAprsRoaming(cp);
    ModeSetting& option = cp.RadioSet.Option;
    option.Beep = -1;
    option.AutoPowerOff = -1;
    option.TOT = -1;
    option.PF[2] = 256;
    option.GpsUpDateId = -1;
    option.STE_Freq = 200;  // inside the range, outside the list: kept
    ASSERT_FALSE(Builds(SetCommDataByOption));
    host.messages.clear();
    OptionsPageSession page(cp);
    page.Load();
    EXPECT_EQ(page.EditOption.Beep, 0);
    EXPECT_EQ(page.EditOption.TOT, 0);
    EXPECT_EQ(page.rows.reportIds[0].text, "0");
    page.Commit();
    EXPECT_EQ(option.Beep, 0);
    EXPECT_EQ(option.AutoPowerOff, 0);
    EXPECT_EQ(option.TOT, 0);
    EXPECT_EQ(option.PF[2], 255);
    EXPECT_EQ(option.GpsUpDateId, 0);
    EXPECT_EQ(option.STE_Freq, 200);
    EXPECT_TRUE(Builds(SetCommDataByOption));
    const ModeSetting corrected = option;
    OptionsPageSession again(cp);
    again.Load();
    again.Commit();
    EXPECT_TRUE(option == corrected);
}

TEST_F(WindowCorrections, TheChannelEditorShowsAndStoresWhatTheRadioTakes) {
    ClearChannelList(cp);
    ChannelData& channel = cp.ChannelList[0];
    channel = GetDefaultChannelRec(cp, 1);
    channel.Valid = 1;
    channel.Name = "Hill";
    channel.Type = 256;
    channel.Dup = -1;
    channel.Power = -1;
    channel.CC = -1;
    ASSERT_FALSE(Builds(SetCommDataByChannel));
    host.messages.clear();
    ChannelEditor editor{cp};
    OpenOn(ListKind::Channel, 1);
    editor.Load();
    EXPECT_EQ(editor.Combo1[ChannelEditor::kTypeBox].index, 3);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(channel.Type, 3);
    EXPECT_EQ(channel.Dup, 0);
    EXPECT_EQ(channel.Power, 0);
    EXPECT_EQ(channel.CC, 0);
    EXPECT_TRUE(Builds(SetCommDataByChannel));
    // Reopened and closed: nothing changes any more.
    const ChannelData corrected = channel;
    editor.Load();
    editor.Commit(PendingAction::Ok);
    EXPECT_TRUE(channel == corrected);
}

}  // namespace
