#include "core/unique_names.h"

#include <algorithm>
#include <cstddef>

#include "core/fixed_text.h"
#include "core/list_kinds.h"
#include "core/record_access.h"
#include "core/unicode.h"
#include "platform/codepage.h"

namespace {

template <class List, class NameOf>
bool IsFreeIn(const List& list, const std::string& name, int32_t ownIndex, NameOf nameOf) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int32_t>(i) == ownIndex || !IsPresent(list[i])) continue;
        if (nameOf(list[i]).textEquals(name)) return false;
    }
    return true;
}

// Optional leading blanks, then at least one digit and nothing else.
bool ReadsAsNumber(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return false;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return false;
    }
    return true;
}

std::size_t ByteLength(const std::u16string& text) { return Cp936Length(Utf16ToUtf8(text)); }

void DropFirstCharacter(std::u16string& text) {
    const bool pair =
        text.size() >= 2 && text[0] >= 0xD800 && text[0] < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000;
    text.erase(0, pair ? 2 : 1);
}

}  // namespace

bool IsNameFree(const Codeplug& cp, int kind, std::string_view name, int32_t ownIndex) {
    const std::string wanted = CutNullStr(name);
    switch (static_cast<UniqueNameKind>(kind)) {
        case UniqueNameKind::Channel:
            return IsFreeIn(
                cp.ChannelList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.Name; });
        case UniqueNameKind::RadioId:
            return IsFreeIn(
                cp.RadioIdList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.Name; });
        case UniqueNameKind::Zone:
            return IsFreeIn(
                cp.ZoneList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.ZoneName; });
        case UniqueNameKind::ScanList:
            return IsFreeIn(
                cp.ScanLists, wanted, ownIndex, [](const auto& r) -> const auto& { return r.name; });
        case UniqueNameKind::Contact:
            return IsFreeIn(
                cp.ContactList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.Name; });
        case UniqueNameKind::RoamingZone:
            return IsFreeIn(
                cp.RoamingZoneList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.Name; });
        case UniqueNameKind::GroupCall:
            return IsFreeIn(
                cp.GroupCallList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.G_Name; });
        case UniqueNameKind::RoamingChannel:
            return IsFreeIn(
                cp.RoamingChannelList, wanted, ownIndex, [](const auto& r) -> const auto& { return r.WCName; });
    }
    return true;
}

std::string MakeUniqueName(const Codeplug& cp, int kind, std::string_view name, int32_t ownIndex, int maxBytes) {
    // Characters are counted as the name fields hold them, in UTF-16 units.
    std::u16string s = Utf8ToUtf16(CutNullStr(name));
    int counter = 0;
    std::size_t width = 1;
    // Every candidate ends in the digits of a new counter value and a taken name matches only a
    // few of those, so the loop ends.
    while (!IsNameFree(cp, kind, Utf16ToUtf8(s), ownIndex)) {
        const char16_t pad = width == 1 ? u'1' : u'0';
        if (s.size() < width) s += pad;
        if (!ReadsAsNumber(std::u16string_view(s).substr(s.size() - width))) s += pad;
        // Dropping one character is not always enough for a name that was too long to begin with.
        while (!s.empty() && ByteLength(s) > static_cast<std::size_t>(std::max(maxBytes, 0))) DropFirstCharacter(s);
        ++counter;
        const std::u16string digits = Utf8ToUtf16(std::to_string(counter));
        width = std::max(width, digits.size());
        s.erase(s.size() - std::min(width, s.size()));
        s += digits;
    }
    return Utf16ToUtf8(s);
}
