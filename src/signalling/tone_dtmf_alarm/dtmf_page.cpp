#include "signalling/tone_dtmf_alarm/dtmf_page.h"

#include <algorithm>
#include <cctype>

#include "core/code_texts.h"
#include "core/fixed_text.h"
#include "core/number_text.h"
#include "core/range_corrections.h"
#include "core/reference_maintenance.h"
#include "core/stored_value_item.h"

namespace {

constexpr int16_t kGroupOff = 255;
constexpr int kFirstPause = 5;
constexpr std::size_t kOwnIdLength = 3;
constexpr std::string_view kDigitChars = "ABCD*#";

std::string PadWithZeros(std::string text, std::size_t length) {
    while (text.size() < length) text.push_back('0');
    return text;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumber(std::string_view text) { return ParseNumber(text).has_value(); }

// DTMFData or const DTMFData.
template <class Dtmf>
auto& CodeOf(Dtmf& dtmf, std::size_t box) {
    switch (box) {
        case kDtmfPttIdBegin:
            return dtmf.PttIdBegin;
        case kDtmfPttIdEnd:
            return dtmf.PttIdEnd;
        case kDtmfKillBox:
            return dtmf.RemoteKill;
        case kDtmfStunBox:
            return dtmf.RemoteStun;
        default:
            return dtmf.DTMFCodes.at(box);
    }
}

// What a code box shows of a stored code: its first Length characters in shown form; a negative
// length shows nothing.
std::string ShownCode(const DTMFInfomation& code) {
    std::string shown = DtmfFromStore(code.Code.raw());
    if (code.Length < 0) return {};
    if (static_cast<std::size_t>(code.Length) < shown.size()) shown.resize(static_cast<std::size_t>(code.Length));
    return shown;
}

// The texts of a numbered list: entry by entry.
std::vector<std::string> Texts(int count, std::string (*text)(int)) {
    std::vector<std::string> texts;
    for (int entry = 0; entry < count; ++entry) texts.push_back(text(entry));
    return texts;
}

// Every list's entries with the value each stores.
std::array<std::vector<ComboItem>, kDtmfLists> DtmfLists() {
    std::array<std::vector<ComboItem>, kDtmfLists> lists;
    lists[kDtmfSpeedList] = NumberedItems(Texts(kDtmfSpeeds, DtmfSpeedText));
    auto& group = lists[kDtmfGroupList];
    group.push_back({"", kGroupOff});
    for (std::size_t i = 0; i < kDigitChars.size(); ++i) {
        group.push_back({std::string(1, kDigitChars[i]), static_cast<int32_t>(10 + i)});
    }
    lists[kDtmfAckList] = NumberedItems({"", "", ""});
    lists[kDtmfFirstDelayList] = NumberedItems(Texts(kDtmfTimeEntries, DtmfFirstDelayText));
    lists[kDtmfPreDelayList] = NumberedItems(Texts(kDtmfDelayEntries, DtmfDelayText), 1);
    lists[kDtmfResetTimeList] = NumberedItems(Texts(kDtmfTimeEntries, DtmfResetTimeText));
    lists[kDtmfPostDelayList] = NumberedItems(Texts(kDtmfDelayEntries, DtmfDelayText), 1);
    lists[kDtmfDCodeList] = ValueItems(0, kDtmfDCodeEntries);
    return lists;
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string DtmfSpeedText(int entry) {
    static constexpr int kSpeeds[kDtmfSpeeds] = {50, 100, 200, 300, 500};
    return std::to_string(kSpeeds[std::clamp(entry, 0, kDtmfSpeeds - 1)]);
}

std::string DtmfDelayText(int entry) { return std::to_string((entry + 1) * 10); }

std::string DtmfFirstDelayText(int entry) { return std::to_string(entry * 10); }

std::string DtmfResetTimeText(int entry) { return std::to_string(entry / 10) + "." + std::to_string(entry % 10); }

std::string FilterDtmfCode(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= '0' && c <= '9') || kDigitChars.find(c) != std::string_view::npos) kept.push_back(c);
    }
    return kept;
}

std::string FilterDigits(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c >= '0' && c <= '9') kept.push_back(c);
    }
    return kept;
}

char DtmfDigitChar(int16_t digit) { return InRange(digit, 10, 15) ? kDigitChars[static_cast<std::size_t>(digit - 10)] : '*'; }

std::string ComposeSpecialCall(std::string_view callee, char separator, std::string_view ownId) {
    return PadWithZeros(std::string(callee), kOwnIdLength) + separator + std::string(ownId);
}

