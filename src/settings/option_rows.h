#pragma once

// The option rows of the optional settings page: every radio-wide option that the page offers as a
// choice list, one table entry per row. An entry says where the row sits, which field of ModeSetting it
// edits, which items its list holds and how a value is shown and stored; option_row_engine.h runs it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/program_records.h"

inline constexpr int kOptionRowCount = 114;
inline constexpr int kOptionTabCount = 11;
// Tab of the two rows that lie below the tab strip, where the user never sees them.
inline constexpr int kOutsideTabs = -1;
// The report-ID boxes that the report-type rows fill: GPS, self-recording, status message.
inline constexpr int kReportIdBoxCount = 3;

// A field of ModeSetting as its field visitor names it; `index` picks an entry of an array field.
struct OptionField {
    enum class Width : uint8_t { Signed16, Unsigned8 };

    std::string_view name;
    Width width = Width::Signed16;
    int index = -1;  // -1 for a plain field
};

// One part of an item list. A list is a short run of parts, built in order.
struct ItemPart {
    enum class Kind : uint8_t {
        None,      // unused slot
        Key,       // language text `first`
        KeyRange,  // language texts `first` to `last`
        Text,      // `text` as it stands
        Numbers,   // first to last by step: prefix key text, the number, suffix key text, `text`
    };
    // How Numbers writes a number; the tenths forms read the number in tenths (5 gives "0.5").
    enum class Form : uint8_t { Whole, Tenths, ShortTenths };

    Kind kind = Kind::None;
    int32_t first = 0;
    int32_t last = 0;
    int32_t step = 1;
    int32_t prefixKey = 0;  // 0: none
    int32_t suffixKey = 0;  // 0: none
    std::string_view text;
    Form form = Form::Whole;
    int optionByte = -1;  // the part is listed only while this byte of the option block is set
};

// Where a row's list comes from: its parts, or one of the lists built from the codeplug or the edition.
enum class ItemSource : uint8_t {
    Parts,
    KeyFunctions,     // text 39006, then the key functions 1 to 37 (36 only with the GPS accessory)
    Language,         // the radio languages the edition offers
    DigitalChannels,  // text 39066, then the present channels whose type has bit 0 set
    Zones,            // the present zones
    RoamZones,        // the present roaming zones that have a name
};

struct ItemList {
    ItemSource source = ItemSource::Parts;
    std::array<ItemPart, 4> parts{};
};

// How a row shows a stored value and stores a choice. Every item carries the value it stores, so a
// value is shown by finding its item and a choice stores its item's value; texts are never compared.
enum class OptionRule : uint8_t {
    Position,    // item value = position + offset
    ItemNumber,  // item value = the channel's 1-based number, 0 for the first item
    Key,         // item value = the key function's code
    Language,    // item value = the language (0 English, 1 Chinese), whatever the edition lists
    WorkZone,    // item value = the zone's index
    RoamZone,    // item value = position; a value beyond the list selects nothing and is kept
    NoStore,     // shown by position; a choice writes nothing
};

enum class OptionVisibility : uint8_t { Shown, Never, WithOptionByte };

// What a row's store does beside writing its field.
enum class OptionEffect : uint8_t {
    None,
    ReportIdBox,  // report type: fills or frees report-ID box `effectTarget`
    Exclusive,    // on: row `effectTarget` goes back to its first item
};

struct OptionRow {
    int row = 0;
    int tab = 0;    // 0-10, or kOutsideTabs
    int order = 0;  // top to bottom within the tab, the left column before the right one
    OptionField field;
    ItemList items;
    OptionRule rule = OptionRule::Position;
    int offset = 0;  // Position: value of the first item
    OptionVisibility visibility = OptionVisibility::Shown;
    int optionByte = -1;  // WithOptionByte: the byte of the option block that shows the row
    OptionEffect effect = OptionEffect::None;
    int effectTarget = -1;
};

// Rows 0 to 113, row k at position k.
std::span<const OptionRow> OptionRows();
// nullptr outside 0 to 113.
const OptionRow* FindOptionRow(int row);

// Language text of row k's label (30120 + k) and of tab j's caption (30110 + j).
int32_t OptionRowLabelKey(int row);
int32_t OptionTabCaptionKey(int tab);

// Language text of a key function: code 0 the off text, codes 1 to 37 their own; 0 for any other code.
int32_t GetKeyFuncTextKey(int32_t code);

// Whether byte `index` of the option block is set; false for an index outside the block.
bool IsOptionByteSet(const OptionBlockData& options, int index);

// Whether the accessory options let the user see a row or open a tab. A hidden row or a switched-off
// tab still takes part in the show step and reaches the record at OK.
bool IsOptionRowShown(int row, const OptionBlockData& options);
bool IsOptionTabOn(int tab, const OptionBlockData& options);
