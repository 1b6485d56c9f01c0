// The window edit property on the signalling pages: 2-Tone, the alarm tones and 5-Tone. One edit a
// user makes on random stored values the radio holds; after OK the page reopens showing what it
// showed at OK, and only the edited control's fields (and those written with it) changed.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/number_text.h"
#include "core/number_format.h"
#include "signalling/five_tone/five_tone_session.h"
#include "signalling/five_tone/tone_standards.h"
#include "signalling/five_tone/user_tones.h"
#include "signalling/tone_dtmf_alarm/alert_voice_page.h"
#include "signalling/tone_dtmf_alarm/tone2_page.h"
#include "window_edit_property.h"
#include "window_edit_property_fixture.h"

namespace {

using window_property::AllowedChanges;
using window_property::Digits;
using window_property::ExpectOnlyAllowed;
using window_property::ExpectShownAlike;
using window_property::ForSeeds;
using window_property::ItemShown;
using window_property::Letters;
using window_property::OtherPosition;
using window_property::Uniform;

// A tone the entries hold: tenths of a hertz within 288 to 3106 Hz.
double RandomTone(std::mt19937& rng) { return Uniform(rng, 2880, 31060) / 10.0; }

// --- 2-Tone ---

std::vector<std::string> ShownOn(const Tone2PageModel& page) {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < page.timeLists.size(); ++i) shown.push_back(ItemShown(page.timeLists[i], page.timeItem[i]));
    shown.push_back(page.sideTone ? "ticked" : "clear");
    shown.push_back(ItemShown(page.responseList, page.ownResponse));
    // The own pair's boxes by the tone they read as: a left box may drop a ".0" the load shows.
    for (const std::string& box : page.ownTone) shown.push_back(FormatTone(ParseNumber(box).value_or(-1)));
    for (int row = 1; row <= kTone2EncodeRows; ++row) {
        for (int col = 1; col <= kTone2EncodeColumns; ++col) shown.push_back(page.EncodeCell(row, col));
    }
    for (int row = 1; row <= kTone2DecodeRows; ++row) {
        for (int col = 1; col <= kTone2DecodeColumns; ++col) shown.push_back(page.DecodeCell(row, col));
    }
    return shown;
}

using DecodeEntries = std::array<tone2_Decode, kTone2DecodeRows>;

DecodeEntries DecodesOf(const Codeplug& cp) {
    DecodeEntries entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = cp.Tone2DecodeList[i];
    return entries;
}

constexpr std::array<const char*, kTone2TimeLists> kTone2TimeFields{"Tone1", "Tone2", "LongTone", "Interval",
                                                                    "ResetTime"};

void EditTone2(Tone2PageModel& page, std::mt19937& rng, AllowedChanges& tone2, AllowedChanges& decodes) {
    switch (rng() % 6) {
        case 0: {
            const std::size_t list = rng() % kTone2TimeLists;
            page.timeItem[list] = OtherPosition(rng, page.timeLists[list].size(), page.timeItem[list]);
            tone2.Add(kTone2TimeFields[list]);
            return;
        }
        case 1:
            page.sideTone = !page.sideTone;
            tone2.Add("Beep");
            return;
        case 2:
            page.ownResponse = OtherPosition(rng, page.responseList.size(), page.ownResponse);
            tone2.Add("Decode_ACK");
            return;
        case 3: {
            const int box = Uniform(rng, 0, 1);
            page.ownTone[static_cast<std::size_t>(box)] = FormatTone(RandomTone(rng));
            page.LeaveOwnTone(box);
            tone2.Add(box == 0 ? "Decode_FirstTone" : "Decode_SecondTone");
            return;
        }
        case 4: {
            const int row = Uniform(rng, 1, kTone2EncodeRows);
            int col = Uniform(rng, 1, kTone2EncodeColumns);
            if (page.EnterEncodeCell(row, col) == Tone2PageModel::Enter::MoveToFirstTone) col = 1;
            // Now and then a first tone emptied: the entry is freed.
            const std::string tone = col == 1 && rng() % 4 == 0 ? "" : FormatTone(RandomTone(rng));
            page.SaveEncodeCell(row, col, tone, Letters(rng, 1 + rng() % 8));
            const std::string entry = "EncodeList[" + std::to_string(row - 1) + "].";
            if (col == 1) {
                for (const char* field : {"Valid", "FirstTone", "ToneShow"}) tone2.Add(entry + field);
            } else {
                tone2.Add(entry + (col == 2 ? "SecondTone" : "ToneShow"));
            }
            return;
        }
        default: {
            const int row = Uniform(rng, 1, kTone2DecodeRows);
            const int col = page.OpenDecodeEditor(row, Uniform(rng, 1, kTone2DecodeColumns));
            const int response = OtherPosition(rng, kTone2Responses, page.ResponseIndex(page.DecodeCell(row, 3)));
            const std::string text = col == 4 ? Letters(rng, 1 + rng() % 16) : FormatTone(RandomTone(rng));
            page.SaveDecodeCell(row, col, text, response);
            constexpr std::array<const char*, 5> kFields{"", "FirstTone", "SecondTone", "Decode_ACK", "ToneShow"};
            const std::string entry = "[" + std::to_string(row - 1) + "].";
            decodes.Add(entry + kFields[static_cast<std::size_t>(col)]);
            if (col == 1) decodes.Add(entry + "Valid");
            return;
        }
    }
}

