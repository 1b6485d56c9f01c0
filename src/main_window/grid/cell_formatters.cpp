#include "main_window/grid/cell_formatters.h"

#include <algorithm>
#include <cmath>

#include "core/code_texts.h"
#include "core/fixed_text.h"
#include "core/language.h"
#include "core/number_format.h"
#include "main_window/grid/main_combos.h"

namespace {

constexpr int32_t kToneOffKey = 10050;
constexpr int32_t kSignalKeyBase = 10063;
constexpr int32_t kSlotKeyBase = 11910;
constexpr int32_t kAnyColourCodeKey = 11912;
constexpr int kMaxColourCode = 15;
constexpr int kMaxSlotChoice = 2;
constexpr int kDcsCodeSpan = 512;  // bits 0-8 the code, bit 9 up the inverted flag
constexpr std::size_t kHexDumpLine = 16;

}  // namespace

std::string GetTxFreqVar(const ChannelData& channel) {
    if (channel.Dup < 0 || channel.Dup > 2) return FormatFreq(0);
    return GetTxFreqText(channel.RX_Fre, channel.Dup, channel.Offset_Fre);
}

std::string GetToneText(int16_t type, int16_t ctcssIndex, int16_t dcsWord, int16_t userTone) {
    switch (type) {
        case 0:
            return GetLanguageText(kToneOffKey);
        case 1:
            // An index from a record may be anything; a negative one names no tone.
            if (ctcssIndex < 0) return {};
            if (ctcssIndex < kDefineToneEntry) return std::string(GetCTCSSComboTexts()[ctcssIndex]);
            return FormatFixed(userTone / 10.0, 1);
        case 2: {
            const int code = dcsWord % kDcsCodeSpan;
            return "D" + OctText(code, 3) + (dcsWord / kDcsCodeSpan > 0 ? "I" : "N");
        }
        default:
            return {};
    }
}

std::string GetSignalCodeText(int16_t type, int16_t dtmfIndex, int16_t twoToneIndex, int16_t fiveToneIndex) {
    int index = 0;
    switch (type) {
        case 1:
            index = dtmfIndex;
            break;
        case 2:
            index = twoToneIndex;
            break;
        case 3:
            index = fiveToneIndex;
            break;
        default:
            return {};
    }
    return GetLanguageText(kSignalKeyBase + type) + " " + std::to_string(index + 1);
}

std::string FormatDateTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
    return FormatZeroPadded(year, 4) + "-" + FormatZeroPadded(month, 2) + "-" + FormatZeroPadded(day, 2) + " " +
           FormatZeroPadded(hour, 2) + ":" + FormatZeroPadded(minute, 2) + ":" + FormatZeroPadded(second, 2);
}

std::string FormatSeconds(int32_t seconds) {
    // Whole-number division truncates, so a negative duration shows each part negative.
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds / 60) % 60;
    const int64_t rest = seconds % 60;
    return FormatZeroPadded(hours, 2) + ":" + FormatZeroPadded(minutes, 2) + ":" + FormatZeroPadded(rest, 2);
}

std::string GetSmsShowText(std::string_view message) {
    const std::string text = CutNullStr(message);
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            shown += '|';
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

std::string GetCCText(int colourCode) {
    if (colourCode <= kMaxColourCode) return std::to_string(colourCode);
    return GetLanguageText(kAnyColourCodeKey);
}

std::string GetSlotText(int slot) { return GetLanguageText(kSlotKeyBase + std::clamp(slot, 0, kMaxSlotChoice)); }

std::string FormatOffsetFreq(double mhz) {
    // The negated test also refuses a value that is not a number.
    if (!(mhz >= 0.001)) return {};
    if (mhz < 1) return FormatFixed(mhz * 1000, 2) + " KHz";
    const std::string text = FormatFixed(mhz, 5);
    return text.empty() ? text : text + " MHz";
}

std::string GetHexDumpText(std::span<const uint8_t> bytes, double blocks) {
    const double wanted = std::floor(blocks * static_cast<double>(kHexDumpLine));
    std::size_t count = 0;
    if (wanted > 0)
        count = wanted >= static_cast<double>(bytes.size()) ? bytes.size() : static_cast<std::size_t>(wanted);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += HexByteText(bytes[i]);
        if (i % kHexDumpLine == kHexDumpLine - 1) text += "\r\n";
    }
    return text;
}
