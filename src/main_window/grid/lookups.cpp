#include "main_window/grid/lookups.h"

#include <cstddef>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/record_access.h"
#include "core/unicode.h"
#include "main_window/grid/cell_formatters.h"

namespace {

constexpr int32_t kNoChannelChoiceKey = 2430;
constexpr int32_t kSelectedChannelKey = 10320;
constexpr int32_t kNoneKey = 20089;
constexpr int32_t kFirstKeyNameKey = 30062;
constexpr int32_t kNumberKeyKey = 30304;

// The name of a present record, or the fallback.
template <class List, class NameOf>
std::string NameAt(const List& list, long long index, std::string_view fallback, NameOf nameOf) {
    const auto* record = FindPresentRecord(list, index);
    return record != nullptr ? nameOf(*record).text() : std::string(fallback);
}

// The index of the first present record that matches, or -1.
template <class List, class Matches>
int FindFirst(const List& list, Matches matches) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsPresent(list[i]) && matches(list[i])) return static_cast<int>(i);
    }
    return -1;
}

template <class List, class NameOf>
int FindByName(const List& list, std::string_view name, NameOf nameOf) {
    const std::string wanted = CutNullStr(name);
    return FindFirst(list, [&](const auto& record) { return nameOf(record).textEquals(wanted); });
}

}  // namespace

std::string GetChannelName(const Codeplug& cp, int index, std::string_view defaultText) {
    return NameAt(
        cp.ChannelList, index, defaultText, [](const ChannelData& r) -> const auto& { return r.Name; });
}

std::string GetChSelectText(const Codeplug& cp, int selection, std::string_view defaultText) {
    if (selection == 0) return GetLanguageText(kNoChannelChoiceKey);
    if (selection == 1) return GetLanguageText(kSelectedChannelKey);
    if (selection < 0) return std::string(defaultText);
    return GetChannelName(cp, selection - 2, defaultText);
}

std::string GetContactName(const Codeplug& cp, int32_t index) {
    return NameAt(
        cp.ContactList, index, "", [](const DigiContactData& r) -> const auto& { return r.Name; });
}

std::string GetPersonName(const Codeplug& cp, int index) {
    return NameAt(
        cp.RadioIdList, index, "", [](const SelfCodeData& r) -> const auto& { return r.Name; });
}

std::string GetZoneName(const Codeplug& cp, int index) {
    return NameAt(
        cp.ZoneList, index, "", [](const ZoneData& r) -> const auto& { return r.ZoneName; });
}

std::string GetScanListName(const Codeplug& cp, int index) {
    return NameAt(
        cp.ScanLists, index, "", [](const Scan& r) -> const auto& { return r.name; });
}

std::string GetGCallName(const Codeplug& cp, int number) {
    const auto* list = FindPresentRecord(cp.GroupCallList, static_cast<long long>(number) - 1);
    return list != nullptr ? list->G_Name.text() : GetLanguageText(kNoneKey);
}

std::string GetKeyName(int32_t keyNumber) {
    return GetKeyName(keyNumber, [](int32_t key) { return GetLanguageText(key); });
}

std::string GetKeyName(int32_t keyNumber, std::string (*text)(int32_t key)) {
    if (keyNumber >= 1 && keyNumber <= 6) return text(kFirstKeyNameKey + keyNumber - 1);
    if (keyNumber >= 7 && keyNumber <= 16) return text(kNumberKeyKey) + std::to_string(keyNumber - 7);
    if (keyNumber == 17) return text(kNumberKeyKey) + "*";
    if (keyNumber == 18) return text(kNumberKeyKey) + "#";
    return {};
}

std::string GetLeftText(std::string_view text, int length) {
    if (length <= 0) return {};
    const std::u16string units = Utf8ToUtf16(CutNullStr(text));
    return Utf16ToUtf8(std::u16string_view(units).substr(0, static_cast<std::size_t>(length)));
}

