#include "list_io/list_import_conflicts.h"

#include <algorithm>
#include <optional>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/record_access.h"
#include "core/ui_host.h"
#include "core/unicode.h"
#include "core/unique_names.h"
#include "list_io/list_import_fields.h"
#include "list_io/list_texts.h"
#include "platform/codepage.h"

namespace {

constexpr int32_t kConflictKeyBase = 99006;
constexpr int32_t kRenameKey = 99009;
constexpr int32_t kStopKey = 99010;
constexpr int32_t kRecordKey = 99012;
constexpr int32_t kCaptionKeyBase = 29110;
// Far more numbers than any list has records, so a free name is always found before it.
constexpr int32_t kLastRenameNumber = 100000;

// The index of the first valid staged record whose name (or number) the test accepts, -1 when none.
template <class List, class Test>
int32_t FirstClash(const List& list, Test test) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsPresent(list[i]) && test(list[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

template <class List, class NameOf>
int32_t NameClash(const List& list, std::string_view name, NameOf nameOf) {
    return FirstClash(list, [&](const auto& record) { return nameOf(record) == name; });
}

std::optional<int32_t> WholeValue(std::string_view value) {
    const auto number = FieldNumber(value);
    if (!number) return std::nullopt;
    return RoundToInt32(*number);
}

// The clashing staged index and the sort of clash for the field, {-1, None} when there is none.
std::pair<int32_t, ImportConflict> FindClash(const StagedLists& staged, int16_t allowSameName, PortListKind kind,
                                             int16_t code, const std::string& value) {
    const Codeplug& s = staged.cp;
    const auto name = [&](const auto& list, auto nameOf) {
        return std::pair{NameClash(list, value, nameOf), ImportConflict::SameName};
    };
    const auto id = [&](const auto& list) {
        const auto wanted = WholeValue(value);
        if (!wanted) return std::pair{int32_t{-1}, ImportConflict::None};
        return std::pair{FirstClash(list, [&](const auto& r) { return r.Code == *wanted; }), ImportConflict::SameId};
    };
    switch (kind) {
        case PortListKind::Channel:
            if (code == 1 && allowSameName <= 0)
                return name(s.ChannelList, [](const auto& r) { return r.Name.text(); });
            break;
        case PortListKind::RadioId:
            if (code == 1) return id(s.RadioIdList);
            if (code == 2) return name(s.RadioIdList, [](const auto& r) { return r.Name.text(); });
            break;
        case PortListKind::Zone:
            if (code == 1) return name(s.ZoneList, [](const auto& r) { return r.ZoneName.text(); });
            break;
        case PortListKind::ScanList:
            if (code == 1) return name(s.ScanLists, [](const auto& r) { return r.name.text(); });
            break;
        case PortListKind::Contact:
            if (code == 1) return id(s.ContactList);
            if (code == 3 && allowSameName <= 0) {
                return name(s.ContactList, [](const auto& r) { return r.Name.text(); });
            }
            break;
        default:
            break;
    }
    return {-1, ImportConflict::None};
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
    const std::string value = TrimNullStr(field);
    const auto [index, conflict] = FindClash(staged, allowSameName, kind, code, value);
    if (index < 0) return ImportConflict::None;
    AddConflictLog(state, FormatConflictLogLine(conflict, kind, number, index, value));
    return conflict;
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
           ListText(kCaptionKeyBase + static_cast<int32_t>(kind)) + ":" + std::string(value) + "(" + record +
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
                            const ColumnMap& columns, std::vector<std::string>& fields, ImportConflictState& state) {
    const std::size_t mapped = std::min(fields.size(), columns.size());
    for (std::size_t i = 0; i < mapped; ++i) {
        const ImportConflict conflict =
            CheckImportConflict(staged, allowSameName, kind, number, columns[i], fields[i], state);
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
            const bool rename = Ui().ShowMessage(GetConflictPrompt(ImportConflict::RenameQuestion), MsgButtons::YesNo,
                                                 MsgIcon::Question) == MsgAnswer::Yes;
            state.NameConflictMode = rename ? NameConflictAnswer::Rename : NameConflictAnswer::Keep;
        }
        if (state.NameConflictMode == NameConflictAnswer::Rename) {
            fields[i] = MakeUniqueImportName(staged, kind, TrimNullStr(fields[i]));
        }
    }
    return true;
}