TEST_F(WindowEditProperty, TwoTonePage) {
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        ResetTwoToneSettings(plug);
        Tone2Data& tone2 = plug.RadioSet.Tone2;
        for (uint8_t* field : {&tone2.Decode_ACK, &tone2.Tone1, &tone2.Tone2, &tone2.LongTone, &tone2.Interval,
                               &tone2.ResetTime, &tone2.Beep}) {
            *field = static_cast<uint8_t>(rng() % 256);
        }
        tone2.Decode_FirstTone = RandomTone(rng);
        tone2.Decode_SecondTone = RandomTone(rng);
        for (Tone2Infomation& entry : tone2.EncodeList.items) {
            entry.Valid = static_cast<int16_t>(rng() % 2);
            entry.FirstTone = RandomTone(rng);
            entry.SecondTone = rng() % 3 == 0 ? 0.0 : RandomTone(rng);
            entry.ToneShow = entry.Valid > 0 ? Letters(rng, rng() % 8) : "";
        }
        for (std::size_t i = 0; i < kTone2DecodeRows; ++i) {
            tone2_Decode& entry = plug.Tone2DecodeList[i];
            entry.Valid = static_cast<int16_t>(rng() % 2);
            entry.FirstTone = RandomTone(rng);
            entry.SecondTone = rng() % 3 == 0 ? 0.0 : RandomTone(rng);
            entry.Decode_ACK = static_cast<uint8_t>(rng() % kTone2Responses);
            entry.ToneShow = entry.Valid > 0 ? Letters(rng, rng() % 16) : "";
        }
        const Tone2Data before = tone2;
        const DecodeEntries decodesBefore = DecodesOf(plug);

        Tone2PageModel page(plug);
        AllowedChanges allowed;
        AllowedChanges decodesAllowed;
        EditTone2(page, rng, allowed, decodesAllowed);
        const std::vector<std::string> atOk = ShownOn(page);
        page.Ok();

        const Tone2PageModel reopened(plug);
        ExpectShownAlike(ShownOn(reopened), atOk);
        ExpectOnlyAllowed(before, tone2, allowed);
        ExpectOnlyAllowed(decodesBefore, DecodesOf(plug), decodesAllowed);
    });
}

// --- The alarm tones ---

std::vector<std::string> ShownOn(const AlertVoicePageModel& page) {
    std::vector<std::string> shown;
    for (std::size_t t = 0; t < kAlarmToneCount; ++t) {
        shown.push_back(std::to_string(page.RepeatEntry(t)));
        shown.push_back(std::to_string(page.IntervalEntry(t)));
        for (std::size_t s = 0; s < kAlarmToneSteps; ++s) {
            shown.push_back(std::to_string(page.FrequencyEntry(t, s)));
            shown.push_back(std::to_string(page.DurationEntry(t, s)));
        }
    }
    return shown;
}

