#include "core/list_blanks.h"

#include <cstdint>
#include <string_view>

namespace {

// A text of one NUL character: the field reads as empty. Built once per field width: the blanks
// are made on every read of a slot not stored.
template <std::size_t N>
void SetNul(FixedText<N>& field) {
    static const FixedText<N> nul(std::string_view("\0", 1));
    field = nul;
}

template <std::size_t N>
void SetEmpty(FixedText<N>& field) {
    static const FixedText<N> empty("");
    field = empty;
}

template <class R>
void NumberUnused(R& record, std::size_t position) {
    record.ID = static_cast<decltype(record.ID)>(position + 1);
    record.Valid = 0;
}

}  // namespace

void ClearAddressBookSlot(CommunicationUnit& entry, std::size_t position) {
    NumberUnused(entry, position);
    SetNul(entry.CallID);
    entry.Num = 0;
    SetNul(entry.CBName);
}

void ClearContactSlot(DigiContactData& contact, std::size_t position) {
    NumberUnused(contact, position);
    contact.Call_Type = 0;
    SetNul(contact.Name);
    SetNul(contact.City);
    contact.Code = contact.ID;
    contact.Ring = 0;
    SetNul(contact.CallSign);
    SetNul(contact.Prov);
    SetNul(contact.Country);
    SetNul(contact.Remarks);
}

void ClearGroupCallSlot(GCall& list, std::size_t position) {
    NumberUnused(list, position);
    SetEmpty(list.G_Name);
    list.G_Count = 0;
    list.G_List.fill(-1);
}

void ClearMessageSlot(SMSData& message, std::size_t position) { NumberUnused(message, position); }

void ClearPresetMessageSlot(SMSData& message, std::size_t position) {
    NumberUnused(message, position);
    message.NoteAdd = static_cast<int16_t>(position);
}

void ClearCallLogSlot(CallLogData& entry, std::size_t position) { NumberUnused(entry, position); }
