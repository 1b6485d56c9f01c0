#include "main_window/grid/grid_frames.h"

#include <array>
#include <cstddef>

#include "core/record_numbers.h"

namespace {

// Never shown, so any small number does.
constexpr int kUnlistedGridRows = 2;

struct FrameTable {
    int rows;
    int cols;
    std::vector<int> widths;  // columns 1 onward, up to cols - 2
    GridInTree inTree;
};

struct OptionalColumn {
    int column;
    std::size_t optionByte;
    int width;
};

constexpr std::array<OptionalColumn, 5> kContactOptionalColumns = {{
    {4, OptionBlockData::kCityColumn, 3500},
    {6, OptionBlockData::kCallSignColumn, 2000},
    {7, OptionBlockData::kStateColumn, 3500},
    {8, OptionBlockData::kCountryColumn, 3500},
    {9, OptionBlockData::kRemarksColumn, 3500},
}};

FrameTable MakeFrameTable(ListKind kind) {
    using T = GridInTree;
    switch (kind) {
        case ListKind::Channel:
            return {257, 13, {1200, 1200, 1200, 800, 800, 1000, 1000, 0, 3600, 1500, 1200}, T::Yes};
        case ListKind::RadioId:
            return {251, 5, {1200, 0, 3500}, T::Yes};
        case ListKind::Zone:
            return {17, 8, {0, 0, 3500, 1200, 0, 0}, T::Yes};
        case ListKind::ScanList:
            return {17, 11, {1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200}, T::Yes};
        case ListKind::AddressBook:
            return {129, 4, {1200, 1500}, T::No};
        case ListKind::Contact:
            // Columns 4 and 6-9 are set from the option block.
            return {1001, 11, {1200, 1800, 3600, 0, 1200, 0, 0, 0, 0}, T::Yes};
        case ListKind::RoamingZone:
            return {65, 4, {3500, 2000}, T::Yes};
        case ListKind::RoamingChannel:
            return {251, 7, {1200, 1200, 1200, 1200, 3500}, T::Yes};
        case ListKind::CallLog3:
            return {257, 5, {1200, 2000, 1500}, T::No};
        case ListKind::GpsZone:
            return {17, 13, std::vector<int>(11, 1200), T::WithGps};
        case ListKind::SmsList2:
            return {101, 6, {1200, 1000, 1000, 5500}, T::No};
        case ListKind::SmsList3:
            return {101, 6, {1200, 0, 1000, 5500}, T::No};
        case ListKind::PrefabSms:
            return {101, 6, {0, 0, 0, 10500}, T::No};
        case ListKind::Unused13:
            return {kUnlistedGridRows, 4, {2200, 1000}, T::No};
        case ListKind::Recording:
            // One data row, although the list holds far more entries.
            return {2, 10, {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500}, T::No};
        case ListKind::GroupCall:
            return {251, 5, {7680, 1200, 16500}, T::Yes};
        case ListKind::EncryptCode:
            return {33, 4, {1200, 0}, T::Yes};
        case ListKind::Unused17:
            return {kUnlistedGridRows, 11, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}, T::No};
        case ListKind::RepeaterOffset:
            return {251, 3, {2200}, T::No};
        case ListKind::AesKey:
            return {256, 4, {1200, 7000}, T::Yes};
    }
    return {0, 0, {}, T::No};
}

// Built once: every row of every grid asks for its grid's row count when it is drawn.
const FrameTable& GetFrameTable(ListKind kind) {
    static const auto tables = [] {
        std::array<FrameTable, kListKindCount> built;
        for (int k = 0; k < kListKindCount; ++k) {
            built[static_cast<std::size_t>(k)] = MakeFrameTable(static_cast<ListKind>(k));
        }
        return built;
    }();
    static const FrameTable none{0, 0, {}, GridInTree::No};
    const auto index = static_cast<std::size_t>(kind);
    return index < tables.size() ? tables[index] : none;
}

}  // namespace

GridFrame GetGridFrame(ListKind kind, const OptionBlockData& options) {
    const FrameTable& table = GetFrameTable(kind);
    GridFrame frame;
    frame.rows = table.rows;
    frame.cols = table.cols;
    frame.inTree = table.inTree;
    if (table.cols == 0) return frame;
    frame.widths.push_back(kRowNumberColumnWidth);
    frame.widths.insert(frame.widths.end(), table.widths.begin(), table.widths.end());
    if (kind == ListKind::Contact) {
        for (const auto& [column, width] : GetContactColumnWidths(options)) {
            frame.widths[static_cast<std::size_t>(column)] = width;
        }
    }
    frame.titleKeys = GetGridColTitleKeys(kind, table.cols);
    return frame;
}

int GetGridRowCount(ListKind kind) { return GetFrameTable(kind).rows; }

std::vector<std::pair<int, int>> GetContactColumnWidths(const OptionBlockData& options) {
    std::vector<std::pair<int, int>> widths;
    for (const auto& column : kContactOptionalColumns) {
        widths.emplace_back(column.column, options.Bytes[column.optionByte] > 0 ? column.width : 0);
    }
    return widths;
}
