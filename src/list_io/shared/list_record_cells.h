#pragma once

// One record's cells as views: into its line where a cell is the line's own text (nearly every one),
// else into texts kept beside them. A record is checked and stored without a string made for each of
// its cells; a check that renames a cell puts its new text in the cell's place.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

class ListRecordCells {
  public:
    std::size_t size() const { return views_.size(); }
    std::string_view operator[](std::size_t i) const { return views_[i]; }
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

    // True when the filler found no NUL in any cell: their field texts need no look for one.
    bool nulFree() const { return nulFree_; }

    // The views, for the splitter that fills them; the texts put in by Replace are dropped first.
    std::vector<std::string_view>& Refill(bool nulFree) {
        if (!replaced_.empty()) replaced_.clear();
        nulFree_ = nulFree;
        return views_;
    }
    // The cells as views into these strings, which must outlive the use of the cells.
    void Assign(const std::vector<std::string>& cells) { Refill(false).assign(cells.begin(), cells.end()); }
    // Whether a cell was replaced since the cells were filled.
    bool HasReplacedCells() const { return !replaced_.empty(); }
    // Cell i reads `text` from now on (until the cells are filled again).
    void Replace(std::size_t i, std::string text) {
        if (text.find('\0') != std::string::npos) nulFree_ = false;
        replaced_.push_back(std::move(text));  // a list: the texts kept before do not move
        views_[i] = replaced_.back();
    }

  private:
    std::vector<std::string_view> views_;
    std::list<std::string> replaced_;  // nothing allocated until a cell is replaced
    bool nulFree_ = false;
};

// True when every cell is empty.
inline bool AllCellsEmpty(const ListRecordCells& cells) {
    for (const std::string_view cell : cells) {
        if (!cell.empty()) return false;
    }
    return true;
}
