#include "signalling/five_tone/general_settings.h"

#include <cstdio>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/unicode.h"
#include "signalling/five_tone/tone_standards.h"

namespace {

constexpr int kLowestPeriod = 30;
constexpr int kHighestPeriod = 100;
constexpr int kPeriodOfNothing = 70;
// The PTT-ID pause list: off, then 5 to 75 s.
constexpr int kLowestPause = 5;
constexpr int kHighestPause = 75;
// The pause codes after the off entry, as hexadecimal digits.
constexpr std::array<int16_t, 4> kPauseCodes = {11, 12, 13, 15};

std::vector<std::string> Numbers(int first, int last, int step) {
    std::vector<std::string> entries;
    for (int value = first; value <= last; value += step) entries.push_back(std::to_string(value));
    return entries;
}

// "0.0" to "25.0".
std::vector<std::string> Seconds() {
    std::vector<std::string> entries;
    for (int tenths = 0; tenths <= 250; ++tenths) {
        entries.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    }
    return entries;
}

// Position of a value in a list of first, first + 1, ... last; 0 (the first entry) outside it.
int PositionIn(int value, int first, int last) { return value >= first && value <= last ? value - first : 0; }

}  // namespace

std::vector<std::string> TonePeriodEntries() { return Numbers(kLowestPeriod, kHighestPeriod, 1); }

int TonePeriodPosition(int period) {
    return period >= kLowestPeriod && period <= kHighestPeriod ? period - kLowestPeriod : -1;
}

int TonePeriodAt(int position) {
    const int period = kLowestPeriod + position;
    return TonePeriodPosition(period) >= 0 ? period : kPeriodOfNothing;
}

std::vector<std::string> GeneralListEntries(int index) {
    switch (static_cast<GeneralList>(index)) {
        case GeneralList::Standard: {
            const auto entries = ToneStandardEntries();
            return {entries.begin(), entries.end()};
        }
        case GeneralList::DecodeResponse:
            return {GetLanguageText(60057, "OPTION"), GetLanguageText(60058, "OPTION"),
                    GetLanguageText(60059, "OPTION")};
        case GeneralList::TonePeriod:
            return TonePeriodEntries();
        case GeneralList::PreCarrier:
        case GeneralList::DelayAfterCode:
        case GeneralList::FirstDigitDelay:
            return Numbers(10, 2550, 10);
        case GeneralList::AutoReset:
            return Seconds();
        case GeneralList::PttIdPause: {
            std::vector<std::string> entries = {GetLanguageText(1755)};
            for (const std::string& entry : Numbers(kLowestPause, kHighestPause, 1)) entries.push_back(entry);
            return entries;
        }
        case GeneralList::PauseTime:
            return Numbers(0, 2550, 10);
        case GeneralList::PauseCode:
            return {GetLanguageText(1755), "B", "C", "D", "F"};
        case GeneralList::DecodeTime:
            return Numbers(0, 2000, 10);
        case GeneralList::FirstCodeDelay:
            return Numbers(0, 2500, 10);
    }
    return {};
}

GeneralSettingsForm ShowGeneralSettings(Tone5Data& edit) {
    GeneralSettingsForm form;
    form.selfId = edit.UncodeTones.text();
    form.At(GeneralList::Standard) = PositionIn(edit.UncodeToneSet, 0, kUserToneStandard);
    form.At(GeneralList::DecodeResponse) = PositionIn(edit.UncodeAck, 0, 2);
    if (TonePeriodPosition(edit.UncodeToneLong) < 0) edit.UncodeToneLong = kPeriodOfNothing;
    form.At(GeneralList::TonePeriod) = TonePeriodPosition(edit.UncodeToneLong);
    // The 10 ms lists start at 10: a stored n shows entry n - 1.
    form.At(GeneralList::PreCarrier) = PositionIn(edit.EncodeDelay, 1, 255);
    form.At(GeneralList::AutoReset) = PositionIn(edit.UncodeResetTime, 0, 250);
    form.At(GeneralList::DelayAfterCode) = PositionIn(edit.EndTM, 1, 255);
    if (edit.LockOutTM < kLowestPause) edit.LockOutTM = 0;
    form.At(GeneralList::PttIdPause) =
        edit.LockOutTM == 0 ? 0 : PositionIn(edit.LockOutTM, kLowestPause - 1, kHighestPause);
    form.At(GeneralList::FirstDigitDelay) = PositionIn(edit.FirstDelay, 1, 255);
    form.At(GeneralList::PauseTime) = PositionIn(edit.StopTime, 0, 255);
    int pauseCode = 0;
    for (std::size_t i = 0; i < kPauseCodes.size(); ++i) {
        if (edit.StopTimeCode == kPauseCodes[i]) pauseCode = static_cast<int>(i) + 1;
    }
    form.At(GeneralList::PauseCode) = pauseCode;
    form.At(GeneralList::DecodeTime) = PositionIn(edit.DecodeTime, 0, 200);
    form.At(GeneralList::FirstCodeDelay) = PositionIn(edit.FirstDelayAfterStop, 0, 250);
    form.sideTone = edit.Beep == 1;
    return form;
}

void CollectGeneralSettings(const GeneralSettingsForm& form, Tone5Data& edit) {
    edit.UncodeTones = form.selfId;
    edit.UncodeToneCount = static_cast<uint8_t>(Utf8ToUtf16(form.selfId).size());
    edit.UncodeToneSet = static_cast<uint8_t>(form.At(GeneralList::Standard));
    edit.UncodeAck = static_cast<uint8_t>(form.At(GeneralList::DecodeResponse));
    edit.UncodeToneLong = static_cast<uint8_t>(TonePeriodAt(form.At(GeneralList::TonePeriod)));
    edit.EncodeDelay = static_cast<uint8_t>(form.At(GeneralList::PreCarrier) + 1);
    edit.UncodeResetTime = static_cast<uint8_t>(form.At(GeneralList::AutoReset));
    edit.EndTM = static_cast<uint8_t>(form.At(GeneralList::DelayAfterCode) + 1);
    const int pause = form.At(GeneralList::PttIdPause);
    edit.LockOutTM = static_cast<uint8_t>(pause == 0 ? 0 : pause + kLowestPause - 1);
    edit.FirstDelay = static_cast<int16_t>(form.At(GeneralList::FirstDigitDelay) + 1);
    const int code = form.At(GeneralList::PauseCode);
    edit.StopTimeCode = code >= 1 && code <= 4 ? kPauseCodes[static_cast<std::size_t>(code - 1)] : int16_t{0};
    edit.StopTime = static_cast<int16_t>(form.At(GeneralList::PauseTime));
    edit.DecodeTime = static_cast<int16_t>(form.At(GeneralList::DecodeTime));
    edit.FirstDelayAfterStop = static_cast<int16_t>(form.At(GeneralList::FirstCodeDelay));
    edit.Beep = form.sideTone ? 1 : 0;
}
