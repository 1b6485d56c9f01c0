#include "signalling/five_tone/tone_standards.h"

#include <cstdlib>

#include "core/language.h"

const std::array<std::string_view, kNamedToneStandards> kToneStandardNames = {
    "ZVEI1", "ZVEI2", "ZVEI3",       "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT",  "EIA",
};

namespace {

struct NamedStandard {
    std::array<std::string_view, 16> tones;  // digits 0-9, A-F; "" no tone
    int period;
};

// In the order of kToneStandardNames.
constexpr std::array<NamedStandard, kNamedToneStandards> kStandards = {{
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885",
      "2600", "680"},
     70},
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970",
      "2600"},
     70},
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""},
     70},
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885",
      "2600", "680"},
     70},
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885",
      "2400", "680"},
     70},
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856",
      "2400", ""},
     70},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991",
      "2110", "1055"},
     100},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991",
      "2110", "1055"},
     70},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991",
      "2110", ""},
     100},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991",
      "2110", "2247"},
     40},
    {{"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "",
      "1062.9", ""},
     100},
    {{"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805",
      "2694"},
     70},
    {{"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "",
      "487.5", ""},
     40},
    {{"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0",
      "2100.0", "2200.0", "2300.0", "0.0"},
     70},
    {{"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0",
      "2433.0", "2010.0", "2292.0", "459.0", "1091.0"},
     33},
}};

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::optional<int> NamedToneStandard(std::string_view name) {
    for (int i = 0; i < kNamedToneStandards; ++i) {
        if (kToneStandardNames[static_cast<std::size_t>(i)] == name) return i;
    }
    return std::nullopt;
}

int DefaultTonePeriod(std::string_view name) {
    const auto number = NamedToneStandard(name);
    return number ? kStandards[static_cast<std::size_t>(*number)].period : kUserTonePeriod;
}

std::array<std::string, kToneStandardEntries> ToneStandardEntries() {
    std::array<std::string, kToneStandardEntries> entries;
    for (std::size_t i = 0; i < kToneStandardNames.size(); ++i) entries[i] = kToneStandardNames[i];
    entries[kUserToneStandard] = GetLanguageText(3102);
    return entries;
}

std::string UserToneText(int16_t tenths) {
    const int value = tenths;
    const int magnitude = std::abs(value);
    std::string text = value < 0 ? "-" : "";
    if (magnitude / 10 != 0) text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string ShowToneStandard(std::string_view name, const std::array<int16_t, 16>& userTones) {
    const auto number = NamedToneStandard(name);
    std::string text(name);
    text += kLineEnd;
    text += GetLanguageText(60085, "OPTION") + "(Hz)";
    text += kLineEnd;
    for (std::size_t digit = 0; digit < 16; ++digit) {
        text += kDigits[digit];
        text += ' ';
        if (number) {
            text += kStandards[static_cast<std::size_t>(*number)].tones[digit];
        } else {
            text += UserToneText(userTones[digit]);
        }
        text += kLineEnd;
    }
    const int period = number ? kStandards[static_cast<std::size_t>(*number)].period : kUserTonePeriod;
    text += GetLanguageText(60086, "OPTION") + "(ms) " + std::to_string(period);
    text += kLineEnd;
    text += GetLanguageText(60087, "OPTION") + " A";
    text += kLineEnd;
    text += GetLanguageText(60088, "OPTION") + " E";
    text += kLineEnd;
    return text;
}
