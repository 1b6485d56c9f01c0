#include "main_window/main_tree.h"

#include <charconv>
#include <optional>

#include "core/language.h"

namespace {

constexpr int32_t kListNodeTextBase = 12000;
constexpr int32_t kGeneralGroupText = 13000;
constexpr int32_t kDigitalGroupText = 13001;
constexpr int32_t kSignallingGroupText = 13002;

constexpr std::string_view kRootKey = "NR";
constexpr std::string_view kGeneralKey = "NP";
constexpr std::string_view kDigitalKey = "ND";
constexpr std::string_view kSignallingKey = "NA";

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string NodeKey(int number) { return "N" + std::to_string(number); }

// The group a list node sits in; "" for the lists the tree does not offer.
std::string_view ListNodeParent(int kind, const OptionBlockData& options) {
    switch (static_cast<ListKind>(kind)) {
        case ListKind::Channel:
        case ListKind::Zone:
        case ListKind::ScanList:
        case ListKind::RoamingZone:
        case ListKind::RoamingChannel:
            return kGeneralKey;
        case ListKind::GpsZone:
            return options.Bytes[OptionBlockData::kGps] != 0 ? kGeneralKey : std::string_view();
        case ListKind::RadioId:
        case ListKind::Contact:
        case ListKind::GroupCall:
        case ListKind::EncryptCode:
            return kDigitalKey;
        default:
            return {};
    }
}

std::string_view PageNodeParent(int page, const OptionBlockData& options) {
    switch (page) {
        case 20:
        case 25:
        case 26:
        case 27:
        case 28:
        case 31:
            return kGeneralKey;
        case 29:
            return options.Bytes[OptionBlockData::kAprs] != 0 ? kGeneralKey : std::string_view();
        case 21:
        case 22:
        case 23:
            return kSignallingKey;
        default:
            return page == kAesKeyNode || (page >= 32 && page <= kLastPageNode) ? kDigitalKey : std::string_view();
    }
}

bool PageDoesSomething(int page) { return page >= kFirstPageNode && page <= 29 && page != 24; }

}  // namespace

std::vector<TreeNode> GetMainTreeNodes(const OptionBlockData& options) {
    std::vector<TreeNode> nodes;
    nodes.push_back({std::string(kRootKey), "", "VR70M", true});
    nodes.push_back({std::string(kGeneralKey), std::string(kRootKey), GetLanguageText(kGeneralGroupText), true});
    nodes.push_back({std::string(kDigitalKey), std::string(kRootKey), GetLanguageText(kDigitalGroupText), false});
    nodes.push_back({std::string(kSignallingKey), std::string(kRootKey), GetLanguageText(kSignallingGroupText), false});
    for (int kind = 0; kind < kListKindCount; ++kind) {
        const auto parent = ListNodeParent(kind, options);
        if (parent.empty()) continue;
        nodes.push_back({NodeKey(kind), std::string(parent), GetLanguageText(kListNodeTextBase + kind), false});
    }
    for (int page = kFirstPageNode; page <= kLastPageNode; ++page) {
        const auto parent = PageNodeParent(page, options);
        if (parent.empty()) continue;
        auto text = GetLanguageText(kListNodeTextBase + page);
        if (text.empty()) continue;
        nodes.push_back({NodeKey(page), std::string(parent), std::move(text), false});
    }
    return nodes;
}

TreeNodeAction GetTreeNodeAction(std::string_view key) {
    if (key.size() < 2 || key.front() != 'N') return {};
    const auto rest = key.substr(1);
    if (rest.size() <= 2) {
        const auto number = ParseNumber(rest);
        if (!number) return {};
        if (*number >= 0 && *number < kListKindCount) {
            return {TreeActionKind::ShowList, static_cast<ListKind>(*number), 0, -1};
        }
        if (*number == kAesKeyNode) return {TreeActionKind::RenumberList, ListKind::AesKey, 0, -1};
        if (PageDoesSomething(*number)) return {TreeActionKind::OpenPage, ListKind::Channel, *number, -1};
        return {};
    }
    // A sub-list node: two digits of list kind, then the sub-list index. The tree builds none.
    const auto kind = ParseNumber(rest.substr(0, 2));
    const auto subList = ParseNumber(rest.substr(2));
    if (!kind || !subList || *kind < 0 || *kind >= kListKindCount || *subList < 0 || *subList > INT16_MAX) return {};
    return {TreeActionKind::RenumberList, static_cast<ListKind>(*kind), 0, *subList};
}