std::string GetIdText(int32_t number) { return std::to_string(number); }

std::string FormatNumText(std::string_view text, int width) {
    const auto number = ParseNumber(CutNullStr(text));
    if (!number) return {};
    const auto value = RoundToInt32(*number);
    if (!value) return {};
    return FormatZeroPadded(*value, width);
}

double GetChannelRxFreq(const Codeplug& cp, int index) {
    const auto* channel = FindPresentRecord(cp.ChannelList, index);
    return channel != nullptr ? channel->RX_Fre : -1;
}

double GetChannelTxFreq(const Codeplug& cp, int index) {
    const auto* channel = FindPresentRecord(cp.ChannelList, index);
    if (channel == nullptr) return -1;
    const auto value = ParseNumber(GetTxFreqText(channel->RX_Fre, channel->Dup, channel->Offset_Fre));
    return value ? *value : -1;
}

int32_t GetContactCallId(const Codeplug& cp, int32_t index) {
    const auto* contact = FindPresentRecord(cp.ContactList, index);
    return contact != nullptr ? contact->Code : -1;
}

int FindChannelByName(const Codeplug& cp, std::string_view name) {
    return FindByName(
        cp.ChannelList, name, [](const ChannelData& r) -> const auto& { return r.Name; });
}

int FindChannelByNameFreq(const Codeplug& cp, std::string_view name, double rxMhz, double txMhz) {
    const std::string wanted = CutNullStr(name);
    const std::string rxText = FormatFreq(rxMhz);
    const std::string txText = FormatFreq(txMhz);
    return FindFirst(cp.ChannelList, [&](const ChannelData& r) {
        return r.Name.textEquals(wanted) && FormatFreq(r.RX_Fre) == rxText &&
               GetTxFreqText(r.RX_Fre, r.Dup, r.Offset_Fre) == txText;
    });
}

int FindScanListByName(const Codeplug& cp, std::string_view name, int defaultIndex) {
    const int found = FindByName(
        cp.ScanLists, name, [](const Scan& r) -> const auto& { return r.name; });
    return found >= 0 ? found : defaultIndex;
}

int FindZoneByName(const Codeplug& cp, std::string_view name, int defaultIndex) {
    const int found = FindByName(
        cp.ZoneList, name, [](const ZoneData& r) -> const auto& { return r.ZoneName; });
    return found >= 0 ? found : defaultIndex;
}

int FindGCallByName(const Codeplug& cp, std::string_view name, int defaultNumber) {
    const int found = FindByName(
        cp.GroupCallList, name, [](const GCall& r) -> const auto& { return r.G_Name; });
    return found >= 0 ? found + 1 : defaultNumber;
}

int FindPersonByName(const Codeplug& cp, std::string_view name, int defaultIndex) {
    const int found = FindByName(
        cp.RadioIdList, name, [](const SelfCodeData& r) -> const auto& { return r.Name; });
    if (found >= 0) return found;
    const int first = FindFirst(cp.RadioIdList, [](const SelfCodeData&) { return true; });
    return first >= 0 ? first : defaultIndex;
}

int32_t FindContactById(const Codeplug& cp, int32_t callId) {
    return FindFirst(cp.ContactList, [callId](const DigiContactData& r) { return r.Code == callId; });
}

int32_t FindContactByName(const Codeplug& cp, std::string_view name, int32_t defaultIndex, bool fallbackToFirst,
                          int32_t callId) {
    const std::string wanted = CutNullStr(name);
    const int found = FindFirst(cp.ContactList, [&](const DigiContactData& r) {
        return r.Name.textEquals(wanted) && (callId <= 0 || r.Code == callId);
    });
    if (found >= 0) return found;
    if (fallbackToFirst) {
        const int first = FindFirst(cp.ContactList, [](const DigiContactData&) { return true; });
        if (first >= 0) return first;
    }
    return defaultIndex;
}
