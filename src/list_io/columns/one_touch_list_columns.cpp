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

// Every entry of an array writes a line, present or not.
template <class Record, class Array>
bool WriteEntryLine(std::span<const ListColumn<Record>> columns, const Codeplug& cp, const Array& entries,
                    int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    if (number < 1 || number > static_cast<int32_t>(entries.size())) return false;
    const Record& entry = entries[static_cast<std::size_t>(number - 1)];
    WriteRowLine<Record>(columns, {cp, entry, number, notes}, out, TrailingComma::No);
    return true;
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
    return WriteEntryLine<QiuckCall>(kQuickCallColumns, cp, cp.RadioSet.OneKey.QuickCalls, number, notes, out);
}

void WriteStatusMessageHeader(ListFieldWriter& out) {
    WriteHeaderLine<StatusInformation>(kStatusColumns, out, TrailingComma::No);
}
bool WriteStatusMessageRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    const auto& list = cp.RadioSet.OneKey.StatusList;
    if (number < 1 || number > static_cast<int32_t>(list.size()) ||
        list[static_cast<std::size_t>(number - 1)].Valid <= 0) {
        return false;
    }
    return WriteEntryLine<StatusInformation>(kStatusColumns, cp, list, number, notes, out);
}

void WriteOneTouchHeader(ListFieldWriter& out) { WriteHeaderLine<OneKey>(kOneTouchColumns, out, TrailingComma::No); }
bool WriteOneTouchRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteEntryLine<OneKey>(kOneTouchColumns, cp, cp.RadioSet.OneKey.OneKeyList, number, notes, out);
}
