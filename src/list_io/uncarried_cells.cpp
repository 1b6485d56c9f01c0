#include "list_io/uncarried_cells.h"

#include <algorithm>

#include "list_io/list_lines.h"
#include "list_io/list_merge_kept.h"

bool IsKeptByMerge(PortListKind kind, int16_t code) {
    constexpr int16_t kChContactNumberColumn = 32;
    constexpr int16_t kOneTouchTargetNumberColumn = 7;
    switch (kind) {
        case PortListKind::Channel:  // contact, radio ID, scan lists, group list, contact number
            return code == kChContactColumn || code == kChRadioIdColumn || code == kChScanListColumn ||
                   code == kChGroupColumn || code == kChContactNumberColumn;
        case PortListKind::Zone:  // members, work channels and their frequencies
            return code >= kMembersColumn;
        case PortListKind::ScanList:  // members, priority channels and their frequencies
            return code == kMembersColumn || code == kScanPriorityColumn || code == kScanPriorityColumn + 1 ||
                   code >= 12;
        case PortListKind::Contact:  // the merge keeps every left-out contact field
            return true;
        case PortListKind::GroupCall:  // members and their numbers
            return code >= kMembersColumn;
        case PortListKind::OneTouch:
            // The target's number goes with its name: a name the file gives is looked up by itself
            // rather than held to the number of the target before.
            return code == kOneTouchTargetNumberColumn;
        default:
            return false;
    }
}

ProgramLine MakeProgramLine(PortListKind kind, const ListHeaderTables& tables) {
    ProgramLine line;
    ListLineFields cells = SplitListLine(GetListHeaderLine(kind));
    if (!cells.ok()) return line;
    line.headings = std::move(cells.fields);
    for (const std::string& cell : line.headings) line.codes.push_back(tables.GetColumnCode(kind, cell, false));
    return line;
}

void UncarriedCells::Begin(PortListKind kind, std::span<const int16_t> headerCodes, const ProgramLine& line) {
    const std::vector<int16_t>& lineCodes = line.codes;
    headings_ = &line.headings;
    kind_ = kind;
    codes_.clear();
    positions_.clear();
    lineCells_ = lineCodes.size();
    const auto carried = [&](int16_t code) {
        return std::find(headerCodes.begin(), headerCodes.end(), code) != headerCodes.end();
    };
    if (!carried(kRecordNumberColumn)) return;
    for (std::size_t i = 0; i < lineCodes.size(); ++i) {
        const int16_t code = lineCodes[i];
        if (code <= kRecordNumberColumn || carried(code) || IsKeptByMerge(kind, code)) continue;
        if (std::find(codes_.begin(), codes_.end(), code) != codes_.end()) continue;
        codes_.push_back(code);
        positions_.push_back(i);
    }
}

bool UncarriedCells::Take(const Codeplug& before, int32_t number) {
    if (codes_.empty()) return false;
    line_ = GetListRowLine(before, kind_, number);
    if (line_.empty()) return false;
    SplitListLine(line_, row_);
    // The program's line always has its header's cells; anything else is not taken.
    return row_.ok() && row_.cells.size() == lineCells_;
}
