#include "list_io/reading/list_import_carried_names.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_lines.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/shared/list_line_splitter.h"

namespace {

// The column of a kind's names and those of its key (codes of the header matcher).
struct NameAndKey {
    int16_t name = -1;
    std::array<int16_t, 2> key{-1, -1};
};

NameAndKey ColumnsOf(PortListKind kind) {
    switch (kind) {
        case PortListKind::Channel:
            return {1, {2, 3}};  // receive and transmit frequency
        case PortListKind::RadioId:
            return {2, {1, -1}};  // the ID
        case PortListKind::Zone:
        case PortListKind::ScanList:
            return {1, {-1, -1}};
        case PortListKind::Contact:
            return {3, {1, 8}};  // ID and call type
        default:
            return {};
    }
}

// A key cell as a value: a number by its number ("401.2625" is "401.26250"), a text by its letters
// whatever their case.
std::string KeyValue(std::string_view cell) {
    const std::string_view text = TrimNullView(cell);
    if (const auto number = ParseNumber(text)) return "#" + FormatGeneral(*number);
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

// The cell of `code` among `cells` as the header `codes` places them; nullopt when no cell has it.
std::optional<std::string_view> CellOf(int16_t code, std::span<const int16_t> codes, const ListRecordCells& cells) {
    for (std::size_t i = 0; i < codes.size() && i < cells.size(); ++i) {
        if (codes[i] == code) return cells[i];
    }
    return std::nullopt;
}

// The name and key of a line; nullopt for the key when a key column is missing.
struct Described {
    std::string_view name;
    std::optional<std::string> key;
};

std::optional<Described> Describe(PortListKind kind, std::span<const int16_t> codes, const ListRecordCells& cells) {
    const NameAndKey columns = ColumnsOf(kind);
    if (columns.name < 0) return std::nullopt;
    const auto name = CellOf(columns.name, codes, cells);
    if (!name) return std::nullopt;
    Described line{TrimNullView(*name), std::string()};
    for (const int16_t code : columns.key) {
        if (code < 0) continue;
        const auto cell = CellOf(code, codes, cells);
        if (!cell) {
            line.key.reset();
            break;
        }
        *line.key += KeyValue(*cell);
        *line.key += '\n';
    }
    return line;
}

}  // namespace

ImportCarriedNames::ImportCarriedNames(const Codeplug& before) : before_(before) {}

void ImportCarriedNames::NotedBytes::Grow(std::size_t more) {
    const std::size_t capacity = std::max(size_ + more, 2 * capacity_);
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void ImportCarriedNames::Build(PortListKind kind, Kind& tally) const {
    tally.built = true;
    // The records as the export writes them, read back by the program's own header.
    const ProgramLine header = MakeProgramLine(kind, ListHeaderTables::Build());
    ListLineCells row;
    for (int32_t number = 1; number <= GetListCapacity(kind); ++number) {
        const std::string line = GetListRowLine(before_, kind, number);
        if (line.empty()) continue;
        SplitListLine(line, row);
        if (!row.ok()) continue;
        const auto record = Describe(kind, header.codes, row.cells);
        if (!record || !record->key) continue;
        ++tally.before[std::string(record->name)][*record->key];
    }
}

const ImportCarriedNames::HeaderCells& ImportCarriedNames::FindCellsOf(PortListKind kind, const ColumnMap& columns) {
    const NameAndKey described = ColumnsOf(kind);
    // The first cell of each column, as CellOf finds it.
    const auto first = [&columns](int16_t code) {
        const auto at = std::find(columns.begin(), columns.end(), code);
        return at == columns.end() ? kNoCell : static_cast<std::size_t>(at - columns.begin());
    };
    header_.known = true;
    header_.kind = kind;
    header_.columns = columns;
    header_.name = first(described.name);
    for (std::size_t k = 0; k < described.key.size(); ++k) {
        header_.keyUsed[k] = described.key[k] >= 0;
        header_.key[k] = header_.keyUsed[k] ? first(described.key[k]) : kNoCell;
    }
    return header_;
}

void ImportCarriedNames::Count(PortListKind kind, const ColumnMap& columns, const ListRecordCells& fields,
                               uint64_t header) {
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= kinds_.size() || ColumnsOf(kind).name < 0) return;
    const bool same = header_.known && (header != 0 ? header_.number == header
                                                    : header_.kind == kind && header_.columns == columns);
    const HeaderCells& cells = same ? header_ : FindCellsOf(kind, columns);
    header_.number = header;
    // A cell past the line's end is as missing as a column the header lacks.
    if (cells.name >= fields.size()) return;
    Kind& tally = kinds_[slot];
    if (!tally.counted) {
        // Room for a file that fills the list, with names and keys of a usual length.
        constexpr std::size_t kUsualCellBytes = 12;
        const auto lines = static_cast<std::size_t>(std::max(GetListCapacity(kind), 0));
        tally.uncountedSizes.reserve(lines * (1 + cells.key.size()));
        tally.uncounted.Grow(lines * (1 + cells.key.size()) * kUsualCellBytes);
    }
    tally.counted = true;
    const std::string_view name = fields[cells.name];
    for (std::size_t k = 0; k < cells.key.size(); ++k) {
        if (cells.keyUsed[k] && cells.key[k] >= fields.size()) {
            tally.undescribed.emplace(TrimNullView(name));
            return;
        }
    }
    const auto note = [&tally](std::string_view cell) {
        tally.uncounted.Append(cell);
        tally.uncountedSizes.push_back(cell.size());
    };
    note(name);
    for (std::size_t k = 0; k < cells.key.size(); ++k) {
        if (cells.keyUsed[k]) note(fields[cells.key[k]]);
    }
}

void ImportCarriedNames::CountNoted(PortListKind kind, Kind& tally) {
    const NameAndKey described = ColumnsOf(kind);
    std::string_view noted = tally.uncounted.view();
    std::size_t cell = 0;
    const auto next = [&] {
        const std::size_t size = tally.uncountedSizes[cell++];
        const std::string_view text = TrimNullView(noted.substr(0, size));
        noted.remove_prefix(size);
        return text;
    };
    while (cell < tally.uncountedSizes.size()) {
        const std::string_view name = next();
        std::string key;
        for (const int16_t code : described.key) {
            if (code < 0) continue;
            key += KeyValue(next());
            key += '\n';
        }
        ++tally.lines[std::string(name)][key];
    }
    tally.uncounted.clear();
    tally.uncountedSizes.clear();
}

bool ImportCarriedNames::Carried(PortListKind kind, std::string_view name) {
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= kinds_.size() || !kinds_[slot].counted) return false;
    Kind& tally = kinds_[slot];
    if (!tally.built) Build(kind, tally);
    if (!tally.uncountedSizes.empty()) CountNoted(kind, tally);
    if (tally.undescribed.contains(name)) return false;
    const auto lines = tally.lines.find(name);
    const auto before = tally.before.find(name);
    if (lines == tally.lines.end() || before == tally.before.end()) return false;
    return std::all_of(lines->second.begin(), lines->second.end(), [&](const auto& keyCount) {
        const auto held = before->second.find(keyCount.first);
        return held != before->second.end() && keyCount.second <= held->second;
    });
}
