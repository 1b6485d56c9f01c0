#pragma once

// What a slot of each sparse list of the codeplug holds after a reset, and the blank the list reads in
// a slot it does not store: these fields written over a fresh record. The codeplug's reset stores no
// slot but the ones it makes present; ClearStoredSlots writes only these fields into the stored slots,
// and the others keep what the slot held.

#include <cstddef>

#include "core/digital_records.h"
#include "core/sparse_list.h"

void ClearAddressBookSlot(CommunicationUnit& entry, std::size_t position);
void ClearContactSlot(DigiContactData& contact, std::size_t position);
void ClearGroupCallSlot(GCall& list, std::size_t position);
void ClearMessageSlot(SMSData& message, std::size_t position);
void ClearPresetMessageSlot(SMSData& message, std::size_t position);
void ClearCallLogSlot(CallLogData& entry, std::size_t position);

// The blank of a list whose reset writes Clear(record, position) into every slot.
template <class T, void (*Clear)(T&, std::size_t)>
struct ClearedBlank {
    static T At(std::size_t position) {
        T blank{};
        Clear(blank, position);
        return blank;
    }
};

// Writes the reset's fields into every stored slot of the list; the slots it does not store read as
// their blanks already.
template <class T, std::size_t N, void (*Clear)(T&, std::size_t)>
void ClearStoredSlots(SparseList<T, N, ClearedBlank<T, Clear>>& list) {
    for (std::size_t k = 0; k < list.StoredSize(); ++k) Clear(list[k], k);
}
