#pragma once

// Runs the option rows of option_rows.h: fills their lists, shows a ModeSetting in them and stores a
// choice into it. The optional settings page draws what this holds and forwards the user's choices.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"
#include "core/program_records.h"
#include "settings/option_rows.h"

// What the lists are built from. The page passes the program's globals (CurrentOptionRowContext).
struct OptionRowContext {
    const OptionBlockData& options;
    bool freeLanguage = false;     // the default edition
    std::string_view editionName;  // the first item of "CountryData.ini"
    const Codeplug& codeplug;      // channels, zones and roaming zones
};

// OptionBlock, FreeLanguage and EditionName with the given codeplug.
OptionRowContext CurrentOptionRowContext(const Codeplug& cp);

// A report-ID text box as the report-type rows see it: its text and whether they locked it.
struct ReportIdBox {
    std::string text;
    bool locked = false;
};

inline constexpr int kNoSelection = -1;

constexpr std::array<int, kOptionRowCount> NoSelections() {
    std::array<int, kOptionRowCount> selections{};
    for (int& selection : selections) selection = kNoSelection;
    return selections;
}

// The lists of the 114 rows, what each has selected, and the report-ID boxes the rows fill. The page
// keeps `reportIds` and its boxes in step: it puts a box's text here before a store and shows it after.
struct OptionRowsState {
    std::array<std::vector<ComboItem>, kOptionRowCount> items;
    std::array<int, kOptionRowCount> selected = NoSelections();  // position in items, kNoSelection for none
    std::array<ReportIdBox, kReportIdBoxCount> reportIds;
    // Per row, the values only a missing accessory's items would offer.
    std::array<std::vector<int32_t>, kOptionRowCount> accessoryValues;
};

// The items of one row: texts from the language file in the C locale's number forms, each with the
// value a choice of it stores.
std::vector<ComboItem> FillOptionRowItems(const OptionRow& row, const OptionRowContext& context);
// Every row's list, nothing selected (the lists stay as filled while the page is open).
OptionRowsState FillOptionRows(const OptionRowContext& context);

// The show step: rows 0 to 113 in order select the item of their field's value and store nothing. A
// value no item has gets an item of its own, so that it is shown and kept, except one only a missing
// accessory's items offer: that row selects and stores its first item. The report-type rows set their
// report-ID boxes' locks. A row with an empty list, and the roaming-zone row with a position beyond
// its list, select nothing.
void ShowOptionRows(OptionRowsState& state, ModeSetting& option);

// A choice: row selects the item at position and stores it, with the row's effects on other rows and
// on the report-ID boxes. False, with nothing changed, for a row or position outside the lists.
bool StoreOptionRow(OptionRowsState& state, ModeSetting& option, int row, int position);
