#include "settings/option_row_engine.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "core/language.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/stored_value_item.h"
#include "main_window/grid/combo_fillers.h"
#include "settings/option_fields.h"

namespace {

constexpr int32_t kNoChannelText = 39066;
constexpr int32_t kEnglishText = 39018;
constexpr int32_t kChineseText = 39019;
constexpr int kKeyFunctionCount = 38;  // codes 0 to 37
constexpr int32_t kGpsKeyFunction = 36;
// A report-ID box of a report to all radios holds the all-call ID; taking another type back frees it.
constexpr std::string_view kAllCallId = "16777215";
constexpr std::string_view kFirstId = "1";
constexpr int kAllCallPosition = 2;  // the report types: private, group, all

// The language texts of one fill, each key read once: the lists repeat a few keys hundreds of times.
class Texts {
  public:
    const std::string& operator()(int32_t key) {
        auto [found, added] = texts_.try_emplace(key);
        if (added) found->second = GetLanguageText(key);
        return found->second;
    }

  private:
    std::map<int32_t, std::string> texts_;
};

// A number in the part's form, always in the C locale's digits and point.
std::string NumberText(int32_t number, ItemPart::Form form) {
    if (form == ItemPart::Form::Whole) return std::to_string(number);
    const std::string whole = std::to_string(number / 10);
    const int32_t tenth = number % 10;
    if (form == ItemPart::Form::ShortTenths && tenth == 0) return whole;
    return whole + "." + std::to_string(tenth);
}

void AddPart(const ItemPart& part, const OptionBlockData& options, Texts& text, std::vector<ComboItem>& items) {
    if (part.optionByte >= 0 && !IsOptionByteSet(options, part.optionByte)) return;
    switch (part.kind) {
        case ItemPart::Kind::None:
            return;
        case ItemPart::Kind::Key:
            items.push_back({text(part.first), 0});
            return;
        case ItemPart::Kind::KeyRange:
            for (int32_t key = part.first; key <= part.last; ++key) items.push_back({text(key), 0});
            return;
        case ItemPart::Kind::Text:
            items.push_back({std::string(part.text), 0});
            return;
        case ItemPart::Kind::Numbers: {
            const std::string prefix = part.prefixKey != 0 ? text(part.prefixKey) : std::string();
            std::string suffix = part.suffixKey != 0 ? text(part.suffixKey) : std::string();
            suffix += part.text;
            for (int32_t n = part.first; n <= part.last; n += part.step) {
                items.push_back({prefix + NumberText(n, part.form) + suffix, 0});
            }
            return;
        }
    }
}

// Text 39006 for code 0, then the key functions in code order, each valued with its code. The GPS
// function is left out without the GPS accessory.
std::vector<ComboItem> KeyFunctionItems(const OptionBlockData& options, Texts& text) {
    const bool gps = IsOptionByteSet(options, static_cast<int>(OptionBlockData::kGps));
    std::vector<ComboItem> items;
    for (int32_t code = 0; code < kKeyFunctionCount; ++code) {
        if (code == kGpsKeyFunction && !gps) continue;
        items.push_back({text(GetKeyFuncTextKey(code)), code});
    }
    return items;
}

// The languages the edition offers, valued 0 English and 1 Chinese: the default edition offers Chinese
// alone, the Traditional Chinese edition both, the English edition English alone.
std::vector<ComboItem> LanguageItems(const OptionRowContext& context, Texts& text) {
    if (context.freeLanguage) return {{text(kChineseText), 1}};
    if (context.editionName == kTChinaEdition) {
        return {{text(kEnglishText), 0}, {text(kChineseText), 1}};
    }
    return {{text(kEnglishText), 0}};
}

// The none item is put first here rather than by the filler, which leaves it out when its text is
// missing: without it a stored "no channel" would turn into the first channel.
std::vector<ComboItem> DigitalChannelItems(const Codeplug& cp, Texts& text) {
    std::vector<ComboItem> items{{text(kNoChannelText), 0}};
    for (auto& item : ShowChannelCombo(cp, 1, "")) items.push_back(std::move(item));
    return items;
}

// The present zones, each valued with its index, so that two zones of one name stay apart.
std::vector<ComboItem> ZoneItems(const Codeplug& cp) {
    std::vector<ComboItem> items = ShowZoneCombo(cp);
    std::size_t next = 0;
    for (std::size_t index = 0; index < cp.ZoneList.size() && next < items.size(); ++index) {
        if (IsPresent(cp.ZoneList[index])) items[next++].data = static_cast<int32_t>(index);
    }
    return items;
}

void ValueByPosition(std::vector<ComboItem>& items, int offset) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        items[position].data = static_cast<int32_t>(position) + offset;
    }
}

// The text of an item that stands for a stored value the list does not offer: a language by its name
// (an edition may offer fewer languages than the radio holds), anything else as its number.
std::string OwnItemText(const OptionRow& row, int32_t value) {
    if (row.rule == OptionRule::Language && (value == 0 || value == 1)) {
        return GetLanguageText(value == 0 ? kEnglishText : kChineseText);
    }
    return {};
}

void StoreSelection(OptionRowsState& state, ModeSetting& option, int row, int position);

