#include "signalling/tone_dtmf_alarm/dtmf_page.h"

#include <algorithm>
#include <cctype>

#include "core/code_texts.h"
#include "core/fixed_text.h"
#include "core/number_text.h"
#include "core/reference_maintenance.h"
#include "core/untouched_fields.h"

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
    // The corrections go into a copy: the page shows them and OK stores them, but merely opening the
    // page never changes the codeplug (a new one holds PTTID 10, which would then count as unsaved).
    DTMFData dtmf = cp.RadioSet.DTMF;
    if (!InRange(dtmf.DTMFSpeed, 0, kDtmfSpeeds - 1)) dtmf.DTMFSpeed = 0;
    speed = dtmf.DTMFSpeed;

    // Only digits count as an own ID: anything else (" 12", "1E2") would fail every later write.
    const std::string stored = dtmf.DTMFID.text();
    ownId = IsDigits(stored) ? PadWithZeros(stored, kOwnIdLength) : std::string();

    if (!InRange(dtmf.InterCode, 10, 15)) dtmf.InterCode = 14;
    separator = dtmf.InterCode;
    // Off (255, as radios store it) stays off, and so does anything outside the digits.
    if (!InRange(dtmf.GroupCode, 10, 15)) dtmf.GroupCode = kGroupOff;
    group = dtmf.GroupCode == kGroupOff ? 0 : dtmf.GroupCode - 9;

    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) codes[box] = ShownCode(CodeOf(dtmf, box));

    if (!InRange(dtmf.UncodeAck, 0, 2)) dtmf.UncodeAck = 0;
    decodeAck = dtmf.UncodeAck;
    if (!InRange(dtmf.EncodeDelay, 0, kDtmfTimeEntries - 1)) dtmf.EncodeDelay = 0;
    firstDelay = dtmf.EncodeDelay;
    preDelay = InRange(dtmf.DTMF_TM, 1, kDtmfDelayEntries) ? dtmf.DTMF_TM - 1 : 0;

    // The pause list holds at most the pauses of the longest reset time before the reset time is shown.
    if (dtmf.DTMF_LOCKOUTTM >= kFirstPause) {
        pause = dtmf.DTMF_LOCKOUTTM <= (kDtmfTimeEntries - 1) / 10 ? dtmf.DTMF_LOCKOUTTM : 0;
    } else {
        pause = 0;
        dtmf.DTMF_LOCKOUTTM = 0;
    }
    ChooseResetTime(InRange(dtmf.DTMF_DECTM, 0, kDtmfTimeEntries - 1) ? dtmf.DTMF_DECTM : 0);

    postDelay = InRange(dtmf.DTMF_ENDTM, 1, kDtmfDelayEntries) ? dtmf.DTMF_ENDTM - 1 : 0;
    dCode = InRange(dtmf.D_Code, 0, kDtmfDCodeEntries - 1) ? dtmf.D_Code : 0;
    if (!InRange(dtmf.DTMF_Beep, 0, 1)) dtmf.DTMF_Beep = 0;
    sideTone = dtmf.DTMF_Beep == 1;
    if (!InRange(dtmf.PTTID, 0, 1)) dtmf.PTTID = 0;
    pttId = dtmf.PTTID == 1;

    untouched_ = cp.RadioSet.DTMF;
    WriteControls(untouched_);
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

void DtmfPageModel::WriteControls(DTMFData& dtmf) const {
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
        auto& code = CodeOf(dtmf, box);
        code.Length = static_cast<int16_t>(codes[box].size());
        code.Code = DtmfToStore(codes[box]);  // the field pads it with blanks
    }
}

void DtmfPageModel::Save() {
    DTMFData& stored = cp_.RadioSet.DTMF;
    DTMFData dtmf = stored;
    WriteControls(dtmf);
    const DTMFData edited = dtmf;
    KeepUntouchedFields(dtmf, stored, untouched_);
    // A code goes with its length: written whole or kept whole.
    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) {
        KeepUntouchedRecord(CodeOf(dtmf, box), CodeOf(edited, box),
                            CodeOf(stored, box), CodeOf(untouched_, box));
    }
    if (dtmf == stored) return;
    stored = dtmf;
    UpdateSignalCodeRefs(cp_);
}
