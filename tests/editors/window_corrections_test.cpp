// Values the radio cannot hold, stored in a window's fields: the window shows them corrected from its
// load on, OK stores the correction without a refusal, and the radio image builds afterwards. Values the
// radio holds stay as they were; a user's choice in a master list stores what its dependent list shows.

#include <gtest/gtest.h>

#include <memory>

#include "core/band.h"
#include "core/data_reset.h"
#include "core/default_channel.h"
#include "core/language.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/channel_editor.h"
#include "editors/digital_lists/one_key_model.h"
#include "link/alarm_image.h"
#include "link/channel_image.h"
#include "link/dtmf_image.h"
#include "core/stored_value_item.h"
#include "link/five_tone_image.h"
#include "link/memory_image.h"
#include "link/one_key_image.h"
#include "link/option_image.h"
#include "link/two_tone_image.h"
#include "settings/aprs_page.h"
#include "settings/options_page.h"
#include "signalling/five_tone/five_tone_session.h"
#include "signalling/tone_dtmf_alarm/alert_page.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"
#include "signalling/tone_dtmf_alarm/tone2_page.h"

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

// The APRS block holds a byte in most places: a value between a list's end and 255 is kept, one past
// the byte is corrected; a position with a corrected part is shown and written whole, and a report
// channel past the list is none, as the radio takes it.
TEST_F(WindowCorrections, TheAprsPageShowsAndStoresWhatTheRadioTakes) {
    BandCode = 0;
    BandText = "UHF{400 - 480 MHz}";
    ASSERT_TRUE(SetBandLimits());
    OptionBlockData options{};
    options.Bytes[OptionBlockData::kGps] = 1;
    ResetOptionsAprsRoaming(cp);
    APRS_Information& aprs = cp.AprsInfo;
    aprs.AprsTxFreq = 439.0;
    aprs.DestId = 300;
    aprs.SourceId = 16;  // inside the range, outside the list: kept
    aprs.AprsCtc = -1;
    aprs.AprsDcs = -5;
    aprs.AprsTxDelay = 256;
    aprs.LatiDegree = 20;
    aprs.LatiMinInt = -1;
    aprs.LatiMinMark = 7;
    aprs.LongtiDegree = 300;
    aprs.LongtiMinInt = 75;
    aprs.DigiUpChan[2] = 300;
    aprs.DigiUpChan[3] = -2;
    aprs.DigiUpId = -1;
    ASSERT_FALSE(Builds(SetCommDataByOption));
    host.messages.clear();

    AprsPageModel page(cp, options);
    const auto shown = [&page](int combo) {
        return ValueAt(page.ComboItems(combo), page.State().combo[static_cast<std::size_t>(combo)]);
    };
    EXPECT_EQ(shown(kAprsDestSsid), 255);
    EXPECT_EQ(shown(kAprsOwnSsid), 16);
    EXPECT_EQ(shown(kAprsCtcss), 0);
    EXPECT_EQ(shown(kAprsLonDegrees), 255);
    EXPECT_EQ(page.State().box[kAprsLatMinutesBox], "00.07");
    EXPECT_EQ(page.State().box[kAprsLonMinutesBox], "59.99");
    EXPECT_EQ(ValueAt(page.ChannelItems(2), page.State().channel[2]), 0);
    EXPECT_EQ(page.State().box[kAprsUploadIdBox], "0");
    page.Ok();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(aprs.DestId, 255);
    EXPECT_EQ(aprs.SourceId, 16);
    EXPECT_EQ(aprs.AprsCtc, 0);
    EXPECT_EQ(aprs.AprsDcs, 0);
    EXPECT_EQ(aprs.AprsTxDelay, 255);
    EXPECT_EQ(aprs.LatiDegree, 20);
    EXPECT_EQ(aprs.LatiMinInt, 0);
    EXPECT_EQ(aprs.LatiMinMark, 7);
    EXPECT_EQ(aprs.LongtiDegree, 255);
    EXPECT_EQ(aprs.LongtiMinInt, 59);
    EXPECT_EQ(aprs.LongtiMinMark, 99);
    EXPECT_EQ(aprs.DigiUpChan[2], 0);
    EXPECT_EQ(aprs.DigiUpChan[3], 0);
    EXPECT_EQ(aprs.DigiUpId, 0);
    EXPECT_TRUE(Builds(SetCommDataByOption));
    const APRS_Information corrected = aprs;
    AprsPageModel(cp, options).Ok();
    EXPECT_TRUE(aprs == corrected);
}