TEST_F(WindowEditProperty, AlarmTonePage) {
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        ResetAlarmSettings(plug);
        for (AlertTone& tone : plug.RadioSet.Alert.AlertTones) {
            AlertTone::ForEachField(tone, [&rng](const char*, auto& field) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int16_t>) {
                    field = static_cast<int16_t>(rng() % 256);
                } else {
                    for (int16_t& entry : field) entry = static_cast<int16_t>(rng() % 256);
                }
            });
        }
        const auto before = plug.RadioSet.Alert.AlertTones;

        AlertVoicePageModel page(plug);
        page.NormaliseForShow();
        const std::size_t t = rng() % kAlarmToneCount;
        const std::size_t step = rng() % kAlarmToneSteps;
        const std::string tone = "[" + std::to_string(t) + "].";
        const std::string stepText = "[" + std::to_string(step) + "]";
        AllowedChanges allowed;
        switch (rng() % 4) {
            case 0:
                page.ChooseRepeat(t, OtherPosition(rng, kRepeatEntries, page.RepeatEntry(t)));
                allowed.Add(tone + "Num");
                break;
            case 1:
                page.ChooseInterval(t, OtherPosition(rng, kMillisecondEntries, page.IntervalEntry(t)));
                allowed.Add(tone + "Space");
                break;
            case 2:
                page.ChooseFrequency(t, step, OtherPosition(rng, kFrequencyEntries, page.FrequencyEntry(t, step)));
                allowed.Add(tone + "Freq" + stepText);
                break;
            default:
                page.ChooseDuration(t, step, OtherPosition(rng, kMillisecondEntries, page.DurationEntry(t, step)));
                allowed.Add(tone + "Time" + stepText);
                break;
        }
        const std::vector<std::string> atOk = ShownOn(page);
        page.Store(plug);

        AlertVoicePageModel reopened(plug);
        reopened.NormaliseForShow();
        ExpectShownAlike(ShownOn(reopened), atOk);
        ExpectOnlyAllowed(before, plug.RadioSet.Alert.AlertTones, allowed);
    });
}

// --- 5-Tone ---

std::string InfoCodeShown(const InfoCodeForm& form) {
    return std::to_string(form.function) + "/" + std::to_string(form.response) + "/" + std::to_string(form.responses) +
           (form.responseEnabled ? "" : " off") + "/" + form.code + "/" + form.name + (form.nameEnabled ? "" : " off");
}

std::vector<std::string> ShownOn(const FiveToneSession& page) {
    std::vector<std::string> shown;
    shown.push_back(page.general.selfId);
    shown.push_back(page.general.sideTone ? "ticked" : "clear");
    shown.push_back(page.GeneralStandardName());
    for (int list = 2; list <= kGeneralLists; ++list) {
        const auto at = static_cast<std::size_t>(list);
        shown.push_back(ItemShown(page.general.items[at], page.general.position[at]));
    }
    for (std::size_t frame = 0; frame < page.pttId.size(); ++frame) {
        shown.push_back(std::to_string(page.pttId[frame].standard) + "/" + std::to_string(page.pttId[frame].period));
        shown.push_back(page.codes.pttIdCode[frame]);
    }
    for (int row = 1; row <= kCodeRows; ++row) {
        for (int column = 1; column < kCodeColumns; ++column) shown.push_back(page.codes.Cell(row, column));
    }
    // The code the frame shows as it is; the others as choosing them would show them.
    for (int number = 1; number <= kInfoCodes; ++number) {
        shown.push_back(InfoCodeShown(number == page.CurInfoCodeID ? page.infoCode : ShowInfoCode(Tone5Edit.InfoCode[number])));
    }
    return shown;
}

void RandomCode(Tone5Infomation& code, std::mt19937& rng) {
    const std::string tones = Digits(rng, 1 + rng() % 10);
    code.Tones = tones;
    code.ToneCount = static_cast<uint8_t>(tones.size());
    code.ToneSet = static_cast<uint8_t>(rng() % kToneStandardEntries);
    code.ToneLong = static_cast<uint8_t>(Uniform(rng, 30, 100));
}

