#pragma once

// Whether an edited record's name or ID is taken by another present record of its list. The record
// being edited (ownIndex, 0-based) is always skipped and absent records never conflict.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/codeplug.h"
#include "core/list_kinds.h"

// True when no other present record of the list has the name. Kinds 0-7 and 15 have names; any other
// kind answers true.
bool CheckNameRepeat(const Codeplug& cp, int32_t ownIndex, ListKind kind, std::string_view name);

// True when the ID is free: radio IDs (kind 1) by Code, the address book (kind 4) by its number text,
// contacts (kind 5) by Code within the same call type; any other kind is free. An ID that is not a
// number is refused except in the address book, and so is a number beyond the 32-bit range.
bool CheckIdRepeat(const Codeplug& cp, int32_t ownIndex, ListKind kind, std::string_view id, int16_t callType);

// True unless another present channel has the name and the same receive and transmit frequency texts.
bool CheckChannelRepeat(const Codeplug& cp, int32_t ownIndex, std::string_view name, const ChannelData& channel);

// What an editor's save is checked with: the edited name, the ID text and call type where the list
// has them, and for channels the edited record.
struct RepeatCandidate {
    std::string name;
    std::string id;
    int16_t callType = 0;
    ChannelData channel;
};

inline constexpr int32_t kNameRepeatKey = 99000;
inline constexpr int32_t kIdRepeatKey = 99001;
inline constexpr int32_t kChannelRepeatKey = 99013;

// The checks each editor makes before it writes back, on what the user changed only: a name (an ID, a
// channel's name with its frequencies) that the present record at ownIndex already holds is never
// refused, though another record may share it. In each editor's order, with the duplicate-name option
// (AllowSameName) where the editor consults it: the key of the refusal text, 0 when the save may go on.
// Contacts skip the name test while allowSameName > 0; channels are tested only while it is > 0.
int32_t CheckRecordRepeat(const Codeplug& cp, ListKind kind, int32_t ownIndex, const RepeatCandidate& candidate,
                          int16_t allowSameName);