// The tones of the encode and decode entries in use; a free entry never reaches the radio and keeps
// its tones, and a second tone below 1 Hz is none.
TEST_F(WindowCorrections, TheTwoTonePageShowsAndStoresWhatTheRadioTakes) {
    ResetTwoToneSettings(cp);
    Tone2Data& tone2 = cp.RadioSet.Tone2;
    const auto encode = [&tone2](int row, int16_t valid, double first, double second) {
        tone2.EncodeList[row].Valid = valid;
        tone2.EncodeList[row].FirstTone = first;
        tone2.EncodeList[row].SecondTone = second;
    };
    encode(1, 1, 7000, -3);
    encode(2, 1, 100, 0.5);
    encode(3, 0, 7000, 0);
    tone2_Decode& decode = cp.Tone2DecodeList[0];
    decode.Valid = 1;
    decode.FirstTone = -1;
    decode.SecondTone = 9999;
    ASSERT_FALSE(Builds(SetCommDataBy2Tone));
    host.messages.clear();

    Tone2PageModel page(cp);
    EXPECT_EQ(page.EncodeCell(1, 1), "3106.0");
    EXPECT_EQ(page.EncodeCell(1, 2), "288.0");
    EXPECT_EQ(page.EncodeCell(2, 1), "288.0");
    EXPECT_EQ(page.EncodeCell(2, 2), "");
    EXPECT_EQ(page.DecodeCell(1, 1), "288.0");
    EXPECT_EQ(page.DecodeCell(1, 2), "3106.0");
    page.Ok();
    EXPECT_EQ(tone2.EncodeList[1].FirstTone, 3106);
    EXPECT_EQ(tone2.EncodeList[1].SecondTone, 288);
    EXPECT_EQ(tone2.EncodeList[2].FirstTone, 288);
    EXPECT_EQ(tone2.EncodeList[2].SecondTone, 0.5);
    EXPECT_EQ(tone2.EncodeList[3].FirstTone, 7000);
    EXPECT_EQ(decode.FirstTone, 288);
    EXPECT_EQ(decode.SecondTone, 3106);
    EXPECT_TRUE(Builds(SetCommDataBy2Tone));
    const Tone2Data corrected = tone2;
    const tone2_Decode correctedDecode = decode;
    Tone2PageModel(cp).Ok();
    EXPECT_TRUE(tone2 == corrected);
    EXPECT_TRUE(decode == correctedDecode);
}

// The slots and the six keys the radio receives; a code or message number past its list is none, as
// the radio takes it; a key the radio never receives passes through.
TEST_F(WindowCorrections, TheOneTouchPageShowsAndStoresWhatTheRadioTakes) {
    ResetOneTouchSettings(cp);
    OneKeySettings& settings = cp.RadioSet.OneKey;
    settings.QuickCalls[0].Kind = -1;
    settings.QuickCalls[1].Kind = 1;
    settings.QuickCalls[1].Call_ID = 150;
    settings.OneKeyList[0].MenuType = 256;
    settings.OneKeyList[0].Content_ID = 150;
    settings.OneKeyList[10].MenuType = 256;
    ASSERT_FALSE(Builds(SetCommDataByOneKey));
    host.messages.clear();

    OneKeyModel page(cp);
    const std::string none = GetLanguageText(OneKeyModel::kNoneText);
    EXPECT_EQ(page.CellText(OneKeyModel::kQuickCallGrid, 2, 2), none);
    EXPECT_EQ(page.CellText(OneKeyModel::kOneTouchGrid, 1, 6), none);
    page.Save();
    EXPECT_EQ(settings.QuickCalls[0].Kind, 0);
    EXPECT_EQ(settings.QuickCalls[1].Call_ID, 0);
    EXPECT_EQ(settings.OneKeyList[0].MenuType, 255);
    EXPECT_EQ(settings.OneKeyList[0].Content_ID, 0);
    EXPECT_EQ(settings.OneKeyList[10].MenuType, 256);
    EXPECT_TRUE(Builds(SetCommDataByOneKey));
    const OneKeySettings corrected = settings;
    OneKeyModel(cp).Save();
    EXPECT_TRUE(settings == corrected);
}

