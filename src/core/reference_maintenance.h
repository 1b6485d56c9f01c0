#pragma once

// Repairs the references between lists after a record was stored, deleted, pasted or moved, so
// the radio never receives a reference to an empty entry. A repair that changes what a grid
// shows asks the main window to refill that grid.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"

// The items of a channel chooser: firstText (when not empty) with data 0, then every present
// channel whose Type bit 0 equals typeFilter (every present channel when typeFilter < 0), named
// after the channel and valued with its 1-based number, in channel order.
std::vector<ComboItem> FillChannelCombo(const Codeplug& cp, int typeFilter, std::string_view firstText);

// The lowest present zone whose members hold the channel; -1 when none holds it or the channel
// is not present.
int FindChannelZone(const Codeplug& cp, int channel);

// A contact read from the radio moved from oldIndex to newIndex: channels whose pending link is
// oldIndex, one-touch calls of it and group-list members follow.
void ChangeContactRef(Codeplug& cp, int32_t oldIndex, int32_t newIndex);

// The contact at oldPosition now stands at newPosition: the channel's contact, or the group list's
// members, follow it.
void RelinkContactIn(ChannelData& channel, int32_t newPosition, int32_t oldPosition);
void RelinkContactIn(GCall& list, int32_t newPosition, int32_t oldPosition);
// The same for the one-touch calls that name it (CallAttr 2, CallList its 1-based number).
void RelinkOneTouchContact(Codeplug& cp, int32_t newPosition, int32_t oldPosition);

// Every channel keeps only the scan-list slots that name present scan lists, packed to the front.
void UpdateScanListRefs(Codeplug& cp);

// The one-touch call type of a contact call type: 1 (group) gives 0, 2 (all) 2, else 1.
int GetOneKeyCallType(int contactCallType);

// After contact `number` (1-based) was stored or deleted; oldValid and oldCallType are its values
// from before.
void UpdateContactRefs(Codeplug& cp, int32_t number, int16_t oldValid, int16_t oldCallType);

// Channels that name a group-call list that is not present name none; redraw refills the channels.
void UpdateGCallRefs(Codeplug& cp, bool redraw);

// After radio ID `number` (1-based) was stored or deleted.
void UpdatePersonRefs(Codeplug& cp, int32_t number, int16_t oldValid);

// After channel `number` (1-based) was stored or deleted.
void UpdateChannelRefs(Codeplug& cp, int32_t number, int16_t oldValid);

// After the DTMF, 2-Tone or 5-Tone code lists changed.
void UpdateSignalCodeRefs(Codeplug& cp);

// After a zone was stored, deleted or pasted.
void UpdateZoneRefs(Codeplug& cp);

// A record pasted from the grid clipboard was copied from the lists as they were then: what it
// names may have gone since, and the repairs that ran then did not reach the copy. These bring the
// pasted record's own references in line with the lists, as those repairs treat the records that
// stayed; a zone, scan list or group list left without members is not present.
void RepairPastedChannel(const Codeplug& cp, ChannelData& channel);
void RepairPastedZone(const Codeplug& cp, ZoneData& zone);
void RepairPastedScanList(const Codeplug& cp, Scan& scan);
void RepairPastedGroupList(const Codeplug& cp, GCall& list);

// After the zone records at a and b exchanged places.
void SwapZoneRefs(Codeplug& cp, int a, int b);

// A code reference checked against its code list (2-Tone encode entries, 5-Tone codes, DTMF
// codes), each present entry standing for its 0-based position + base: the reference when it names
// a present entry, else the first present one when useFirst is set, else 0.
int Check2ToneCodeRef(const Codeplug& cp, int ref, int base, bool useFirst);
int Check5ToneCodeRef(const Codeplug& cp, int ref, int base, bool useFirst);
int CheckDTMFCodeRef(const Codeplug& cp, int ref, int base, bool useFirst);
// A quick-call slot's 1-based code number checked against the code list of its kind (1 DTMF, 2
// 2-Tone, 3 5-Tone): kept when it names a code in use, else 0; 0 for any other kind.
int CheckQuickCallCodeRef(const Codeplug& cp, const QiuckCall& call);
