#pragma once

// What a reset writes into every slot of the sparse lists of the codeplug, and the blank each of
// those lists reads in a slot it does not store: that same record written over a fresh one. After a
// reset such a list therefore stores only the slots the reset makes different from their blanks.
// A reset writes only these fields; the others keep what the slot held.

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
