#pragma once

// A kind's record lines cell by cell, for one record at a time: what an import compares a line with.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"

// A kind's record lines cell by cell, for the record of one number at a time: the line WriteRowLine
// writes, as its cells, without the line.
class ListRowCells {
  public:
    virtual ~ListRowCells() = default;
    // The cells of every line: the columns present, then an empty one where lines end with a comma.
    virtual std::size_t CellCount() const = 0;
    // Takes record `number` (1-based) of `cp`, which must outlive the use; false when no line is
    // written for it.
    virtual bool Select(const Codeplug& cp, int32_t number) = 0;
    // For each position, whether the taken record's cell there would read as the text `texts` gives
    // for it (none: not asked) as it is written, into `matches` by position. Never Same or Differs
    // past the columns.
    virtual void Match(std::span<const std::string_view* const> texts, std::span<CellMatch> matches,
                       ListKeptTexts& kept) const = 0;
    // The taken record's cell at `position` as a line's reading gives it back, into `out`, where its
    // value tells; false where only its writing does.
    virtual bool Read(std::size_t position, std::string& out, ListKeptTexts& kept) const = 0;
    // Writes the taken record's cell at `position` as its line would have it; nothing past the columns.
    virtual void WriteCell(std::size_t position, ListFieldWriter& out) const = 0;
};

// The cells of a table named at compile time: a line's cells are compared in one pass, each column's
// comparison inlined, as WriteRowLineOf writes them.
template <const auto& Columns, class Record>
class TableRowCells final : public ListRowCells {
  public:
    // The columns present now: the options and AllowSameName stay as they are while it is used.
    TableRowCells(ListRecordFinder<Record> find, TrailingComma trailing)
        : find_(find), trailing_(trailing == TrailingComma::Yes) {
        positionOf_.fill(-1);
        for (std::size_t i = 0; i < std::size(Columns); ++i) {
            if (!IsColumnShown(Columns[i].shown, Columns[i].optionByte)) continue;
            positionOf_[i] = static_cast<int>(shown_.size());
            shown_.push_back(&Columns[i]);
        }
    }

    std::size_t CellCount() const override { return shown_.size() + (trailing_ ? 1 : 0); }
    bool Select(const Codeplug& cp, int32_t number) override {
        cp_ = &cp;
        number_ = number;
        record_ = find_(cp, number);
        return record_ != nullptr;
    }
    void Match(std::span<const std::string_view* const> texts, std::span<CellMatch> matches,
               ListKeptTexts& kept) const override {
        std::fill(matches.begin(), matches.end(), CellMatch::Unknown);
        if (record_ == nullptr) return;
        ListRow<Record> row{*cp_, *record_, number_, notes_};
        const std::size_t asked = std::min(texts.size(), matches.size());
        const auto matchCell = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
            constexpr auto match = Columns[I].match;
            const int position = positionOf_[I];
            if (position < 0 || static_cast<std::size_t>(position) >= asked) return;
            const std::string_view* text = texts[static_cast<std::size_t>(position)];
            if (text == nullptr) return;
            row.code = Columns[I].code;
            const bool lastCell = !trailing_ && static_cast<std::size_t>(position) + 1 == shown_.size();
            matches[static_cast<std::size_t>(position)] = match(row, *text, lastCell, kept);
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (matchCell(std::integral_constant<std::size_t, I>{}), ...);
        }(std::make_index_sequence<std::size(Columns)>{});
    }
    bool Read(std::size_t position, std::string& out, ListKeptTexts& kept) const override {
        if (record_ == nullptr || position >= shown_.size()) return false;
        const bool lastCell = !trailing_ && position + 1 == shown_.size();
        return shown_[position]->read({*cp_, *record_, number_, notes_, shown_[position]->code}, out, lastCell, kept);
    }
    void WriteCell(std::size_t position, ListFieldWriter& out) const override {
        if (record_ == nullptr || position >= shown_.size()) return;
        shown_[position]->write({*cp_, *record_, number_, notes_, shown_[position]->code}, out);
    }

  private:
    ListRecordFinder<Record> find_;
    bool trailing_;
    std::array<int, std::size(Columns)> positionOf_;  // by column: its position among the cells, -1 none
    std::vector<const ListColumn<Record>*> shown_;
    const Codeplug* cp_ = nullptr;
    const Record* record_ = nullptr;
    int32_t number_ = 0;
    mutable ListRowNotes notes_;  // what a cell had to change tells nothing here
};

template <const auto& Columns, class Record>
std::unique_ptr<ListRowCells> MakeTableRowCells(ListRecordFinder<Record> find, TrailingComma trailing) {
    return std::make_unique<TableRowCells<Columns, Record>>(find, trailing);
}
