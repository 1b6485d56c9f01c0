#include "core/band.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

int16_t BandCode = 0;
std::string BandText = "UHF{400 - 480 MHz}";
std::string ModelName = "VR70M";
std::string RadioVersion = "1.03";
std::string RadioHwVersion = "V100";

// The limits of the start-up band text, so they agree with it before start-up parses it.
std::array<double, 2> RxLowLimit = {400.0, 400.0};
std::array<double, 2> RxHighLimit = {480.0, 480.0};
std::array<double, 2> TxLowLimit = {400.0, 400.0};
std::array<double, 2> TxHighLimit = {480.0, 480.0};
std::array<std::string, 2> RxRangeText = {"400 - 480 MHz", "400 - 480 MHz"};
std::array<std::string, 2> TxRangeText = {"400 - 480 MHz", "400 - 480 MHz"};

namespace {

struct BandEntry {
    int code;
    const char* showText;
    const char* bandText;  // nullptr: the same as the shown text
};

constexpr BandEntry kBands[] = {
    {0, "UHF{400 - 480 MHz}", nullptr},
    {1, "UHF{430 - 440 MHz}", nullptr},
    {2, "UHF{440 - 480 MHz}", nullptr},
    {3, "UHF{446 - 447 MHz}", nullptr},
    {4, "UHF{400 - 520 MHz}", nullptr},
    {5, "UHF{450 - 520 MHz}", nullptr},
    {6, "UHF{400 - 470 MHz}", nullptr},
    {7, "UHF{420 - 450 MHz}", nullptr},
    {8, "UHF{403 - 470 MHz}", nullptr},
    {9, "UHF{466 - 467 MHz}", nullptr},
    {10, "UHF{400 - 440 MHz}", nullptr},
    {11, "UHF{450 - 470 MHz}", nullptr},
    {32, "VHF{136 - 174 MHz}", nullptr},
    {33, "VHF{144 - 146 MHz}", nullptr},
    {34, "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)", "VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
    {35, "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)", "VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}"},
    {36, "VHF{144 - 148 MHz}", nullptr},
    {64, "LHF{66 - 88 MHz}", nullptr},
    {96, "MHF{220 - 280 MHz}", nullptr},
    {97, "MHF{220 - 260 MHz}", nullptr},
    {98, "MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}", nullptr},
    {99, "MHF{245 - 246.9875 MHz}", nullptr},
    {100, "MHF{244 - 247 MHz}", nullptr},
};

const BandEntry* FindBand(int bandCode) {
    for (const auto& entry : kBands) {
        if (entry.code == bandCode) return &entry;
    }
    return nullptr;
}

struct SlotLimits {
    std::string rxText;
    std::string txText;
    double rxLow;
    double rxHigh;
    double txLow;
    double txHigh;
};

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Band texts always use "." whatever the user's locale, so the number is read with from_chars.
std::optional<double> ParseLimit(std::string_view text) {
    text = TrimBlanks(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

struct Range {
    double low;
    double high;
};

// "136 - 174 MHz": the low limit stands left of the first "-", the high one between it and "MHz".
std::optional<Range> ParseRangeText(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::size_t unit = text.find("MHz", dash + 1);
    if (unit == std::string_view::npos) return std::nullopt;
    const auto low = ParseLimit(text.substr(0, dash));
    const auto high = ParseLimit(text.substr(dash + 1, unit - dash - 1));
    if (!low || !high) return std::nullopt;
    return Range{*low, *high};
}

// The text between `open` and the next `close` after it; nullopt when either is missing.
std::optional<std::string_view> Between(std::string_view text, std::string_view open, char close) {
    const std::size_t start = text.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t inside = start + open.size();
    const std::size_t end = text.find(close, inside);
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(inside, end - inside);
}

std::optional<SlotLimits> ParseSlot(std::string_view text) {
    std::string_view rxText = text;
    std::string_view txText = text;
    if (text.find("Rx(") != std::string_view::npos) {
        const auto rx = Between(text, "Rx(", ')');
        const auto tx = Between(text, "Tx(", ')');
        if (!rx || !tx) return std::nullopt;
        rxText = *rx;
        txText = *tx;
    }
    const auto rx = ParseRangeText(rxText);
    const auto tx = ParseRangeText(txText);
    if (!rx || !tx) return std::nullopt;
    return SlotLimits{std::string(rxText), std::string(txText), rx->low, rx->high, tx->low, tx->high};
}

void StoreSlot(const SlotLimits& limits, int slot) {
    RxRangeText[slot] = limits.rxText;
    TxRangeText[slot] = limits.txText;
    RxLowLimit[slot] = limits.rxLow;
    RxHighLimit[slot] = limits.rxHigh;
    TxLowLimit[slot] = limits.txLow;
    TxHighLimit[slot] = limits.txHigh;
}

enum class BlockState { Absent, Found, Broken };

struct FamilyBlock {
    BlockState state = BlockState::Absent;
    std::string_view inside;
};

FamilyBlock FindFamilyBlock(std::string_view text, std::string_view opening) {
    if (text.find(opening) == std::string_view::npos) return {};
    const auto inside = Between(text, opening, '}');
    if (!inside) return {BlockState::Broken, {}};
    return {BlockState::Found, *inside};
}

}  // namespace

bool IsKnownBandCode(int bandCode) { return FindBand(bandCode) != nullptr; }

std::string GetBandShowText(int bandCode) {
    const BandEntry* entry = FindBand(bandCode);
    return entry ? entry->showText : "";
}

std::string GetBandText(int bandCode) {
    const BandEntry* entry = FindBand(bandCode);
    if (!entry) return "";
    return entry->bandText ? entry->bandText : entry->showText;
}

std::string GetModelKey(std::string_view model, int bandCode) {
    model = model.substr(0, model.find('\0'));
    const std::size_t last = model.find_last_not_of(' ');
    model = last == std::string_view::npos ? std::string_view{} : model.substr(0, last + 1);
    if (model != "VR70M") return std::string(model);
    static constexpr const char* kFamilies[] = {"UHF", "VHF", "LHF", "MHF"};
    const int family = bandCode / 32;
    if (family < 0 || family > 3) return "";
    return std::string(model) + kFamilies[family];
}

bool SetBandLimits() {
    const std::string_view text = BandText;
    const FamilyBlock uhf = FindFamilyBlock(text, "UHF{");
    if (uhf.state == BlockState::Broken) return false;
    // A later family takes slot 1 over from an earlier one.
    FamilyBlock other;
    for (const std::string_view opening : {"VHF{", "LHF{", "MHF{"}) {
        const FamilyBlock block = FindFamilyBlock(text, opening);
        if (block.state == BlockState::Broken) return false;
        if (block.state == BlockState::Found) other = block;
    }
    if (uhf.state == BlockState::Absent && other.state == BlockState::Absent) return false;
    // One family alone fills both slots.
    const std::string_view slot0 = uhf.state == BlockState::Found ? uhf.inside : other.inside;
    const std::string_view slot1 = other.state == BlockState::Found ? other.inside : uhf.inside;
    const auto limits0 = ParseSlot(slot0);
    const auto limits1 = ParseSlot(slot1);
    if (!limits0 || !limits1) return false;
    StoreSlot(*limits0, 0);
    StoreSlot(*limits1, 1);
    return true;
}

bool ParseBandRange(std::string_view text, int slot) {
    if (slot != 0 && slot != 1) return false;
    const auto limits = ParseSlot(text);
    if (!limits) return false;
    StoreSlot(*limits, slot);
    return true;
}

bool AdoptBand(int16_t code, std::string text) {
    const int16_t previousCode = BandCode;
    std::string previousText = std::move(BandText);
    BandCode = code;
    BandText = std::move(text);
    if (SetBandLimits()) return true;
    BandCode = previousCode;
    BandText = std::move(previousText);
    return false;
}
