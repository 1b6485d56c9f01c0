#include "list_io/reading/list_import_conflicts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/record_access.h"
#include "core/ui_host.h"
#include "core/unicode.h"
#include "core/unique_names.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/shared/list_texts.h"
#include "platform/codepage.h"

namespace {

constexpr int32_t kConflictKeyBase = 99006;
constexpr int32_t kRenameKey = 99009;
constexpr int32_t kStopKey = 99010;
constexpr int32_t kRecordKey = 99012;
constexpr int32_t kCaptionKeyBase = 29110;
// Far more numbers than any list has records, so a free name is always found before it.
constexpr int32_t kLastRenameNumber = 100000;

std::optional<int32_t> WholeValue(std::string_view value) {
    // Most IDs are plain digits, too few to leave the range: read at once to what the conversion
    // below gives them.
    constexpr std::size_t kPlainDigits = 9;
    if (!value.empty() && value.size() <= kPlainDigits) {
        int32_t whole = 0;
        std::size_t i = 0;
        for (; i < value.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(value[i]) - static_cast<unsigned>('0');
            if (digit > 9) break;
            whole = whole * 10 + static_cast<int32_t>(digit);
        }
        if (i == value.size()) return whole;
    }
    const auto number = FieldNumber(value);
    if (!number) return std::nullopt;
    return RoundToInt32(*number);
}

// The name field of a record, for its text or a comparison with one.
struct NameField {
    const auto& operator()(const auto& r) const { return r.Name; }
};
struct ZoneNameField {
    const auto& operator()(const auto& r) const { return r.ZoneName; }
};
struct ScanNameField {
    const auto& operator()(const auto& r) const { return r.name; }
};

// Calls visit(list, nameOf, hasId) for the staged list of a kind whose names or IDs may clash; false for
// any other kind.
template <class Visit>
bool VisitKeyedList(const Codeplug& s, PortListKind kind, Visit visit) {
    switch (kind) {
        case PortListKind::Channel:
            visit(s.ChannelList, NameField{}, std::false_type{});
            return true;
        case PortListKind::RadioId:
            visit(s.RadioIdList, NameField{}, std::true_type{});
            return true;
        case PortListKind::Zone:
            visit(s.ZoneList, ZoneNameField{}, std::false_type{});
            return true;
        case PortListKind::ScanList:
            visit(s.ScanLists, ScanNameField{}, std::false_type{});
            return true;
        case PortListKind::Contact:
            visit(s.ContactList, NameField{}, std::true_type{});
            return true;
        default:
            return false;
    }
}

using NameTable = decltype(StagedKeyIndex::names);

// Whether a record's name field reads as `text` (FixedText::textEquals). The text's characters of one,
// two or three bytes are compared with the field's units as they stand, one unit each; the text is
// the field's when the field ends right after them, at a NUL, or in blanks that do not follow one of
// its own. Any other text (four-byte characters, a byte that starts no character) takes the full
// comparison.
template <std::size_t N>
bool NameReads(const FixedText<N>& name, std::string_view text) {
    const auto& units = name.units();
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto follows = [&](std::size_t at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    // Plain ASCII first, a byte a unit, in a loop of its own: most names are nothing else. Four bytes
    // at a time, each widened to its unit, while they are ASCII.
    const std::size_t ascii = std::min(text.size(), N);
    std::size_t u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; u + 4 <= ascii; u += 4) {
            uint32_t four = 0;
            std::memcpy(&four, text.data() + u, sizeof four);
            if ((four & 0x80808080u) != 0) break;
            uint64_t wide = four;
            wide = (wide | wide << 16) & 0x0000FFFF0000FFFFull;
            wide = (wide | wide << 8) & 0x00FF00FF00FF00FFull;
            uint64_t held = 0;
            std::memcpy(&held, units.data() + u, sizeof held);
            if (wide != held) return false;
        }
    }
    while (u < ascii && byte(u) < 0x80) {
        if (units[u] != byte(u)) return false;
        ++u;
    }
    for (std::size_t b = u; b < text.size(); ++u) {
        if (u == N) return false;  // more characters than the field holds
        const unsigned lead = byte(b);
        unsigned point = 0;
        if (lead < 0x80) {
            point = lead;
            b += 1;
        } else if (lead >= 0xC2 && lead < 0xE0 && follows(b + 1)) {
            point = (lead & 0x1Fu) << 6 | (byte(b + 1) & 0x3Fu);
            b += 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && follows(b + 1) && follows(b + 2)) {
            point = (lead & 0x0Fu) << 12 | (byte(b + 1) & 0x3Fu) << 6 | (byte(b + 2) & 0x3Fu);
            if (point < 0x800 || (point >= 0xD800 && point < 0xE000)) return name.textEquals(text);
            b += 3;
        } else {
            return name.textEquals(text);
        }
        if (point == 0) return name.textEquals(text);
        if (units[u] != point) return false;
    }
    if (u == N) return u == 0 || units[u - 1] != u' ';
    if (units[u] == u'\0') return true;
    if (u > 0 && units[u - 1] == u' ') return false;
    for (; u < N; ++u) {
        if (units[u] != u' ') return false;
    }
    return true;
}