void RandomFiveTone(Tone5Data& tone5, std::mt19937& rng) {
    tone5.UncodeTones = Digits(rng, kSelfIdLength);
    tone5.UncodeToneCount = kSelfIdLength;
    tone5.UncodeToneSet = static_cast<uint8_t>(rng() % kToneStandardEntries);
    for (uint8_t* field : {&tone5.UncodeAck, &tone5.UncodeToneLong, &tone5.EncodeDelay, &tone5.EndTM, &tone5.LockOutTM,
                           &tone5.UncodeResetTime}) {
        *field = static_cast<uint8_t>(rng() % 256);
    }
    for (int16_t* field : {&tone5.FirstDelay, &tone5.Beep, &tone5.StopTimeCode, &tone5.StopTime, &tone5.DecodeTime,
                           &tone5.FirstDelayAfterStop}) {
        *field = static_cast<int16_t>(rng() % 256);
    }
    for (Tone5Infomation& code : tone5.Codes.items) {
        code.Valid = static_cast<int16_t>(rng() % 2);
        RandomCode(code, rng);
        code.ToneShow = Letters(rng, rng() % 8);
    }
    RandomCode(tone5.PttIdBegin, rng);
    RandomCode(tone5.PttIdEnd, rng);
    // No kill, stun or wake-up code: OK would ask for them to agree.
    constexpr std::array<uint8_t, 4> kFunctions{0, 1, 2, 6};
    for (Tone5Infomation2& info : tone5.InfoCode.items) {
        info.CodeType = kFunctions[rng() % kFunctions.size()];
        info.UncodeAck = static_cast<uint8_t>(rng() % kInfoResponses);
        const std::string tones = Digits(rng, 1 + rng() % 12);
        info.Tones = tones;
        info.ToneCount = static_cast<uint8_t>(tones.size());
        info.ToneShow = info.CodeType == 0 || info.CodeType == 6 ? "" : Letters(rng, rng() % 8);
    }
    for (int16_t& tone : tone5.DefineTone) tone = static_cast<int16_t>(Uniform(rng, 2885, 31060));
}

// One edit in the grid's cell: the editor opened on it, a value given, the editor committed.
void EditCodeCell(FiveToneSession& page, std::mt19937& rng, AllowedChanges& allowed) {
    const int row = Uniform(rng, 1, kCodeRows);
    const int column = Uniform(rng, kCodeColumn, kNameColumn);
    page.EnterCell(row, column);
    if (page.openEditor != column) return;
    switch (column) {
        case kCodeColumn:
            page.editorValue = Digits(rng, 1 + rng() % 10);
            break;
        case kStandardColumn:
            page.PickCellStandard(OtherPosition(rng, kToneStandardEntries, StandardPosition(page.editorValue)));
            break;
        case kPeriodColumn:
            page.editorValue = std::to_string(Uniform(rng, 30, 100));
            break;
        default:
            page.editorValue = Letters(rng, 1 + rng() % kNameTyped);
            break;
    }
    page.CommitCell(row, column);
    allowed.Add("Codes[" + std::to_string(row - 1) + "]");
}

void EditInfoCode(FiveToneSession& page, std::mt19937& rng, AllowedChanges& allowed) {
    const int number = Uniform(rng, 1, kInfoCodes);
    page.ChooseInfoCode(number);
    InfoCodeForm& form = page.infoCode;
    switch (rng() % 4) {
        case 0: {
            constexpr std::array<int, 4> kFunctions{0, 1, 2, 6};
            int function = form.function;
            while (function == form.function) function = kFunctions[rng() % kFunctions.size()];
            page.ChooseInfoFunction(function);
            break;
        }
        case 1:
            if (!form.responseEnabled) return;
            form.response = OtherPosition(rng, static_cast<std::size_t>(form.responses), form.response);
            break;
        case 2:
            form.code = Digits(rng, 1 + rng() % kInfoCodeTyped);
            break;
        default:
            if (!form.nameEnabled) return;
            form.name = Letters(rng, 1 + rng() % kInfoNameTyped);
            break;
    }
    allowed.Add("InfoCode[" + std::to_string(number - 1) + "]");
}

