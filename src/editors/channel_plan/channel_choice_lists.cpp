#include "editors/channel_plan/channel_choice_lists.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "core/code_texts.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/record_access.h"
#include "main_window/grid/combo_fillers.h"
#include "main_window/grid/main_combos.h"

namespace {

constexpr int32_t kOffText = 20050;
constexpr int kFirstScrambleFreq = 13;
constexpr int kLastScrambleFreq = 41;
constexpr int kDcsCodes = 512;

// The 0-based position of the first present record of each name, found in one pass (a list's items
// come from the same records, so every name of them is there).
template <class List, class NameOf>
std::unordered_map<std::string, int32_t> FirstPresentByName(const List& list, NameOf nameOf) {
    std::unordered_map<std::string, int32_t> first;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsPresent(list[i])) first.emplace(nameOf(list[i]), static_cast<int32_t>(i));
    }
    return first;
}

}  // namespace

std::vector<ComboItem> LanguageItems(std::initializer_list<int32_t> keys) {
    std::vector<ComboItem> items;
    for (const int32_t key : keys) items.push_back({GetLanguageText(key), static_cast<int32_t>(items.size())});
    return items;
}

std::vector<ComboItem> NumberItems(int32_t firstKey, int from, int to, int valueOffset) {
    std::vector<ComboItem> items;
    if (firstKey != 0) items.push_back({GetLanguageText(firstKey), 0});
    for (int n = from; n <= to; ++n) items.push_back({std::to_string(n), n + valueOffset});
    return items;
}

std::vector<ComboItem> CTCSSItems() {
    std::vector<ComboItem> items;
    for (const std::string_view text : GetCTCSSComboTexts()) {
        items.push_back({std::string(text), static_cast<int32_t>(items.size())});
    }
    return items;
}

std::vector<ComboItem> DCSItems() {
    std::vector<ComboItem> items;
    items.reserve(2 * kDcsCodes);
    for (const char polarity : {'N', 'I'}) {
        for (int code = 0; code < kDcsCodes; ++code) {
            items.push_back({"D" + OctText(code, 3) + polarity, static_cast<int32_t>(items.size())});
        }
    }
    return items;
}

std::vector<ComboItem> ScrambleFreqItems() {
    std::vector<ComboItem> items;
    for (int n = kFirstScrambleFreq; n <= kLastScrambleFreq; ++n) {
        items.push_back({FormatGeneral(n / 10.0) + "k", n});
    }
    return items;
}

std::vector<ComboItem> Tone2DecodeItems(const Codeplug& cp) {
    std::vector<ComboItem> items{{GetLanguageText(kOffText), 0}};
    for (std::size_t i = 0; i < cp.Tone2DecodeList.size(); ++i) {
        if (IsPresent(cp.Tone2DecodeList[i])) {
            const auto number = static_cast<int32_t>(i + 1);
            items.push_back({std::to_string(number), number});
        }
    }
    return items;
}

std::vector<ComboItem> AesKeyIdItems(const Codeplug& cp) {
    std::vector<ComboItem> items{{GetLanguageText(kOffText), 0}};
    const auto& keys = cp.AesKeyList;
    std::array<int32_t, 256> firstHolder{};  // 1-based entry number by key ID, 0 none yet
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const uint8_t id = keys[i].key_id;
        if (id == 0) continue;
        if (firstHolder[id] == 0) firstHolder[id] = static_cast<int32_t>(i + 1);
        items.push_back({std::to_string(id), firstHolder[id]});
    }
    return items;
}

std::vector<ComboItem> AesKeyItems(const Codeplug& cp) {
    std::vector<ComboItem> items{{GetLanguageText(kOffText), 0}};
    for (std::size_t i = 0; i < cp.AesKeyList.size(); ++i) {
        items.push_back({std::to_string(cp.AesKeyList[i].key_id), static_cast<int32_t>(i + 1)});
    }
    return items;
}

std::vector<ComboItem> PersonItems(const Codeplug& cp) {
    std::vector<ComboItem> items = ShowPersonCombo(cp);
    const auto first = FirstPresentByName(cp.RadioIdList, [](const SelfCodeData& r) { return r.Name.text(); });
    for (ComboItem& item : items) item.data = first.at(item.text);
    return items;
}

std::vector<ComboItem> GroupCallItems(const Codeplug& cp) {
    std::vector<ComboItem> items = ShowGCallCombo(cp);
    const auto first = FirstPresentByName(cp.GroupCallList, [](const GCall& r) { return r.G_Name.text(); });
    for (std::size_t i = 1; i < items.size(); ++i) items[i].data = first.at(items[i].text) + 1;
    return items;
}

std::vector<ComboItem> CodeNumberItems(std::vector<ComboItem> items) {
    for (ComboItem& item : items) item.data = GetLongFromText(item.text, 1) - 1;
    return items;
}
