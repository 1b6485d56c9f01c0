#include "editors/channel_plan/channel_choice_lists.h"

#include <array>
#include <cstddef>
#include <string>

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

// The filler lists the records it takes in list order, each under its own text (a repeated name
// carries the record's number), so the k-th name item is the k-th record taken.
std::vector<ComboItem> PersonItems(const Codeplug& cp) {
    std::vector<ComboItem> items = ShowPersonCombo(cp);
    std::size_t next = 0;
    for (std::size_t i = 0; i < cp.RadioIdList.size() && next < items.size(); ++i) {
        if (IsPresent(cp.RadioIdList[i])) items[next++].data = static_cast<int32_t>(i);
    }
    return items;
}

std::vector<ComboItem> GroupCallItems(const Codeplug& cp) {
    std::vector<ComboItem> items = ShowGCallCombo(cp);
    std::size_t next = 1;  // after the none entry
    for (std::size_t i = 0; i < cp.GroupCallList.size() && next < items.size(); ++i) {
        const GCall& list = cp.GroupCallList[i];
        if (IsPresent(list) && list.G_Count > 0) items[next++].data = static_cast<int32_t>(i + 1);
    }
    return items;
}

std::vector<ComboItem> CodeNumberItems(std::vector<ComboItem> items) {
    for (ComboItem& item : items) item.data = GetLongFromText(item.text, 1) - 1;
    return items;
}