constexpr std::array<std::pair<GeneralList, const char*>, 11> kGeneralFields{{
    {GeneralList::DecodeResponse, "UncodeAck"},
    {GeneralList::TonePeriod, "UncodeToneLong"},
    {GeneralList::PreCarrier, "EncodeDelay"},
    {GeneralList::AutoReset, "UncodeResetTime"},
    {GeneralList::DelayAfterCode, "EndTM"},
    {GeneralList::PttIdPause, "LockOutTM"},
    {GeneralList::FirstDigitDelay, "FirstDelay"},
    {GeneralList::PauseTime, "StopTime"},
    {GeneralList::PauseCode, "StopTimeCode"},
    {GeneralList::DecodeTime, "DecodeTime"},
    {GeneralList::FirstCodeDelay, "FirstDelayAfterStop"},
}};

void EditFiveTone(FiveToneSession& page, std::mt19937& rng, AllowedChanges& allowed) {
    const int frame = Uniform(rng, 0, 1);
    const char* frameField = frame == 0 ? "PttIdBegin" : "PttIdEnd";
    switch (rng() % 8) {
        case 0: {
            const auto& [list, field] = kGeneralFields[rng() % kGeneralFields.size()];
            const auto at = static_cast<std::size_t>(list);
            page.ChooseGeneral(list, OtherPosition(rng, page.general.items[at].size(), page.general.position[at]));
            allowed.Add(field);
            return;
        }
        case 1:
            // The standard proposes its period.
            page.ChooseGeneral(GeneralList::Standard,
                               OtherPosition(rng, kToneStandardEntries, page.general.At(GeneralList::Standard)));
            allowed.Add("UncodeToneSet");
            allowed.Add("UncodeToneLong");
            return;
        case 2:
            page.general.sideTone = !page.general.sideTone;
            allowed.Add("Beep");
            return;
        case 3:
            if (rng() % 2 == 0) {
                page.ChoosePttIdStandard(frame, OtherPosition(rng, kToneStandardEntries, page.pttId[static_cast<std::size_t>(frame)].standard));
            } else {
                page.pttId[static_cast<std::size_t>(frame)].period = Uniform(rng, 0, 70);
            }
            allowed.Add(frameField);
            return;
        case 4:
            page.codes.pttIdCode[static_cast<std::size_t>(frame)] = Digits(rng, 1 + rng() % 10);
            page.LeavePttIdCode(frame);
            allowed.Add(frameField);
            return;
        case 5: {
            const int box = Uniform(rng, 0, kUserToneBoxes - 1);
            UserToneForm tones(Tone5Edit);
            tones.SetText(box, FormatFixed(Uniform(rng, 2885, 31060) / 10.0, 1));
            tones.Ok(box, Tone5Edit);
            page.AfterUserTones();
            allowed.Add("DefineTone[" + std::to_string(box) + "]");
            return;
        }
        case 6:
            EditInfoCode(page, rng, allowed);
            return;
        default:
            EditCodeCell(page, rng, allowed);
            return;
    }
}

TEST_F(WindowEditProperty, FiveTonePages) {
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        InitFiveToneDefault(plug);
        Tone5Data& tone5 = plug.RadioSet.Tone5;
        RandomFiveTone(tone5, rng);
        const Tone5Data before = tone5;

        FiveToneSession page(plug);
        page.Load();
        AllowedChanges allowed;
        EditFiveTone(page, rng, allowed);
        const std::vector<std::string> atOk = ShownOn(page);
        ASSERT_EQ(page.Ok(), OkEnd::Closed);

        FiveToneSession reopened(plug);
        reopened.Load();
        ExpectShownAlike(ShownOn(reopened), atOk);
        ExpectOnlyAllowed(before, tone5, allowed);
    });
}

}  // namespace
