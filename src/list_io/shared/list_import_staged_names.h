#pragma once

// The names of a staged list's present records by slot, in UTF-8 and with the hash the import's key
// tables file them under. The conflict check converts each staged contact's name as it learns the
// record; the merge indexes the contacts by name from these instead of converting and hashing them
// all again.

#include <cstddef>
#include <string>
#include <vector>

struct StagedRecordName {
    std::string text;
    std::size_t hash = 0;
    bool present = false;
};

struct StagedRecordNames {
    std::vector<StagedRecordName> bySlot;  // a slot past the end holds no present record
};
