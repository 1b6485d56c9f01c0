#include "list_io/columns/one_touch_list_columns.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "list_io/shared/list_texts.h"
#include "main_window/grid/lookups.h"

namespace {

using Heading = ListHeading;

constexpr int32_t kNoneKey = 30350;
constexpr int16_t kQuickCallTarget = 1;
constexpr int16_t kContactTarget = 2;
constexpr int32_t kQuickCallSlots = 4;  // targets 1 to 4 name quick-call slots 0 to 3
constexpr std::string_view kQuickCallText = "QuickCall ";

using QuickCallRow = ListRow<QiuckCall>;

constexpr ListColumn<QiuckCall> kQuickCallColumns[] = {
    {Heading::Text(30310), kNoValueCode, RecordNumber<QiuckCall>},
    {Heading::Text(30311), 1,
     [](const QuickCallRow& r) { return ListEnumCell{PortListKind::QuickCall, r.code, r.record.Kind}; }},
    {Heading::Text(30312), 2,
     [](const QuickCallRow& r) { return ListEnumCell{PortListKind::QuickCall, r.code, r.record.Call_ID}; }},
};

using StatusRow = ListRow<StatusInformation>;

constexpr ListColumn<StatusInformation> kStatusColumns[] = {
    {Heading::Text(30320), kNoValueCode, RecordNumber<StatusInformation>},
    {Heading::Text(30321), kNoValueCode, [](const StatusRow& r) -> const auto& { return r.record.Content; }},
};

using OneTouchRow = ListRow<OneKey>;

ListEnumCell OneTouchEnum(int16_t code, int16_t value) { return {PortListKind::OneTouch, code, value}; }

constexpr ListColumn<OneKey> kOneTouchColumns[] = {
    {Heading::Text(30330), kNoValueCode, RecordNumber<OneKey>},
    {Heading::Text(30331), 1, [](const OneTouchRow& r) { return OneTouchEnum(r.code, r.record.Kind); }},
    {Heading::Text(30332), 2, [](const OneTouchRow& r) { return OneTouchEnum(r.code, r.record.MenuType); }},
    {Heading::Text(30333), 3, [](const OneTouchRow& r) { return OneTouchEnum(r.code, r.record.CallAttr); }},
    {Heading::Text(30334), kNoValueCode, [](const OneTouchRow& r) { return GetOneTouchTargetText(r.cp, r.record); }},
    {Heading::TextPair(30334, " ", 20510), kNoValueCode,
     [](const OneTouchRow& r) {
         if (r.record.CallAttr != kContactTarget) return std::string();
         const int32_t contact = r.record.CallList > 0 ? r.record.CallList - 1 : -1;
         return std::to_string(GetContactCallId(r.cp, contact));
     },
     ColumnShown::WithSameName},
    {Heading::Text(30335), 5, [](const OneTouchRow& r) { return OneTouchEnum(r.code, r.record.CallKind); }},
    {Heading::Text(30336), kNoValueCode, [](const OneTouchRow& r) { return r.record.Content_ID; }},
};

// Every entry of an array has a line, present or not; a status message only while it is in use.
template <auto Entries>
const auto* FindEntry(const Codeplug& cp, int32_t number) {
    const auto& entries = cp.RadioSet.OneKey.*Entries;
    using Entry = std::remove_cvref_t<decltype(entries[0])>;
    if (number < 1 || number > static_cast<int32_t>(entries.size())) return static_cast<const Entry*>(nullptr);
    return &entries[static_cast<std::size_t>(number - 1)];
}
const StatusInformation* FindStatusMessage(const Codeplug& cp, int32_t number) {
    const StatusInformation* entry = FindEntry<&OneKeySettings::StatusList>(cp, number);
    return entry != nullptr && entry->Valid > 0 ? entry : nullptr;
}

}  // namespace

std::string GetOneTouchTargetText(const Codeplug& cp, const OneKey& entry) {
    if (entry.CallList > 0) {
        if (entry.CallAttr == kQuickCallTarget && entry.CallList <= kQuickCallSlots &&
            cp.RadioSet.OneKey.QuickCalls[static_cast<std::size_t>(entry.CallList - 1)].Kind > 0) {
            return std::string(kQuickCallText) + std::to_string(entry.CallList);
        }
        if (entry.CallAttr == kContactTarget) return GetContactName(cp, entry.CallList - 1);
    }
    return ListCellText(kNoneKey);
}

int32_t ParseQuickCallTarget(std::string_view text) {
    if (text.size() <= kQuickCallText.size() || text.substr(0, kQuickCallText.size()) != kQuickCallText) return 0;
    const auto number = ParseNumber(text.substr(kQuickCallText.size()));
    if (!number) return 0;
    const auto slot = RoundToInt32(*number);
    return slot && *slot >= 1 && *slot <= kQuickCallSlots ? *slot : 0;
}

void WriteQuickCallHeader(ListFieldWriter& out) { WriteHeaderLine<QiuckCall>(kQuickCallColumns, out, TrailingComma::No); }
bool WriteQuickCallRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<QiuckCall>(kQuickCallColumns, cp, FindEntry<&OneKeySettings::QuickCalls>, number, notes, out,
                                        TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeQuickCallRowCells() {
    return MakeTableRowCells<kQuickCallColumns, QiuckCall>(FindEntry<&OneKeySettings::QuickCalls>, TrailingComma::No);
}

void WriteStatusMessageHeader(ListFieldWriter& out) {
    WriteHeaderLine<StatusInformation>(kStatusColumns, out, TrailingComma::No);
}
bool WriteStatusMessageRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<StatusInformation>(kStatusColumns, cp, FindStatusMessage, number, notes, out,
                                                TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeStatusMessageRowCells() {
    return MakeTableRowCells<kStatusColumns, StatusInformation>(FindStatusMessage, TrailingComma::No);
}

void WriteOneTouchHeader(ListFieldWriter& out) { WriteHeaderLine<OneKey>(kOneTouchColumns, out, TrailingComma::No); }
bool WriteOneTouchRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<OneKey>(kOneTouchColumns, cp, FindEntry<&OneKeySettings::OneKeyList>, number, notes, out,
                                     TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeOneTouchRowCells() {
    return MakeTableRowCells<kOneTouchColumns, OneKey>(FindEntry<&OneKeySettings::OneKeyList>, TrailingComma::No);
}