DtmfPageModel::DtmfPageModel(Codeplug& cp) : lists(DtmfLists()), cp_(cp) {
    // Opening the page never changes the codeplug: a value a list lacks is shown in an item of its own.
    // A value the radio cannot hold is shown corrected from the start, and stored so.
    DTMFData dtmf = cp.RadioSet.DTMF;
    for (const std::string_view field : CorrectToRanges(dtmf)) edits_.Mark(field);
    speed = ShowStoredValue(lists[kDtmfSpeedList], dtmf.DTMFSpeed);

    // Only digits count as an own ID: anything else (" 12", "1E2") would fail every later write, so it
    // is shown and stored as "000". A shorter ID shows as stored ("7"); leaving the box completes it.
    const std::string stored = dtmf.DTMFID.text();
    if (IsDigits(stored) || stored.empty()) {
        ownId = stored;
    } else {
        ownId = PadWithZeros({}, kOwnIdLength);
        edits_.Mark("DTMFID");
    }

    separator = InRange(dtmf.InterCode, 10, 15) ? dtmf.InterCode : int16_t{14};
    group = ShowStoredValue(lists[kDtmfGroupList], dtmf.GroupCode);

    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) codes[box] = ShownCode(CodeOf(dtmf, box));

    decodeAck = ShowStoredValue(lists[kDtmfAckList], dtmf.UncodeAck);
    firstDelay = ShowStoredValue(lists[kDtmfFirstDelayList], dtmf.EncodeDelay);
    preDelay = ShowStoredValue(lists[kDtmfPreDelayList], dtmf.DTMF_TM);
    resetTime = ShowStoredValue(lists[kDtmfResetTimeList], dtmf.DTMF_DECTM);
    pause = dtmf.DTMF_LOCKOUTTM;
    const std::vector<int> choices = PauseChoices();
    if (pause != 0 && std::find(choices.begin(), choices.end(), pause) == choices.end()) ownPause_ = pause;
    postDelay = ShowStoredValue(lists[kDtmfPostDelayList], dtmf.DTMF_ENDTM);
    dCode = ShowStoredValue(lists[kDtmfDCodeList], dtmf.D_Code);
    sideTone = dtmf.DTMF_Beep == 1;
    pttId = dtmf.PTTID == 1;

    untouched_ = dtmf;
    WriteControls(untouched_);
}

int32_t DtmfPageModel::ValueAt(DtmfList list, int position) const { return ::ValueAt(lists[list], position); }

std::vector<int> DtmfPageModel::PauseChoices() const {
    std::vector<int> choices;
    for (int value = kFirstPause; value <= ValueAt(kDtmfResetTimeList, resetTime) / 10; ++value) {
        choices.push_back(value);
    }
    return choices;
}

std::vector<ComboItem> DtmfPageModel::PauseItems() const {
    std::vector<ComboItem> items{{"", 0}};
    for (const int value : PauseChoices()) items.push_back({std::to_string(value), value});
    if (ownPause_) ShowStoredValue(items, *ownPause_);
    return items;
}

void DtmfPageModel::ChooseResetTime(int entry) {
    if (!InRange(entry, 0, static_cast<int>(lists[kDtmfResetTimeList].size()) - 1)) return;
    resetTime = entry;
    ownPause_.reset();
    const std::vector<int> choices = PauseChoices();
    if (std::find(choices.begin(), choices.end(), pause) == choices.end()) pause = 0;
}

std::string DtmfPageModel::SetCode(std::size_t box, std::string_view text) {
    std::string kept = FilterDtmfCode(text);
    if (kept.size() > static_cast<std::size_t>(kDtmfCodeLength)) kept.resize(kDtmfCodeLength);
    codes.at(box) = kept;
    return kept;
}

std::string DtmfPageModel::SetOwnId(std::string_view text) {
    ownId = FilterDigits(text);
    if (ownId.size() > kOwnIdLength) ownId.resize(kOwnIdLength);
    return ownId;
}

void DtmfPageModel::CompleteOwnId() {
    ownId = PadWithZeros(ownId, kOwnIdLength);
    const char sep = DtmfDigitChar(separator);
    for (std::size_t box = 0; box < kDtmfKillBox; ++box) {
        std::string& s = codes[box];
        if (s.size() == 7 && IsNumber(s.substr(0, 3)) && IsNumber(s.substr(4)) && s[3] == sep) {
            s = s.substr(0, 4) + ownId;
        } else if (s.size() == 4 && IsNumber(s.substr(1)) && s[0] == sep) {
            s = std::string(1, sep) + ownId;
        }
    }
}

std::optional<int32_t> DtmfPageModel::Check() const {
    const std::string kill = TrimRight(codes[kDtmfKillBox]);
    if (!kill.empty() && kill == TrimRight(codes[kDtmfStunBox])) return kKillEqualsStunText;
    return std::nullopt;
}

void DtmfPageModel::WriteControls(DTMFData& dtmf) const {
    dtmf.DTMFSpeed = static_cast<int16_t>(ValueAt(kDtmfSpeedList, speed));
    dtmf.DTMFID = PadWithZeros(ownId, kOwnIdLength);
    dtmf.InterCode = separator;
    dtmf.GroupCode = static_cast<int16_t>(ValueAt(kDtmfGroupList, group));
    dtmf.UncodeAck = static_cast<int16_t>(ValueAt(kDtmfAckList, decodeAck));
    dtmf.EncodeDelay = static_cast<int16_t>(ValueAt(kDtmfFirstDelayList, firstDelay));
    dtmf.DTMF_TM = static_cast<int16_t>(ValueAt(kDtmfPreDelayList, preDelay));
    dtmf.DTMF_DECTM = static_cast<int16_t>(ValueAt(kDtmfResetTimeList, resetTime));
    dtmf.DTMF_ENDTM = static_cast<int16_t>(ValueAt(kDtmfPostDelayList, postDelay));
    dtmf.DTMF_LOCKOUTTM = static_cast<int16_t>(pause);
    dtmf.D_Code = static_cast<int16_t>(ValueAt(kDtmfDCodeList, dCode));
    dtmf.DTMF_Beep = sideTone ? 1 : 0;
    dtmf.PTTID = pttId ? 1 : 0;
    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) {
        auto& code = CodeOf(dtmf, box);
        code.Length = static_cast<int16_t>(codes[box].size());
        code.Code = DtmfToStore(codes[box]);  // the field pads it with blanks
    }
}

void DtmfPageModel::Save() {
    DTMFData& stored = cp_.RadioSet.DTMF;
    DTMFData dtmf = stored;
    WriteControls(dtmf);
    // A code goes with its length (WrittenTogether).
    edits_.Keep(dtmf, stored, untouched_);
    if (dtmf == stored) return;
    stored = dtmf;
    UpdateSignalCodeRefs(cp_);
}