// Learns present record `i`.
template <class Record, class NameOf, class HasId>
void LearnPresent(const Record& record, std::size_t i, NameOf nameOf, HasId, StagedKeyIndex& index) {
    // The text its check looked up, unless the record holds another name (cut to its field, renamed).
    const bool lookedUp = static_cast<long long>(i) == index.lookedUpSlot && NameReads(nameOf(record), index.lookedUp());
    if (index.keepsNames) {
        StagedRecordName& kept = index.recordNames.bySlot[i];
        if (lookedUp) {
            kept.text = index.lookedUp();
            kept.hash = index.lookedUpHash;
        } else {
            kept.text = nameOf(record).text();
            kept.hash = NameTable::HashOf(kept.text);
        }
        index.names.KeepFirst(kept.text, static_cast<int32_t>(i), kept.hash);
    } else if (lookedUp) {
        index.names.KeepFirst(index.lookedUp(), static_cast<int32_t>(i), index.lookedUpHash);
    } else {
        index.names.KeepFirst(nameOf(record).text(), static_cast<int32_t>(i));
    }
    if constexpr (HasId::value) index.ids.KeepFirst(static_cast<int32_t>(record.Code), static_cast<int32_t>(i));
}

// Learns what slot `i` now holds: a slot is learned again after its record is stored.
template <class List, class NameOf, class HasId>
inline void Learn(const List& list, std::size_t i, NameOf nameOf, HasId hasId, StagedKeyIndex& index) {
    // Looked up in place: a sparse list's slot read by value would be a copy of its blank.
    const auto* record = FindPresentRecord(list, static_cast<long long>(i));
    if (index.keepsNames) {
        auto& slots = index.recordNames.bySlot;
        if (slots.size() <= i) slots.resize(i + 1);
        slots[i].present = record != nullptr;
    }
    if (record != nullptr) LearnPresent(*record, i, nameOf, hasId, index);
}

template <class List, class NameOf, class HasId>
void Rebuild(const StagedLists& staged, PortListKind kind, const List& list, NameOf nameOf, HasId hasId,
             StagedKeyIndex& index) {
    // Emptied, keeping the room of an earlier build.
    index.names.Clear();
    index.ids.Clear();
    index.pending = -1;
    index.lookedUpSlot = -1;
    index.staged = &staged;
    index.resets = staged.Resets[static_cast<std::size_t>(kind)];
    index.keepsNames = kind == PortListKind::Contact;
    // A slot for every record at once, none present until learned; the texts keep their room.
    auto& slots = index.recordNames.bySlot;
    if (index.keepsNames) {
        slots.resize(list.size());
        for (StagedRecordName& slot : slots) slot.present = false;
    } else {
        slots.clear();
    }
    // Room for every record at once: the tables grow with each record the file stages.
    index.names.Reserve(list.size());
    if constexpr (HasId::value) index.ids.Reserve(list.size());
    // Slots a sparse list does not store are blanks, never present; the slots above are not present
    // until learned so.
    for (std::size_t i = 0; i < list.StoredSize(); ++i) {
        const auto* record = FindPresentRecord(list, static_cast<long long>(i));
        if (record == nullptr) continue;
        if (index.keepsNames) slots[i].present = true;
        LearnPresent(*record, i, nameOf, hasId, index);
    }
}

