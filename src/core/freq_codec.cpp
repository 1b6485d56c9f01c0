#include "core/freq_codec.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/band.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/ui_host.h"

namespace {

constexpr double kUnitsPerMhz = 100000.0;  // 10 Hz units
constexpr uint32_t kMaxBcd8 = 99999999;

// The 10 Hz units of a frequency, when they fit an int64; halves go to the even neighbour, as every
// stored frequency is rounded.
std::optional<int64_t> FreqUnits(double mhz) {
    const double units = RoundHalfEven(mhz * kUnitsPerMhz);
    if (!std::isfinite(units) || std::fabs(units) >= 9.0e18) return std::nullopt;
    return static_cast<int64_t>(units);
}

void Erase(std::span<uint8_t, 4> field) {
    for (auto& byte : field) byte = 0xFF;
}

}  // namespace

std::string FreqToDigits(double mhz) {
    const auto units = FreqUnits(mhz);
    if (!units) return "";
    return FormatZeroPadded(*units, 8);
}

std::string FormatFreq(double mhz) { return FormatFixed(mhz, kFreqDecimals); }

double GetTxFreq(double rxMhz, int16_t dup, double offsetMhz) {
    switch (dup) {
        case 1:
            return rxMhz + offsetMhz;
        case 2:
            return rxMhz - offsetMhz;
        default:
            return rxMhz;
    }
}

std::string GetTxFreqText(double rxMhz, int16_t dup, double offsetMhz) {
    return FormatFreq(GetTxFreq(rxMhz, dup, offsetMhz));
}

bool PutBcd8(std::span<uint8_t, 4> field, uint32_t value) {
    if (value > kMaxBcd8) {
        Erase(field);
        return false;
    }
    // The last two digits go to the last byte.
    for (std::size_t i = field.size(); i-- > 0;) {
        const uint32_t low = value % 10;
        const uint32_t high = value / 10 % 10;
        field[i] = static_cast<uint8_t>(high << 4 | low);
        value /= 100;
    }
    return true;
}

std::optional<uint32_t> GetBcd8(std::span<const uint8_t, 4> field) {
    uint32_t value = 0;
    for (const uint8_t byte : field) {
        const uint8_t high = byte >> 4;
        const uint8_t low = byte & 0x0F;
        if (high > 9 || low > 9) return std::nullopt;
        value = value * 100 + high * 10u + low;
    }
    return value;
}

bool PutFreqBcd(std::span<uint8_t, 4> field, double mhz) {
    const auto units = FreqUnits(mhz);
    if (!units || *units < 0 || *units > kMaxBcd8) {
        Erase(field);
        return false;
    }
    return PutBcd8(field, static_cast<uint32_t>(*units));
}

std::optional<double> GetFreqBcd(std::span<const uint8_t, 4> field) {
    const auto units = GetBcd8(field);
    if (!units) return std::nullopt;
    return *units / kUnitsPerMhz;
}

bool IsInRange(double low, double high, double value) { return low <= value && value <= high; }

double SnapFreq(double mhz) {
    const auto units = FreqUnits(mhz);
    if (!units) return mhz;
    const int64_t rest = (*units % 5 + 5) % 5;  // 10 Hz steps past the last 50 Hz step
    if (rest == 0) return mhz;
    if (rest <= 2) return mhz - rest / kUnitsPerMhz;
    return mhz + (5 - rest) / kUnitsPerMhz;
}

double NearestValue(std::span<const double> values, double value) {
    if (values.empty()) return value;
    double best = 999.0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double distance = std::fabs(values[i] - value);
        if (distance < best) {
            best = distance;
            chosen = i;
        }
    }
    return values[chosen];
}

bool IsFreqInBand(double mhz) {
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (IsInRange(RxLowLimit[slot], RxHighLimit[slot], mhz)) return true;
    }
    return false;
}

double CheckFreqInBand(double mhz, double defaultValue, bool warn) {
    if (IsFreqInBand(mhz)) return SnapFreq(mhz);
    if (warn) Ui().ShowMessage(GetLanguageText(2001, "OTHER"), MsgButtons::Ok, MsgIcon::Exclamation);
    // A stored value that is no number (a file may hold any bytes) is no frequency to go back to.
    if (defaultValue != 0.0 && std::isfinite(defaultValue)) return defaultValue;
    const std::array<double, 4> edges = {RxLowLimit[0], RxHighLimit[0], RxLowLimit[1], RxHighLimit[1]};
    return NearestValue(edges, mhz);
}

std::string FormatFreqText(std::string_view text, double defaultValue, bool warn) {
    const auto value = ParseNumber(text);
    if (!value) return FormatFreq(defaultValue);
    return FormatFreq(CheckFreqInBand(*value, defaultValue, warn));
}
