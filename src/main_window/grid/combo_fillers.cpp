#include "main_window/grid/combo_fillers.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "core/language.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "core/repeated_names.h"

namespace {

constexpr int32_t kNoneKey = 20089;

// The names `wanted` gives for the present records, in list order; a name that repeats gets the
// record's 1-based number after it.
template <class List, class Wanted>
void AddNames(const List& list, std::vector<ComboItem>& items, Wanted wanted) {
    const std::size_t first = items.size();
    std::vector<std::size_t> numbers;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const auto& record = list[position];
        if (!IsPresent(record)) continue;
        if (auto name = wanted(record)) {
            items.push_back({std::move(*name), 0});
            numbers.push_back(position + 1);
        }
    }
    MarkRepeatedNames(items, first, [&](std::size_t i) { return std::to_string(numbers[i]); });
}

}  // namespace

std::vector<ComboItem> ShowChannelCombo(const Codeplug& cp, int typeBit, std::string_view firstText) {
    std::vector<ComboItem> items;
    if (typeBit != 0 && typeBit != 1) {
        if (!firstText.empty()) items.push_back({std::string(firstText), 0});
        return items;
    }
    return FillChannelCombo(cp, typeBit, firstText);
}

std::vector<ComboItem> ShowZoneCombo(const Codeplug& cp) {
    std::vector<ComboItem> items;
    AddNames(cp.ZoneList, items, [](const ZoneData& r) { return std::optional(r.ZoneName.text()); });
    return items;
}

std::vector<ComboItem> ShowPersonCombo(const Codeplug& cp) {
    std::vector<ComboItem> items;
    AddNames(cp.RadioIdList, items, [](const SelfCodeData& r) { return std::optional(r.Name.text()); });
    return items;
}

std::vector<ComboItem> ShowScanListCombo(const Codeplug& cp) {
    std::vector<ComboItem> items{{GetLanguageText(kNoneKey), 0}};
    AddNames(cp.ScanLists, items, [](const Scan& r) { return std::optional(r.name.text()); });
    return items;
}

std::vector<ComboItem> ShowGCallCombo(const Codeplug& cp) {
    std::vector<ComboItem> items{{GetLanguageText(kNoneKey), 0}};
    AddNames(cp.GroupCallList, items,
             [](const GCall& r) { return r.G_Count > 0 ? std::optional(r.G_Name.text()) : std::nullopt; });
    return items;
}

std::vector<ComboItem> ShowRoamZoneCombo(const Codeplug& cp, std::string_view firstText) {
    std::vector<ComboItem> items;
    if (!firstText.empty()) items.push_back({std::string(firstText), 0});
    AddNames(cp.RoamingZoneList, items, [](const RomaZone& r) {
        std::string name = r.Name.text();
        return name.empty() ? std::nullopt : std::optional(std::move(name));
    });
    return items;
}

std::vector<ComboItem> ShowDTMFCodeCombo(const Codeplug& cp) {
    std::vector<ComboItem> items;
    AddDTMFCodeItems(cp, items);
    return items;
}

std::vector<ComboItem> Show2ToneCodeCombo(const Codeplug& cp) {
    std::vector<ComboItem> items;
    Add2ToneCodeItems(cp, items);
    return items;
}

std::vector<ComboItem> Show5ToneCodeCombo(const Codeplug& cp) {
    std::vector<ComboItem> items;
    Add5ToneCodeItems(cp, items);
    return items;
}

void AddDTMFCodeItems(const Codeplug& cp, std::vector<ComboItem>& items) {
    const auto& codes = cp.RadioSet.DTMF.DTMFCodes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].Length > 0) items.push_back({std::to_string(i + 1), 0});
    }
}

void Add2ToneCodeItems(const Codeplug& cp, std::vector<ComboItem>& items) {
    const auto& entries = cp.RadioSet.Tone2.EncodeList;
    for (int number = entries.kFirst; number <= entries.kLast; ++number) {
        if (IsPresent(entries[number])) items.push_back({std::to_string(number), 0});
    }
}

void Add5ToneCodeItems(const Codeplug& cp, std::vector<ComboItem>& items) {
    const auto& codes = cp.RadioSet.Tone5.Codes;
    for (int number = codes.kFirst; number <= codes.kLast; ++number) {
        if (IsPresent(codes[number])) items.push_back({std::to_string(number), 0});
    }
}