// The first valid staged record of the kind with the name (byId false) or the whole-number ID (byId true),
// -1 when none. `number` is the 1-based incoming record, learned at the next check.
int32_t FirstClash(const StagedLists& staged, PortListKind kind, int32_t number, bool byId, std::string_view value,
                   ImportConflictState& state) {
    const auto wanted = byId ? WholeValue(value) : std::optional<int32_t>(0);
    int32_t found = -1;
    VisitKeyedList(staged.cp, kind, [&](const auto& list, auto nameOf, auto hasId) {
        StagedKeyIndex& index = state.StagedKeys[static_cast<std::size_t>(kind)];
        if (index.staged != &staged || index.resets != staged.Resets[static_cast<std::size_t>(kind)]) {
            Rebuild(staged, kind, list, nameOf, hasId, index);
        } else if (index.pending >= 0 && index.pending != number - 1) {
            // Another cell of the record checked last is checked before any is stored: that record is
            // learned at the next one's check.
            Learn(list, static_cast<std::size_t>(index.pending), nameOf, hasId, index);
        }
        index.pending = number - 1;
        if (!wanted) return;
        const std::size_t hash = byId ? 0 : NameTable::HashOf(value);
        const auto lookUp = [&] {
            if (byId) {
                if constexpr (decltype(hasId)::value) return index.ids.Find(*wanted);
                return -1;
            }
            return index.names.Find(value, hash);
        };
        // A record that no longer holds what was learned of it (changed behind the import's back)
        // makes the index be learned afresh.
        const auto holds = [&](int32_t i) {
            const auto* record = FindPresentRecord(list, i);
            if (record == nullptr) return false;
            if constexpr (decltype(hasId)::value) {
                if (byId) return record->Code == *wanted;
            }
            return nameOf(*record).textEquals(value);
        };
        found = lookUp();
        if (found >= 0 && !holds(found)) {
            Rebuild(staged, kind, list, nameOf, hasId, index);
            index.pending = number - 1;
            found = lookUp();
        }
        if (!byId) {
            const bool fits = value.size() <= index.lookedUpBytes.size();
            index.lookedUpSlot = fits ? number - 1 : -1;
            if (fits && !value.empty()) std::memcpy(index.lookedUpBytes.data(), value.data(), value.size());
            index.lookedUpSize = fits ? value.size() : 0;
            index.lookedUpHash = hash;
        }
    });
    return found;
}

// The sort of clash a column of the kind can have; None for a column no clash is looked for in.
ImportConflict ClashSort(PortListKind kind, int16_t code, int16_t allowSameName) {
    switch (kind) {
        case PortListKind::Channel:
            if (code == 1 && allowSameName <= 0) return ImportConflict::SameName;
            break;
        case PortListKind::RadioId:
            if (code == 1) return ImportConflict::SameId;
            if (code == 2) return ImportConflict::SameName;
            break;
        case PortListKind::Zone:
        case PortListKind::ScanList:
            if (code == 1) return ImportConflict::SameName;
            break;
        case PortListKind::Contact:
            if (code == 1) return ImportConflict::SameId;
            if (code == 3 && allowSameName <= 0) return ImportConflict::SameName;
            break;
        default:
            break;
    }
    return ImportConflict::None;
}

// The cells of `columns` that ClashSort gives a sort of clash, found again only for another header.
const std::vector<ClashCell>& FindCellsWithClashes(PortListKind kind, int16_t allowSameName, const ColumnMap& columns,
                                                     ClashCells& last) {
    last.known = true;
    ++last.header;
    last.kind = kind;
    last.allowSameName = allowSameName;
    last.columns = columns;
    last.cells.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ImportConflict sort = ClashSort(kind, columns[i], allowSameName);
        if (sort != ImportConflict::None) last.cells.push_back({i, sort});
    }
    return last.cells;
}

// The same, from the header of the line before while it is the same (most lines).
inline const std::vector<ClashCell>& CellsWithClashes(PortListKind kind, int16_t allowSameName,
                                                      const ColumnMap& columns, ClashCells& last) {
    if (last.known && last.kind == kind && last.allowSameName == allowSameName && last.columns == columns) {
        return last.cells;
    }
    return FindCellsWithClashes(kind, allowSameName, columns, last);
}

