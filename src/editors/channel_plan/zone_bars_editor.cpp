#include "editors/channel_plan/zone_bars_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/number_format.h"
#include "core/number_text.h"
#include "main_window/grid/main_combos.h"

namespace {

constexpr long long kHundredthsPerDegree = 6000;  // 60 minutes of 100 hundredths
constexpr long long kDecimalUnits = 100000;       // "#0.00000": 1e-5 degree
constexpr int kLargestMinutes = 32767;            // what a 16-bit minutes field holds

// "#00.00": at least two whole digits, two decimals.
std::string FormatMinutes(long long hundredths) {
    const long long magnitude = std::llabs(hundredths);
    char text[48];
    std::snprintf(text, sizeof text, "%s%02lld.%02lld", hundredths < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

std::size_t DegreePart(ZoneBarsEditor::Axis axis) {
    return axis == ZoneBarsEditor::Latitude ? GpsZoneRec::LatiDegree : GpsZoneRec::LongtiDegree;
}

bool HasName(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

}  // namespace

ZoneBarsEditor::ZoneBarsEditor(Codeplug& cp) : WorkingCopyModel(cp, ListKind::GpsZone, &Codeplug::GpsZoneList) {}

void ZoneBarsEditor::LoadCopy() {
    onOff = edit.OnOff <= 1 ? edit.OnOff : 0;

    const std::vector<std::string> zoneTexts = GetZoneComboTexts(Data());
    zoneChoices.clear();
    for (std::size_t z = 0; z < kZoneCapacity; ++z) {
        if (HasName(zoneTexts[z])) zoneChoices.push_back({zoneTexts[z], static_cast<int32_t>(z)});
    }
    zoneChoices.push_back({zoneTexts[kZoneComboOff], kZoneComboOff});
    const auto found = std::find_if(zoneChoices.begin(), zoneChoices.end(),
                                    [&](const ComboItem& item) { return item.data == edit.Zone; });
    zoneChoice = found == zoneChoices.end() ? -1 : static_cast<int>(found - zoneChoices.begin());

    for (const Axis axis : {Latitude, Longitude}) {
        Coordinate& c = coordinates[axis];
        const std::size_t part = DegreePart(axis);
        const int16_t degree = edit.Coord[part];
        const int16_t kind = edit.Coord[part + 3];
        // A stored value outside its list shows the list's first entry.
        c.degree = degree >= 0 && degree <= MaxDegree(axis) ? degree : 0;
        c.kind = kind == 0 || kind == 1 ? kind : 0;
        const long long hundredths = edit.Coord[part + 1] * 100LL + edit.Coord[part + 2];
        c.minutesText = FormatMinutes(hundredths);
        c.decimalText = FormatFixed(degree + static_cast<double>(hundredths) / kHundredthsPerDegree, 5);
    }
    distanceText = std::to_string(edit.Distance);
}

void ZoneBarsEditor::LoadRecord() {
    edit = Stored();
    const bool corrected = CorrectCopy();
    LoadCopy();
    if (corrected) LeaveTab(tab);
}

void ZoneBarsEditor::DecimalToDegrees(Axis axis) {
    Coordinate& c = coordinates[axis];
    const double value = std::clamp(ParseNumber(c.decimalText).value_or(0), 0.0, double(MaxDegree(axis)));
    const long long units = std::llround(value * kDecimalUnits);
    long long whole = units / kDecimalUnits;
    // Minutes rounded to whole hundredths; 60.00 carries into the next degree.
    long long hundredths = ((units % kDecimalUnits) * kHundredthsPerDegree + kDecimalUnits / 2) / kDecimalUnits;
    if (hundredths >= kHundredthsPerDegree) {
        ++whole;
        hundredths = 0;
    }
    c.degree = whole <= MaxDegree(axis) ? static_cast<int>(whole) : 0;
    c.minutesText = FormatMinutes(hundredths);
}

void ZoneBarsEditor::DegreesToDecimal(Axis axis) {
    Coordinate& c = coordinates[axis];
    const double minutes = ParseNumber(c.minutesText).value_or(0);
    c.decimalText = FormatFixed(c.degree + minutes / 60.0, 5);
}

// The box then shows the position the degrees and minutes hold, which is what the commit stores: a
// typed 0.00006 degrees is less than half a hundredth of a minute and shows 0.00000.
void ZoneBarsEditor::LeaveDecimalBox(Axis axis) {
    DecimalToDegrees(axis);
    DegreesToDecimal(axis);
}

void ZoneBarsEditor::LeaveMinutesBox(Axis axis) {
    Coordinate& c = coordinates[axis];
    long long hundredths = 0;
    if (c.degree != MaxDegree(axis)) {
        const double minutes = std::max(ParseNumber(c.minutesText).value_or(0), 0.0);
        hundredths = minutes >= 60 ? kHundredthsPerDegree - 1 : std::llround(minutes * 100);
        hundredths = std::min(hundredths, kHundredthsPerDegree - 1);
    }
    c.minutesText = FormatMinutes(hundredths);
    DegreesToDecimal(axis);
}

void ZoneBarsEditor::LeaveDistanceBox() {
    const auto typed = ParseNumber(distanceText);
    const double distance = typed ? *typed : static_cast<double>(edit.Distance);
    distanceText = std::to_string(std::llround(std::clamp(distance, double(kMinDistance), double(kMaxDistance))));
}

void ZoneBarsEditor::LeaveTab(int leftTab) {
    for (const Axis axis : {Latitude, Longitude}) {
        if (leftTab == kDecimalTab) {
            LeaveDecimalBox(axis);
        } else {
            LeaveMinutesBox(axis);
        }
    }
}

void ZoneBarsEditor::ChangeTab(int newTab) {
    if (newTab == tab) return;
    LeaveTab(tab);
    tab = newTab;
}

// Previous and Next store the position too, so they run the shown tab's rules as OK does: otherwise a
// degree of 90 (180) with minutes still in their box would be stored past the pole (the date line).
void ZoneBarsEditor::ApplyLeaveRules() { LeaveTab(tab); }

void ZoneBarsEditor::TakeControls() {
    edit.OnOff = static_cast<uint8_t>(std::clamp(onOff, 0, 1));
    if (zoneChoice >= 0 && zoneChoice < static_cast<int>(zoneChoices.size())) {
        edit.Zone = static_cast<uint8_t>(zoneChoices[static_cast<std::size_t>(zoneChoice)].data);
    }
    for (const Axis axis : {Latitude, Longitude}) {
        const Coordinate& c = coordinates[axis];
        const std::size_t part = DegreePart(axis);
        edit.Coord[part] = static_cast<int16_t>(std::clamp(c.degree, 0, MaxDegree(axis)));
        edit.Coord[part + 3] = static_cast<int16_t>(std::clamp(c.kind, 0, 1));
        if (const auto minutes = ParseNumber(c.minutesText)) {
            // Whole minutes and hundredths, the hundredths rounded half to even.
            const auto hundredths =
                static_cast<long long>(RoundHalfEven(std::clamp(*minutes, 0.0, double(kLargestMinutes)) * 100));
            edit.Coord[part + 1] = static_cast<int16_t>(hundredths / 100);
            edit.Coord[part + 2] = static_cast<int16_t>(hundredths % 100);
        }
    }
    if (const auto distance = ParseNumber(distanceText)) {
        edit.Distance = RoundToInt32(std::clamp(*distance, -2147483648.0, 2147483647.0)).value_or(edit.Distance);
    }
}