// The own ID " 12" is shown as "00000" and OK takes it without a word; a standard past the list is
// its first entry, a period outside 30..100 the 70 ms the radio would take; a code counting more
// digits than its place holds is stored as its row shows it.
TEST_F(WindowCorrections, TheFiveTonePageShowsAndStoresWhatTheRadioTakes) {
    InitFiveToneDefault(cp);
    Tone5Data& tone5 = cp.RadioSet.Tone5;
    tone5.UncodeTones = " 12";
    tone5.UncodeToneCount = 3;
    tone5.UncodeToneSet = 20;
    tone5.DecodeTime = 300;
    tone5.FirstDelay = -1;
    tone5.StopTime = 7;  // inside the range: kept
    tone5.PttIdBegin.ToneLong = 150;
    tone5.PttIdEnd.ToneSet = 99;
    Tone5Infomation& code = tone5.Codes[1];
    code.Valid = 1;
    code.Tones = "12345";
    code.ToneCount = 50;
    code.ToneLong = 20;
    tone5.Codes[2].Valid = 0;
    tone5.Codes[2].ToneCount = 50;  // a free code never reaches the radio
    tone5.InfoCode[1].ToneCount = 20;
    ASSERT_FALSE(Builds(SetCommDataBy5Tone));
    host.messages.clear();

    FiveToneSession page(cp);
    page.Load();
    EXPECT_EQ(page.general.selfId, "00000");
    EXPECT_EQ(page.general.At(GeneralList::Standard), 0);
    const auto shown = [&page](GeneralList list) {
        return ValueAt(page.general.items[static_cast<std::size_t>(list)], page.general.At(list));
    };
    EXPECT_EQ(shown(GeneralList::DecodeTime), 255);
    EXPECT_EQ(shown(GeneralList::FirstDigitDelay), 0);
    EXPECT_EQ(page.pttId[0].period, FramePeriodPosition(70));
    EXPECT_EQ(page.pttId[1].standard, 0);
    EXPECT_EQ(page.codes.Cell(1, kCodeColumn), "12345");
    EXPECT_EQ(page.Ok(), OkEnd::Closed);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(tone5.UncodeTones.text(), "00000");
    EXPECT_EQ(tone5.UncodeToneCount, 5);
    EXPECT_EQ(tone5.UncodeToneSet, 0);
    EXPECT_EQ(tone5.DecodeTime, 255);
    EXPECT_EQ(tone5.FirstDelay, 0);
    EXPECT_EQ(tone5.StopTime, 7);
    EXPECT_EQ(tone5.PttIdBegin.ToneLong, 70);
    EXPECT_EQ(tone5.PttIdEnd.ToneSet, 0);
    EXPECT_EQ(code.ToneCount, 5);  // the code as its row shows it
    EXPECT_EQ(code.ToneLong, 70);
    EXPECT_EQ(tone5.Codes[2].ToneCount, 50);
    EXPECT_EQ(tone5.InfoCode[1].ToneCount, 13);
    EXPECT_TRUE(Builds(SetCommDataBy5Tone));
    const Tone5Data corrected = tone5;
    FiveToneSession again(cp);
    again.Load();
    EXPECT_EQ(again.Ok(), OkEnd::Closed);
    EXPECT_TRUE(tone5 == corrected);
}

}  // namespace
