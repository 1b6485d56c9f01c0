#include "list_io/columns/digital_list_columns.h"

#include <algorithm>
#include <vector>

#include "core/fixed_text.h"
#include "core/program_records.h"
#include "main_window/grid/lookups.h"

namespace {

using Heading = ListHeading;
using RadioIdRow = ListRow<SelfCodeData>;

constexpr ListColumn<SelfCodeData> kRadioIdColumns[] = {
    {Heading::Text(10100), kNoValueCode, RecordNumber<SelfCodeData>},
    {Heading::Text(10101), kNoValueCode, [](const RadioIdRow& r) { return r.record.Code; }},
    {Heading::Text(10103), kNoValueCode, [](const RadioIdRow& r) -> const auto& { return r.record.Name; }},
};

// The contact headings from "Radio ID" on are the same English texts in every language.
using ContactRow = ListRow<DigiContactData>;
using Option = OptionBlockData;

ListEnumCell ContactEnum(int16_t code, int16_t value) { return {PortListKind::Contact, code, value}; }

constexpr ListColumn<DigiContactData> kContactColumns[] = {
    {Heading::Text(10500), kNoValueCode, RecordNumber<DigiContactData>},
    {Heading::Fixed("Radio ID"), kNoValueCode, [](const ContactRow& r) { return r.record.Code; }},
    {Heading::Fixed("Callsign"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.CallSign; },
     ColumnShown::WithOptionByte, Option::kCallSignColumn},
    {Heading::Fixed("Name"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.Name; }},
    {Heading::Fixed("City"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.City; },
     ColumnShown::WithOptionByte, Option::kCityColumn},
    {Heading::Fixed("State"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.Prov; },
     ColumnShown::WithOptionByte, Option::kStateColumn},
    {Heading::Fixed("Country"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.Country; },
     ColumnShown::WithOptionByte, Option::kCountryColumn},
    {Heading::Fixed("Remarks"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.Remarks; },
     ColumnShown::WithOptionByte, Option::kRemarksColumn},
    {Heading::Text(10505), 8, [](const ContactRow& r) { return ContactEnum(r.code, r.record.Call_Type); }},
    {Heading::Text(10502), 9, [](const ContactRow& r) { return ContactEnum(r.code, r.record.Ring); }},
};

using GroupRow = ListRow<GCall>;

// One text per member of the group, over the members the count stands for. A member without a present
// contact or without a name is left out of every member column: the reader drops empty names, so
// keeping its number would set the names and numbers apart.
template <class Append>
void WriteGroupMembers(const GroupRow& r, ListFieldWriter& out, Append append) {
    const GCall& group = r.record;
    const auto count = static_cast<std::size_t>(MemberCount(group.G_Count, group.G_List.size()));
    WriteMemberList<int32_t>(
        out, std::span<const int32_t>(group.G_List).first(count),
        [&](int32_t member) {
            const auto* contact = FindPresentRecord(r.cp.ContactList, member);
            return contact != nullptr && !IsWrittenMemberNameEmpty(contact->Name);
        },
        append);
}

constexpr ListColumn<GCall> kGroupCallColumns[] = {
    {Heading::Text(11500), kNoValueCode, RecordNumber<GCall>},
    {Heading::Text(11501), kNoValueCode, [](const GroupRow& r) -> const auto& { return r.record.G_Name; }},
    {Heading::Text(11503), kNoValueCode,
     [](const GroupRow& r, ListFieldWriter& out) {
         WriteGroupMembers(r, out, [&](int32_t member) {
             AppendMemberName(FindPresentRecord(r.cp.ContactList, member)->Name, r.notes, out);
         });
     }},
    {Heading::TextPair(11503, " ", 20510), kNoValueCode,
     [](const GroupRow& r, ListFieldWriter& out) {
         WriteGroupMembers(r, out, [&](int32_t member) { out.AppendPart(GetContactCallId(r.cp, member)); });
     },
     ColumnShown::WithSameName},
};

}  // namespace

void WriteRadioIdHeader(ListFieldWriter& out) { WriteHeaderLine<SelfCodeData>(kRadioIdColumns, out, TrailingComma::No); }
bool WriteRadioIdRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kRadioIdColumns, SelfCodeData>(cp, FindPresentRow<&Codeplug::RadioIdList>, number, notes,
                                                            out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeRadioIdRowCells() {
    return MakeTableRowCells<kRadioIdColumns, SelfCodeData>(FindPresentRow<&Codeplug::RadioIdList>, TrailingComma::No);
}

void WriteContactHeader(ListFieldWriter& out) { WriteHeaderLine<DigiContactData>(kContactColumns, out, TrailingComma::No); }
bool WriteContactRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kContactColumns, DigiContactData>(cp, FindPresentRow<&Codeplug::ContactList>, number,
                                                               notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeContactRowCells() {
    return MakeTableRowCells<kContactColumns, DigiContactData>(FindPresentRow<&Codeplug::ContactList>,
                                              TrailingComma::No);
}

void WriteGroupCallHeader(ListFieldWriter& out) { WriteHeaderLine<GCall>(kGroupCallColumns, out, TrailingComma::No); }
bool WriteGroupCallRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kGroupCallColumns, GCall>(cp, FindPresentRow<&Codeplug::GroupCallList>, number, notes, out,
                                                       TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeGroupCallRowCells() {
    return MakeTableRowCells<kGroupCallColumns, GCall>(FindPresentRow<&Codeplug::GroupCallList>, TrailingComma::No);
}
