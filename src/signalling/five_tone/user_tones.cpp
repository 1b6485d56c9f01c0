#include "signalling/five_tone/user_tones.h"

#include <cstdint>
#include <limits>

#include "signalling/five_tone/tone_standards.h"

namespace {

constexpr int32_t kLowestTone = 2885;    // 288.5 Hz
constexpr int32_t kHighestTone = 31060;  // 3106.0 Hz

// A number of the boxes in whole tenths, truncated toward zero, with what follows the tenths.
struct Tenths {
    bool negative = false;
    int64_t whole = 0;    // |value| * 10 truncated
    int rest = 0;         // the hundredths digit
    bool beyond = false;  // a digit after the hundredths that is not 0
};

// Digits with at most one point, at least one digit, an optional leading minus (a loaded value can
// be negative). Digits beyond the range of a tone make the value saturate.
std::optional<Tenths> ParseTenths(std::string_view text) {
    Tenths value;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        value.negative = true;
        i = 1;
    }
    bool point = false;
    bool digit = false;
    int decimals = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digit = true;
        const int d = c - '0';
        if (!point) {
            if (value.whole < std::numeric_limits<int32_t>::max()) value.whole = value.whole * 10 + d * 10;
        } else if (decimals == 0) {
            value.whole += d;
            ++decimals;
        } else if (decimals == 1) {
            value.rest = d;
            ++decimals;
        } else if (d != 0) {
            value.beyond = true;
        }
    }
    if (!digit) return std::nullopt;
    return value;
}

int64_t Signed(const Tenths& value, int64_t magnitude) { return value.negative ? -magnitude : magnitude; }

}  // namespace

std::string UserToneLeaveRule(std::string_view text) {
    const auto value = ParseTenths(text);
    if (!value) return "288.5";
    const int64_t tenths = Signed(*value, value->whole);
    const bool fraction = value->rest != 0 || value->beyond;
    // Truncated tenths below 2885 are below 288.5 whatever follows them.
    if (tenths < kLowestTone) return "288.5";
    if (tenths > kHighestTone || (tenths == kHighestTone && fraction)) return "3106.0";
    return std::string(text);
}

std::optional<int16_t> UserToneValue(std::string_view text) {
    const auto value = ParseTenths(text);
    if (!value) return std::nullopt;
    int64_t magnitude = value->whole;
    const bool up = value->rest > 5 || (value->rest == 5 && (value->beyond || magnitude % 2 != 0));
    if (up) ++magnitude;
    const int64_t tenths = Signed(*value, magnitude);
    if (tenths > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (tenths < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(tenths);
}

UserToneForm::UserToneForm(const Tone5Data& edit) {
    for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = UserToneText(edit.DefineTone[i]);
}

void UserToneForm::SetText(int box, std::string text) {
    if (box < 0 || box >= kUserToneBoxes) return;
    texts_[static_cast<std::size_t>(box)] = std::move(text);
}

void UserToneForm::Leave(int box) {
    if (box < 0 || box >= kUserToneBoxes) return;
    auto& text = texts_[static_cast<std::size_t>(box)];
    text = UserToneLeaveRule(text);
}

void UserToneForm::Ok(std::optional<int> focusedBox, Tone5Data& edit) {
    if (focusedBox) Leave(*focusedBox);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (const auto value = UserToneValue(texts_[i])) edit.DefineTone[i] = *value;
    }
}
