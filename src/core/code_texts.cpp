#include "core/code_texts.h"

#include <optional>
#include <vector>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/unicode.h"

namespace {

constexpr std::string_view kSelfIdToken = "SelfID";
constexpr std::string_view kRepeatTone = "E";

std::string LastDigits(std::string digits, int count) {
    if (count <= 0) return "";
    const auto wanted = static_cast<std::size_t>(count);
    if (digits.size() < wanted) return std::string(wanted - digits.size(), '0') + digits;
    return digits.substr(digits.size() - wanted);
}

std::string DigitsInBase(uint32_t value, uint32_t base) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string reversed;
    do {
        reversed += kDigits[value % base];
        value /= base;
    } while (value != 0);
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string Join(const std::vector<std::string_view>& characters) {
    std::string out;
    for (const auto c : characters) out += c;
    return out;
}

// The repeat-tone rule; `keepAsIs` says which 1-based positions bypass it.
template <class KeepAsIs>
std::string ApplyRepeatTone(std::string_view code, KeepAsIs keepAsIs) {
    const auto characters = SplitUtf8Characters(code);
    if (characters.empty()) return "";
    std::vector<std::string_view> result{characters[0]};
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const std::size_t position = i + 1;
        if (keepAsIs(position) || characters[i] != result.back()) {
            result.push_back(characters[i]);
        } else {
            result.push_back(kRepeatTone);
        }
    }
    return Join(result);
}

std::string ReplaceAscii(std::string_view text, char from1, char to1, char from2, char to2) {
    // ASCII bytes never occur inside a multi-byte UTF-8 character, so a byte-wise swap is safe.
    std::string out(text);
    for (auto& c : out) {
        if (c == from1) {
            c = to1;
        } else if (c == from2) {
            c = to2;
        }
    }
    return out;
}

}  // namespace

std::string HexText(int32_t value, int digits) {
    return LastDigits(DigitsInBase(static_cast<uint32_t>(value), 16), digits);
}

std::string OctText(int32_t value, int digits) {
    return LastDigits(DigitsInBase(static_cast<uint32_t>(value), 8), digits);
}

std::string HexByteText(uint8_t value) { return LastDigits(DigitsInBase(value, 16), 2); }

std::string BytesToHexText(std::span<const uint8_t> bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ' ';
        out += DigitsInBase(bytes[i], 16);
    }
    return out;
}

std::string LongToText(int32_t value) { return value < 0 ? "" : std::to_string(value); }

int32_t GetLongFromText(std::string_view text, int32_t fallback) {
    if (text.empty()) return fallback;
    const std::optional<double> number = ParseNumber(text);
    if (!number) return fallback;
    return RoundToInt32(*number).value_or(fallback);
}

std::string DtmfFromStore(std::string_view stored) { return ReplaceAscii(stored, 'E', '*', 'F', '#'); }

std::string DtmfToStore(std::string_view shown) { return ReplaceAscii(shown, '*', 'E', '#', 'F'); }

std::string Get5ToneWithE(std::string_view code) {
    const bool keepTail = code.starts_with("E1");
    return ApplyRepeatTone(code, [keepTail](std::size_t position) { return keepTail && position > 8; });
}

std::string Get5ToneSelfIDWithE(std::string_view code) {
    return ApplyRepeatTone(code, [](std::size_t position) { return position == 6 || position == 7; });
}

std::string Expand5ToneRepeat(std::string_view code, int count) {
    const auto characters = SplitUtf8Characters(code);
    if (characters.empty() || count <= 0) return "";
    std::vector<std::string_view> result{characters[0]};
    std::string_view remembered = characters[0];
    for (std::size_t i = 1; i < characters.size(); ++i) {
        if (characters[i] != kRepeatTone) remembered = characters[i];
        result.push_back(remembered);
    }
    const auto wanted = static_cast<std::size_t>(count);
    if (result.size() > wanted) result.erase(result.begin(), result.end() - static_cast<std::ptrdiff_t>(wanted));
    return Join(result);
}

bool IsSelfIDCode(std::string_view code, std::string_view ownId) {
    const auto ownLength = SplitUtf8Characters(ownId).size();
    if (ownId != kSelfIdToken && ownLength != 5) return false;
    const auto characters = SplitUtf8Characters(code);
    const auto length = characters.size();
    if (code.ends_with(kSelfIdToken) && (length == 12 || length == 11)) return true;
    if (length == 11) {
        const std::vector<std::string_view> tail(characters.end() - 5, characters.end());
        const std::string lastFive = Join(tail);
        return lastFive == ownId || lastFive == Get5ToneWithE(ownId);
    }
    if (length == 10) return Expand5ToneRepeat(code, 5) == ownId;
    return false;
}

std::string Get5ToneStoreCode(std::string_view code, std::string_view ownId) {
    return IsSelfIDCode(code, ownId) ? Get5ToneSelfIDWithE(code) : Get5ToneWithE(code);
}
