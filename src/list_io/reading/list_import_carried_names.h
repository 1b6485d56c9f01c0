#pragma once

// Names a list file repeats that the same records already carried before the import. A radio read
// often holds several channels, contacts or zones of one name; the program's own file of such a
// codeplug repeats those names, and re-reading it is no clash worth a question. A repeated name counts
// as carried when each of its lines describes, by its name and its key (a channel's receive and
// transmit frequencies, a contact's ID and call type, a radio ID's number; zones and scan lists have
// only their name), a record of the codeplug before the import that carried that name, no name and key
// more often than records held it before.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_record_cells.h"

class ImportCarriedNames {
  public:
    // `before` must outlive the use.
    explicit ImportCarriedNames(const Codeplug& before);

    // Counts a record line of a file of the kind (its cells as the file has them, before a rename).
    // `header`, when not 0, numbers the line's header (kind and columns): a line with the number of
    // the line before has its header.
    void Count(PortListKind kind, const ColumnMap& columns, const ListRecordCells& fields, uint64_t header = 0);
    // Once every line was counted: whether the name (trimmed as the conflict test compares it) is one
    // the same records carried before. The records before are read at the first question of a kind.
    bool Carried(PortListKind kind, std::string_view name);

  private:
    // Texts appended one after another into room that doubles when full: a line is noted by a copy of
    // each cell, without a call to grow a string.
    class NotedBytes {
      public:
        void Append(std::string_view text) {
            if (capacity_ - size_ < text.size()) Grow(text.size());
            if (!text.empty()) std::memcpy(bytes_.get() + size_, text.data(), text.size());
            size_ += text.size();
        }
        std::string_view view() const { return {bytes_.get(), size_}; }
        void clear() { size_ = 0; }
        // Room for `more` bytes past those held.
        void Grow(std::size_t more);

      private:
        std::unique_ptr<char[]> bytes_;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };
    // By name, then by key: how many records (or lines).
    using Tally = std::map<std::string, std::map<std::string, int>, std::less<>>;
    struct Kind {
        bool counted = false;  // a line of the kind had a name cell
        bool built = false;    // `before` read
        Tally before;
        Tally lines;
        std::set<std::string, std::less<>> undescribed;  // names of lines without a key column
        // The lines counted since `lines` was last brought up to date: each line's name and key cells
        // as the line has them, one after another, and the size of each. Most imports never ask, and a
        // line is noted by a few appends; its cells are trimmed only when asked.
        NotedBytes uncounted;
        std::vector<std::size_t> uncountedSizes;
    };
    // The cells of the header counted last that hold a line's name and its key, kNoCell where the
    // header has no such column; its lines share them.
    static constexpr std::size_t kNoCell = static_cast<std::size_t>(-1);
    struct HeaderCells {
        bool known = false;
        uint64_t number = 0;  // the header's number as Count was given it
        PortListKind kind = PortListKind::Channel;
        ColumnMap columns;
        std::size_t name = kNoCell;
        std::array<std::size_t, 2> key{kNoCell, kNoCell};
        std::array<bool, 2> keyUsed{false, false};  // the kind has that key
    };
    const HeaderCells& FindCellsOf(PortListKind kind, const ColumnMap& columns);
    static void CountNoted(PortListKind kind, Kind& tally);
    void Build(PortListKind kind, Kind& tally) const;

    const Codeplug& before_;
    std::array<Kind, kPortListKindCount> kinds_;  // by PortListKind
    HeaderCells header_;
};
