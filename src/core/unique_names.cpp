#include "core/unique_names.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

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

// Calls visit(list, nameOf) with the kind's list and how a record gives its name; a kind without a
// name test calls nothing.
template <class Visit>
void WithNamedList(const Codeplug& cp, int kind, Visit visit) {
    switch (static_cast<UniqueNameKind>(kind)) {
        case UniqueNameKind::Channel:
            visit(cp.ChannelList, [](const auto& r) -> const auto& { return r.Name; });
            return;
        case UniqueNameKind::RadioId:
            visit(cp.RadioIdList, [](const auto& r) -> const auto& { return r.Name; });
            return;
        case UniqueNameKind::Zone:
            visit(cp.ZoneList, [](const auto& r) -> const auto& { return r.ZoneName; });
            return;
        case UniqueNameKind::ScanList:
            visit(cp.ScanLists, [](const auto& r) -> const auto& { return r.name; });
            return;
        case UniqueNameKind::Contact:
            visit(cp.ContactList, [](const auto& r) -> const auto& { return r.Name; });
            return;
        case UniqueNameKind::RoamingZone:
            visit(cp.RoamingZoneList, [](const auto& r) -> const auto& { return r.Name; });
            return;
        case UniqueNameKind::GroupCall:
            visit(cp.GroupCallList, [](const auto& r) -> const auto& { return r.G_Name; });
            return;
        case UniqueNameKind::RoamingChannel:
            visit(cp.RoamingChannelList, [](const auto& r) -> const auto& { return r.WCName; });
            return;
    }
}

// The names MakeUniqueName tries, in order: the name itself, then the name with a growing counter at its end.
class Candidates {
  public:
    Candidates(std::string_view name, int maxBytes)
        : units_(Utf8ToUtf16(CutNullStr(name))), maxBytes_(static_cast<std::size_t>(std::max(maxBytes, 0))) {
        text_ = Utf16ToUtf8(units_);
    }

    const std::string& text() const { return text_; }

    void Next() {
        const char16_t pad = width_ == 1 ? u'1' : u'0';
        if (units_.size() < width_) units_ += pad;
        if (!ReadsAsNumber(std::u16string_view(units_).substr(units_.size() - width_))) units_ += pad;
        // Dropping one character is not always enough for a name that was too long to begin with.
        while (!units_.empty() && ByteLength(units_) > maxBytes_) DropFirstCharacter(units_);
        ++counter_;
        const std::u16string digits = Utf8ToUtf16(std::to_string(counter_));
        width_ = std::max(width_, digits.size());
        units_.erase(units_.size() - std::min(width_, units_.size()));
        units_ += digits;
        text_ = Utf16ToUtf8(units_);
    }

  private:
    // Characters are counted as the name fields hold them, in UTF-16 units.
    std::u16string units_;
    std::size_t maxBytes_;
    int counter_ = 0;
    std::size_t width_ = 1;
    std::string text_;
};

}  // namespace

bool IsNameFree(const Codeplug& cp, int kind, std::string_view name, int32_t ownIndex) {
    const std::string wanted = CutNullStr(name);
    bool free = true;
    WithNamedList(cp, kind, [&](const auto& list, auto nameOf) { free = IsFreeIn(list, wanted, ownIndex, nameOf); });
    return free;
}

std::string MakeUniqueName(const Codeplug& cp, int kind, std::string_view name, int32_t ownIndex, int maxBytes) {
    Candidates candidate(name, maxBytes);
    // Every candidate ends in the digits of a new counter value and a taken name matches only a
    // few of those, so the loop ends.
    while (!IsNameFree(cp, kind, candidate.text(), ownIndex)) candidate.Next();
    return candidate.text();
}

std::vector<std::string> MakeUniqueNames(const Codeplug& cp, int kind, std::string_view name, int maxBytes) {
    // How many present records hold each name, and where the last of them stands.
    struct Holders {
        std::size_t count = 0;
        std::size_t position = 0;
    };
    std::unordered_map<std::string, Holders> taken;
    std::size_t size = 0;
    WithNamedList(cp, kind, [&](const auto& list, auto nameOf) {
        size = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!IsPresent(list[i])) continue;
            Holders& holders = taken[nameOf(list[i]).text()];
            ++holders.count;
            holders.position = i;
        }
    });
    // A candidate held by one record only is free at that record's own position; the first candidate
    // nobody holds is free everywhere else.
    std::vector<std::string> names(size);
    std::vector<bool> settled(size, false);
    Candidates candidate(name, maxBytes);
    for (auto at = taken.find(CutNullStr(candidate.text())); at != taken.end();
         at = taken.find(CutNullStr(candidate.text()))) {
        const Holders& holders = at->second;
        if (holders.count == 1 && !settled[holders.position]) {
            names[holders.position] = candidate.text();
            settled[holders.position] = true;
        }
        candidate.Next();
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (!settled[i]) names[i] = candidate.text();
    }
    return names;
}