// Selects position in row and runs the row's store rule.
void Select(OptionRowsState& state, ModeSetting& option, int row, int position) {
    state.selected[static_cast<std::size_t>(row)] = position;
    StoreSelection(state, option, row, position);
}

void ApplyEffect(OptionRowsState& state, ModeSetting& option, const OptionRow& r, int position, int32_t value) {
    switch (r.effect) {
        case OptionEffect::None:
            return;
        case OptionEffect::ReportIdBox: {
            ReportIdBox& box = state.reportIds[static_cast<std::size_t>(r.effectTarget)];
            if (position == kAllCallPosition) {
                box.text = kAllCallId;
                box.locked = true;
            } else {
                if (box.text == kAllCallId) box.text = kFirstId;
                box.locked = false;
            }
            return;
        }
        case OptionEffect::Exclusive:
            if (value == 1 && !state.items[static_cast<std::size_t>(r.effectTarget)].empty()) {
                Select(state, option, r.effectTarget, 0);
            }
            return;
    }
}

void StoreSelection(OptionRowsState& state, ModeSetting& option, int row, int position) {
    const OptionRow& r = OptionRows()[static_cast<std::size_t>(row)];
    const int32_t value = state.items[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)].data;
    if (r.rule != OptionRule::NoStore) WriteOptionField(option, r.field, value);
    ApplyEffect(state, option, r, position, value);
}

std::vector<ComboItem> FillRowItems(const OptionRow& row, const OptionRowContext& context, Texts& text) {
    std::vector<ComboItem> items;
    switch (row.items.source) {
        case ItemSource::Parts:
            for (const ItemPart& part : row.items.parts) AddPart(part, context.options, text, items);
            break;
        case ItemSource::KeyFunctions:
            items = KeyFunctionItems(context.options, text);
            break;
        case ItemSource::Language:
            items = LanguageItems(context, text);
            break;
        case ItemSource::DigitalChannels:
            items = DigitalChannelItems(context.codeplug, text);
            break;
        case ItemSource::Zones:
            items = ZoneItems(context.codeplug);
            break;
        case ItemSource::RoamZones:
            items = ShowRoamZoneCombo(context.codeplug, "");
            break;
    }
    // Lists that carry no value of their own store their position.
    if (row.rule == OptionRule::Position || row.rule == OptionRule::RoamZone || row.rule == OptionRule::NoStore) {
        ValueByPosition(items, row.offset);
    }
    return items;
}

}  // namespace

OptionRowContext CurrentOptionRowContext(const Codeplug& cp) {
    return OptionRowContext{OptionBlock, FreeLanguage, EditionName, cp};
}

std::vector<ComboItem> FillOptionRowItems(const OptionRow& row, const OptionRowContext& context) {
    Texts text;
    return FillRowItems(row, context, text);
}

OptionRowsState FillOptionRows(const OptionRowContext& context) {
    OptionRowsState state;
    Texts text;
    // The lists with every accessory fitted: a value only they hold is one the accessory rule corrects.
    OptionBlockData fitted = context.options;
    fitted.Bytes.fill(1);
    const OptionRowContext withAccessories{fitted, context.freeLanguage, context.editionName, context.codeplug};
    for (const OptionRow& row : OptionRows()) {
        const auto at = static_cast<std::size_t>(row.row);
        state.items[at] = FillRowItems(row, context, text);
        for (const ComboItem& item : FillRowItems(row, withAccessories, text)) {
            if (PositionOfValue(state.items[at], item.data) < 0) state.accessoryValues[at].push_back(item.data);
        }
    }
    return state;
}

void ShowOptionRows(OptionRowsState& state, ModeSetting& option) {
    for (const OptionRow& row : OptionRows()) {
        const auto at = static_cast<std::size_t>(row.row);
        auto& items = state.items[at];
        if (items.empty()) continue;
        const int32_t value = ReadOptionField(option, row.field);
        if (row.rule == OptionRule::RoamZone) {
            // The field is a position in the list; one beyond it is kept as it is.
            if (value < 0 || static_cast<std::size_t>(value) >= items.size()) continue;
            state.selected[at] = value;
            continue;
        }
        const auto& accessoryOnly = state.accessoryValues[at];
        if (PositionOfValue(items, value) < 0 &&
            std::find(accessoryOnly.begin(), accessoryOnly.end(), value) != accessoryOnly.end()) {
            // A choice of a missing accessory goes back to the first item, as stored from now on.
            Select(state, option, row.row, 0);
            continue;
        }
        // Any other value the list lacks is shown and kept as it is, in an item of its own.
        const int position = ShowStoredValue(items, value, OwnItemText(row, value));
        // The stored value is shown as it stands: a pair of exclusive rows both on stays so until
        // the user chooses in one of them.
        state.selected[at] = position;
        if (row.effect == OptionEffect::ReportIdBox) ApplyEffect(state, option, row, position, value);
    }
}

bool StoreOptionRow(OptionRowsState& state, ModeSetting& option, int row, int position) {
    if (FindOptionRow(row) == nullptr) return false;
    const auto& items = state.items[static_cast<std::size_t>(row)];
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return false;
    Select(state, option, row, position);
    return true;
}