// CheckImportConflict of a cell whose column has the sort of clash `conflict` (not None).
ImportConflict CheckCell(const StagedLists& staged, PortListKind kind, int32_t number, ImportConflict conflict,
                         std::string_view field, bool nulFree, ImportConflictState& state) {
    const std::string_view value = nulFree ? FieldViewWithoutNul(field) : TrimNullView(field);
    // A carried name is still looked up, so that the record is learned for the records after it.
    const bool carried = conflict == ImportConflict::SameName && state.NameCarried && state.NameCarried(kind, value);
    const int32_t index = FirstClash(staged, kind, number, conflict == ImportConflict::SameId, value, state);
    if (carried || index < 0) return ImportConflict::None;
    AddConflictLog(state, FormatConflictLogLine(conflict, kind, number, index, value));
    return conflict;
}

// The text split into whole UTF-8 characters.
std::vector<std::string> Characters(std::string_view text) {
    const std::vector<std::string_view> split = SplitUtf8Characters(text);
    return {split.begin(), split.end()};
}

std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) text += chars[i];
    return text;
}

bool AllDigits(const std::vector<std::string>& chars, std::size_t from) {
    return std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(from), chars.end(),
                       [](const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; });
}

}  // namespace

ImportConflict CheckImportConflict(const StagedLists& staged, int16_t allowSameName, PortListKind kind, int32_t number,
                                   int16_t code, std::string_view field, ImportConflictState& state) {
    // Most columns are never compared: their cells are not even trimmed.
    const ImportConflict conflict = ClashSort(kind, code, allowSameName);
    if (conflict == ImportConflict::None) return ImportConflict::None;
    return CheckCell(staged, kind, number, conflict, field, false, state);
}

const StagedRecordNames* LearnedContactNames(const StagedLists& staged, ImportConflictState& state) {
    constexpr auto kind = PortListKind::Contact;
    StagedKeyIndex& index = state.StagedKeys[static_cast<std::size_t>(kind)];
    if (index.staged != &staged || index.resets != staged.Resets[static_cast<std::size_t>(kind)]) return nullptr;
    if (index.pending >= 0) {
        Learn(staged.cp.ContactList, static_cast<std::size_t>(index.pending), NameField{}, std::true_type{}, index);
        index.pending = -1;
    }
    return &index.recordNames;
}

std::string GetConflictPrompt(ImportConflict conflict) {
    const auto text = [](int32_t key) { return ListText(key); };
    switch (conflict) {
        case ImportConflict::SameId:
            return text(kConflictKeyBase + 1);
        case ImportConflict::SameName:
            return text(kConflictKeyBase + 2) + "\r\n" + text(kStopKey);
        case ImportConflict::RenameQuestion:
            return text(kConflictKeyBase + 2) + "\r\n" + text(kRenameKey);
        default:
            return text(kConflictKeyBase + static_cast<int32_t>(conflict));
    }
}

std::string FormatConflictLogLine(ImportConflict conflict, PortListKind kind, int32_t number, int32_t clashIndex,
                                  std::string_view value) {
    const std::string record = ListText(kRecordKey);
    return ListText(kConflictKeyBase + static_cast<int32_t>(conflict)) + "," +
           WithoutAccelerator(ListText(kCaptionKeyBase + static_cast<int32_t>(kind))) + ":" + std::string(value) + "(" + record +
           std::to_string(number) + "," + record + std::to_string(clashIndex + 1) + ")";
}

void AddConflictLog(ImportConflictState& state, std::string line) {
    if (state.ConflictLog.size() < kConflictLogCapacity) state.ConflictLog.push_back(std::move(line));
}

bool IsStagedNameFree(const StagedLists& staged, PortListKind kind, std::string_view name) {
    const auto freeIn = [&](UniqueNameKind list) { return IsNameFree(staged.cp, static_cast<int>(list), name, -1); };
    switch (kind) {
        case PortListKind::Channel:
            return freeIn(UniqueNameKind::Channel);
        case PortListKind::RadioId:
            return freeIn(UniqueNameKind::RadioId);
        case PortListKind::Zone:
            return freeIn(UniqueNameKind::Zone);
        case PortListKind::ScanList:
            return freeIn(UniqueNameKind::ScanList);
        case PortListKind::Contact:
            return freeIn(UniqueNameKind::Contact);
        default:
            return true;
    }
}

