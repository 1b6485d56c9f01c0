#include "list_io/shared/record_identity.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

using K = PortListKind;

// The column codes of the files: a channel's name, receive and transmit frequency; a radio ID's ID
// and name; a contact's ID, name and call type; a zone's, scan list's and group list's name.
constexpr int16_t kChannelName = 1;
constexpr int16_t kChannelRx = 2;
constexpr int16_t kChannelTx = 3;
constexpr int16_t kRadioIdId = 1;
constexpr int16_t kRadioIdName = 2;
constexpr int16_t kContactId = 1;
constexpr int16_t kContactName = 3;
constexpr int16_t kContactCallType = 8;
constexpr int16_t kListName = 1;

// Separates the cells of one identity text; no cell of a list file holds it.
constexpr char kCellSeparator = '\x1f';

}  // namespace

std::optional<IdentityColumns> IdentityColumnsOf(PortListKind kind) {
    switch (kind) {
        case K::Channel:
            return IdentityColumns{kChannelName, {kChannelRx, kChannelTx}};
        case K::RadioId:
            return IdentityColumns{kRadioIdName, {kRadioIdId}};
        case K::Contact:
            return IdentityColumns{kContactName, {kContactId, kContactCallType}};
        case K::Zone:
        case K::ScanList:
        case K::GroupCall:
            return IdentityColumns{kListName, {}};
        default:
            return std::nullopt;
    }
}

void AppendIdentityCell(std::string_view cell, std::string& identity) {
    identity.append(cell);
    identity.push_back(kCellSeparator);
}

std::string_view IdentityTexts::Keep(std::string_view text) {
    // Enough for the identities of a few hundred records at once.
    constexpr std::size_t kBlockBytes = 16 * 1024;
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size()) {
        blocks_.emplace_back().reserve(std::max(kBlockBytes, text.size()));
    }
    std::string& block = blocks_.back();
    const std::size_t from = block.size();
    block.append(text);  // within its room: the texts kept before stay where they are
    return std::string_view(block).substr(from);
}

std::vector<int32_t> MatchRecordIdentities(std::span<const IdentityLine> lines,
                                           std::span<const std::optional<std::string_view>> before) {
    std::vector<int32_t> previous(lines.size(), 0);
    std::vector<bool> claimed(before.size(), false);
    const auto at = [&](int32_t number) -> const std::optional<std::string_view>* {
        if (number < 1 || static_cast<std::size_t>(number) > before.size()) return nullptr;
        return &before[static_cast<std::size_t>(number - 1)];
    };
    // A line that still describes the record of its number is that record.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto* was = at(lines[l].number);
        if (was == nullptr || !was->has_value() || **was != lines[l].identity) continue;
        if (claimed[static_cast<std::size_t>(lines[l].number - 1)]) continue;
        claimed[static_cast<std::size_t>(lines[l].number - 1)] = true;
        previous[l] = lines[l].number;
    }
    // The others take, in file order, the records of their name and key that no line kept in place,
    // in number order.
    std::map<std::string_view, std::deque<int32_t>> unclaimed;
    for (std::size_t b = 0; b < before.size(); ++b) {
        if (before[b].has_value() && !claimed[b]) unclaimed[*before[b]].push_back(static_cast<int32_t>(b + 1));
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (previous[l] != 0) continue;
        const auto found = unclaimed.find(lines[l].identity);
        if (found == unclaimed.end() || found->second.empty()) continue;
        previous[l] = found->second.front();
        found->second.pop_front();
        claimed[static_cast<std::size_t>(previous[l] - 1)] = true;
    }
    // A numbered line that describes no record edits the record of its number, unless that one moved.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (previous[l] != 0 || !lines[l].numberGiven) continue;
        const auto* was = at(lines[l].number);
        if (was == nullptr || !was->has_value() || claimed[static_cast<std::size_t>(lines[l].number - 1)]) continue;
        claimed[static_cast<std::size_t>(lines[l].number - 1)] = true;
        previous[l] = lines[l].number;
    }
    return previous;
}
