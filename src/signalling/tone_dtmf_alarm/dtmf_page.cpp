#include "signalling/tone_dtmf_alarm/dtmf_page.h"

#include <algorithm>
#include <cctype>

#include "core/code_texts.h"
#include "core/fixed_text.h"
#include "core/number_text.h"
#include "core/reference_maintenance.h"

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

DTMFInfomation& CodeOf(DTMFData& dtmf, std::size_t box) {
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

DtmfPageModel::DtmfPageModel(Codeplug& cp) : cp_(cp) {
    // Out-of-range values are brought into range in the page's state only: Save writes every one of
    // them, and Cancel leaves the record as it was.
    const DTMFData& dtmf = cp.RadioSet.DTMF;
    speed = InRange(dtmf.DTMFSpeed, 0, kDtmfSpeeds - 1) ? dtmf.DTMFSpeed : 0;

    // Only digits count as an own ID: anything else (" 12", "1E2") would fail every later write.
    const std::string stored = dtmf.DTMFID.text();
    ownId = IsDigits(stored) ? PadWithZeros(stored, kOwnIdLength) : std::string();

    separator = InRange(dtmf.InterCode, 10, 15) ? dtmf.InterCode : int16_t{14};
    // Off (255, as radios store it) stays off, and so does anything outside the digits.
    group = InRange(dtmf.GroupCode, 10, 15) ? dtmf.GroupCode - 9 : 0;

    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) codes[box] = ShownCode(CodeOf(cp.RadioSet.DTMF, box));

    decodeAck = InRange(dtmf.UncodeAck, 0, 2) ? dtmf.UncodeAck : 0;
    firstDelay = InRange(dtmf.EncodeDelay, 0, kDtmfTimeEntries - 1) ? dtmf.EncodeDelay : 0;
    preDelay = InRange(dtmf.DTMF_TM, 1, kDtmfDelayEntries) ? dtmf.DTMF_TM - 1 : 0;

    // The pause list holds at most the pauses of the longest reset time before the reset time is shown.
    const bool pauseListed = dtmf.DTMF_LOCKOUTTM >= kFirstPause && dtmf.DTMF_LOCKOUTTM <= (kDtmfTimeEntries - 1) / 10;
    pause = pauseListed ? dtmf.DTMF_LOCKOUTTM : 0;
    ChooseResetTime(InRange(dtmf.DTMF_DECTM, 0, kDtmfTimeEntries - 1) ? dtmf.DTMF_DECTM : 0);

    postDelay = InRange(dtmf.DTMF_ENDTM, 1, kDtmfDelayEntries) ? dtmf.DTMF_ENDTM - 1 : 0;
    dCode = InRange(dtmf.D_Code, 0, kDtmfDCodeEntries - 1) ? dtmf.D_Code : 0;
    sideTone = dtmf.DTMF_Beep == 1;
    pttId = dtmf.PTTID == 1;
}

std::vector<int> DtmfPageModel::PauseChoices() const {
    std::vector<int> choices;
    for (int value = kFirstPause; value <= resetTime / 10; ++value) choices.push_back(value);
    return choices;
}

void DtmfPageModel::ChooseResetTime(int entry) {
    if (!InRange(entry, 0, kDtmfTimeEntries - 1)) return;
    resetTime = entry;
    if (pause > resetTime / 10) pause = 0;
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

void DtmfPageModel::Save() {
    DTMFData& dtmf = cp_.RadioSet.DTMF;
    dtmf.DTMFSpeed = static_cast<int16_t>(speed);
    dtmf.DTMFID = PadWithZeros(ownId, kOwnIdLength);
    dtmf.InterCode = separator;
    dtmf.GroupCode = group == 0 ? kGroupOff : static_cast<int16_t>(group + 9);
    dtmf.UncodeAck = static_cast<int16_t>(decodeAck);
    dtmf.EncodeDelay = static_cast<int16_t>(firstDelay);
    dtmf.DTMF_TM = static_cast<int16_t>(preDelay + 1);
    dtmf.DTMF_DECTM = static_cast<int16_t>(resetTime);
    dtmf.DTMF_ENDTM = static_cast<int16_t>(postDelay + 1);
    dtmf.DTMF_LOCKOUTTM = static_cast<int16_t>(pause);
    dtmf.D_Code = static_cast<int16_t>(dCode);
    dtmf.DTMF_Beep = sideTone ? 1 : 0;
    dtmf.PTTID = pttId ? 1 : 0;
    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) {
        DTMFInfomation& code = CodeOf(dtmf, box);
        code.Length = static_cast<int16_t>(codes[box].size());
        code.Code = DtmfToStore(codes[box]);  // the field pads it with blanks
    }
    UpdateSignalCodeRefs(cp_);
}