int GetImportNameLength(PortListKind kind) {
    switch (kind) {
        case PortListKind::Channel:
        case PortListKind::RadioId:
        case PortListKind::Zone:
        case PortListKind::ScanList:
        case PortListKind::Contact:
        case PortListKind::RoamingChannel:
            return kRecordNameBytes;
        default:
            return 0;
    }
}

std::string MakeUniqueImportName(const StagedLists& staged, PortListKind kind, std::string_view name) {
    const auto limit = static_cast<std::size_t>(std::max(GetImportNameLength(kind), 0));
    std::vector<std::string> chars = Characters(CutNullStr(name));
    std::size_t width = 1;
    std::string candidate;
    for (int32_t n = 1; n <= kLastRenameNumber; ++n) {
        const std::string pad = width == 1 ? "1" : "0";
        while (chars.size() < width) chars.push_back(pad);
        if (!AllDigits(chars, chars.size() - width)) chars.push_back(pad);
        const std::string number = std::to_string(n);
        // Whole characters go from the front until the numbered name fits the field; the number itself
        // always stays.
        std::size_t from = 0;
        const std::size_t keep = chars.size() - width;
        while (from < keep && Cp936Length(Join(chars, from, keep) + number) > limit) ++from;
        chars.erase(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(from));
        candidate = Join(chars, 0, chars.size() - width) + number;
        if (Cp936Length(candidate) <= limit && IsStagedNameFree(staged, kind, candidate)) return candidate;
        chars = Characters(candidate);
        if (std::to_string(n + 1).size() > width) ++width;
    }
    return candidate;
}

bool ReactToImportConflicts(const StagedLists& staged, int16_t allowSameName, PortListKind kind, int32_t number,
                            const ColumnMap& columns, ListRecordCells& fields, ImportConflictState& state) {
    for (const auto [i, sort] : CellsWithClashes(kind, allowSameName, columns, state.HeaderClashCells)) {
        if (i >= fields.size()) break;
        const ImportConflict conflict = CheckCell(staged, kind, number, sort, fields[i], fields.nulFree(), state);
        if (conflict == ImportConflict::SameId) {
            if (state.IdConflictShown) continue;
            state.IdConflictShown = true;
            Ui().ShowMessage(GetConflictPrompt(ImportConflict::SameId), MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
        if (conflict != ImportConflict::SameName) continue;
        if (!state.NameConflictAsked) {
            state.NameConflictAsked = true;
            if (Ui().ShowMessage(GetConflictPrompt(ImportConflict::SameName), MsgButtons::YesNo, MsgIcon::Question) !=
                MsgAnswer::Yes) {
                return false;
            }
            // Renaming changes names all through the lists: Enter keeps them.
            const bool rename = Ui().ShowMessage(GetConflictPrompt(ImportConflict::RenameQuestion),
                                                 MsgButtons::YesNoDefaultNo, MsgIcon::Question) == MsgAnswer::Yes;
            state.NameConflictMode = rename ? NameConflictAnswer::Rename : NameConflictAnswer::Keep;
        }
        if (state.NameConflictMode == NameConflictAnswer::Rename) {
            fields.Replace(i, MakeUniqueImportName(staged, kind, TrimNullView(fields[i])));
        }
    }
    return true;
}

bool FindsImportConflict(const StagedLists& staged, int16_t allowSameName, PortListKind kind, int32_t number,
                         const ColumnMap& columns, const ListRecordCells& fields, ImportConflictState& state,
                         RepeatedImportNames* repeatedNames) {
    // The other lists have no column a clash is looked for in.
    if (!VisitKeyedList(staged.cp, kind, [](const auto&, auto, auto) {})) return false;
    bool found = false;
    for (const auto [i, sort] : CellsWithClashes(kind, allowSameName, columns, state.HeaderClashCells)) {
        if (found || i >= fields.size()) break;
        const ImportConflict conflict = CheckCell(staged, kind, number, sort, fields[i], fields.nulFree(), state);
        if (conflict == ImportConflict::SameName && repeatedNames != nullptr) {
            repeatedNames->emplace_back(kind, TrimNullView(fields[i]));
        } else if (conflict != ImportConflict::None) {
            found = true;
        }
    }
    return found;
}
