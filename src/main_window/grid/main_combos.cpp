#include "main_window/grid/main_combos.h"

#include <cstddef>

namespace {

constexpr std::string_view kZoneOffText = "Off";

// A stored field as a list control holds it: everything before the first NUL, blanks kept.
std::string AsControlText(const std::string& raw) { return raw.substr(0, raw.find('\0')); }

}  // namespace

const std::array<std::string_view, kCTCSSComboCount>& GetCTCSSComboTexts() {
    static constexpr std::array<std::string_view, kCTCSSComboCount> kTexts = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",   "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8",  "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",  "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",  "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1", "Define",
    };
    return kTexts;
}

std::vector<std::string> GetZoneComboTexts(const Codeplug& cp) {
    std::vector<std::string> texts(kZoneComboCount);
    for (std::size_t z = 0; z < cp.ZoneList.size() && z < texts.size(); ++z) {
        texts[z] = AsControlText(cp.ZoneList[z].ZoneName.raw());
    }
    texts[kZoneComboOff] = kZoneOffText;
    return texts;
}

std::string GetZoneComboText(const Codeplug& cp, int index) {
    if (index == kZoneComboOff) return std::string(kZoneOffText);
    if (index < 0 || index >= kZoneComboCount) index = 0;
    if (!cp.ZoneList.Contains(index)) return {};
    return AsControlText(cp.ZoneList[static_cast<std::size_t>(index)].ZoneName.raw());
}
