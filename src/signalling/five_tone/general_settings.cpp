#include "signalling/five_tone/general_settings.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/stored_value_item.h"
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

}  // namespace

std::vector<std::string> TonePeriodEntries() { return Numbers(kLowestPeriod, kHighestPeriod, 1); }

int TonePeriodPosition(int period) {
    return period >= kLowestPeriod && period <= kHighestPeriod ? period - kLowestPeriod : -1;
}

int TonePeriodAt(int position) {
    const int period = kLowestPeriod + position;
    return TonePeriodPosition(period) >= 0 ? period : kPeriodOfNothing;
}

// Position of a value in a list of first, first + 1, ... last; 0 (the first entry) outside it.
int PositionIn(int value, int first, int last) { return value >= first && value <= last ? value - first : 0; }

int FramePeriodPosition(int period) { return period - kLowestPeriod; }

int FramePeriodAt(int position) { return kLowestPeriod + position; }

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

namespace {

// The lists chosen by value, with the stored value each shows.
struct ValueList {
    GeneralList list;
    std::vector<ComboItem> items;  // the entries, by the value each stores
};

std::vector<ComboItem> PauseItems() {
    std::vector<ComboItem> items = ValueItems(kLowestPause - 1, kHighestPause - kLowestPause + 2);
    items.front().data = 0;  // off
    return items;
}

std::vector<ComboItem> PauseCodeItems() {
    std::vector<ComboItem> items{{"", 0}};
    for (const int16_t code : kPauseCodes) items.push_back({"", code});
    return items;
}

std::array<ValueList, 11> ValueLists() {
    return {{
        {GeneralList::DecodeResponse, ValueItems(0, 3)},
        {GeneralList::TonePeriod, ValueItems(kLowestPeriod, kHighestPeriod - kLowestPeriod + 1)},
        {GeneralList::PreCarrier, ValueItems(1, 255)},  // the 10 ms lists start at 10: n shows entry n - 1
        {GeneralList::AutoReset, ValueItems(0, 251)},
        {GeneralList::DelayAfterCode, ValueItems(1, 255)},
        {GeneralList::PttIdPause, PauseItems()},
        {GeneralList::FirstDigitDelay, ValueItems(1, 255)},
        {GeneralList::PauseTime, ValueItems(0, 256)},
        {GeneralList::PauseCode, PauseCodeItems()},
        {GeneralList::DecodeTime, ValueItems(0, 201)},
        {GeneralList::FirstCodeDelay, ValueItems(0, 251)},
    }};
}

int StoredValue(const Tone5Data& edit, GeneralList list) {
    switch (list) {
        case GeneralList::DecodeResponse: return edit.UncodeAck;
        case GeneralList::TonePeriod: return edit.UncodeToneLong;
        case GeneralList::PreCarrier: return edit.EncodeDelay;
        case GeneralList::AutoReset: return edit.UncodeResetTime;
        case GeneralList::DelayAfterCode: return edit.EndTM;
        case GeneralList::PttIdPause: return edit.LockOutTM;
        case GeneralList::FirstDigitDelay: return edit.FirstDelay;
        case GeneralList::PauseTime: return edit.StopTime;
        case GeneralList::PauseCode: return edit.StopTimeCode;
        case GeneralList::DecodeTime: return edit.DecodeTime;
        case GeneralList::FirstCodeDelay: return edit.FirstDelayAfterStop;
        default: return 0;
    }
}

}  // namespace

std::string HeldSelfId(std::string_view stored) {
    const bool digits = std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return std::string(kSelfIdLength, '0');
    std::string id(stored.substr(0, std::min<std::size_t>(stored.size(), kSelfIdLength)));
    id.resize(kSelfIdLength, '0');
    return id;
}

GeneralSettingsForm ShowGeneralSettings(Tone5Data& edit) {
    GeneralSettingsForm form;
    form.selfId = edit.UncodeTones.text();
    form.At(GeneralList::Standard) = PositionIn(edit.UncodeToneSet, 0, kUserToneStandard);
    for (ValueList& list : ValueLists()) {
        auto& items = form.items[static_cast<std::size_t>(list.list)];
        items = std::move(list.items);
        // The items read as the entries do, so that an item of its own reads in their form.
        const std::vector<std::string> entries = GeneralListEntries(static_cast<int>(list.list));
        for (std::size_t at = 0; at < items.size() && at < entries.size(); ++at) items[at].text = entries[at];
        form.At(list.list) = ShowStoredValue(items, StoredValue(edit, list.list));
    }
    form.sideTone = edit.Beep == 1;
    return form;
}

void CollectGeneralSettings(const GeneralSettingsForm& form, Tone5Data& edit) {
    const auto value = [&form](GeneralList list) {
        return ValueAt(form.items[static_cast<std::size_t>(list)], form.At(list));
    };
    edit.UncodeTones = form.selfId;
    edit.UncodeToneCount = static_cast<uint8_t>(Utf8ToUtf16(form.selfId).size());
    edit.UncodeToneSet = static_cast<uint8_t>(form.At(GeneralList::Standard));
    edit.UncodeAck = static_cast<uint8_t>(value(GeneralList::DecodeResponse));
    edit.UncodeToneLong = static_cast<uint8_t>(value(GeneralList::TonePeriod));
    edit.EncodeDelay = static_cast<uint8_t>(value(GeneralList::PreCarrier));
    edit.UncodeResetTime = static_cast<uint8_t>(value(GeneralList::AutoReset));
    edit.EndTM = static_cast<uint8_t>(value(GeneralList::DelayAfterCode));
    edit.LockOutTM = static_cast<uint8_t>(value(GeneralList::PttIdPause));
    edit.FirstDelay = static_cast<int16_t>(value(GeneralList::FirstDigitDelay));
    edit.StopTimeCode = static_cast<int16_t>(value(GeneralList::PauseCode));
    edit.StopTime = static_cast<int16_t>(value(GeneralList::PauseTime));
    edit.DecodeTime = static_cast<int16_t>(value(GeneralList::DecodeTime));
    edit.FirstDelayAfterStop = static_cast<int16_t>(value(GeneralList::FirstCodeDelay));
    edit.Beep = form.sideTone ? 1 : 0;
}
