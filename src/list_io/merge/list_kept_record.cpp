#include "list_io/merge/list_kept_record.h"

namespace {

using K = PortListKind;

template <class List>
void CopyAt(List& to, const List& from, int32_t number, int32_t source) {
    if (number < 1 || static_cast<std::size_t>(number) > to.size()) return;
    if (source < 1 || static_cast<std::size_t>(source) > from.size()) return;
    to[static_cast<std::size_t>(number - 1)] = from[static_cast<std::size_t>(source - 1)];
}

// The code lists are numbered from 1 in their records.
template <class Numbered>
void CopyNumbered(Numbered& to, const Numbered& from, int32_t number, int32_t source, int32_t count) {
    if (number < 1 || number > count || source < 1 || source > count) return;
    to[number] = from[source];
}

}  // namespace

void KeepPreviousRecord(StagedLists& staged, PortListKind kind, int32_t number, int32_t from, const Codeplug& live) {
    Codeplug& s = staged.cp;
    switch (kind) {
        case K::Channel:
            CopyAt(s.ChannelList, live.ChannelList, number, from);
            break;
        case K::RadioId:
            CopyAt(s.RadioIdList, live.RadioIdList, number, from);
            break;
        case K::Zone:
            CopyAt(s.ZoneList, live.ZoneList, number, from);
            break;
        case K::ScanList:
            CopyAt(s.ScanLists, live.ScanLists, number, from);
            break;
        case K::Contact:
            CopyAt(s.ContactList, live.ContactList, number, from);
            break;
        case K::GroupCall:
            CopyAt(s.GroupCallList, live.GroupCallList, number, from);
            break;
        case K::FiveToneCode:
            CopyNumbered(s.RadioSet.Tone5.Codes, live.RadioSet.Tone5.Codes, number, from, 100);
            break;
        case K::TwoToneCode:
            CopyNumbered(s.RadioSet.Tone2.EncodeList, live.RadioSet.Tone2.EncodeList, number, from, 24);
            break;
        case K::DtmfCode:
            CopyAt(s.RadioSet.DTMF.DTMFCodes, live.RadioSet.DTMF.DTMFCodes, number, from);
            break;
        case K::QuickCall:
            CopyAt(s.RadioSet.OneKey.QuickCalls, live.RadioSet.OneKey.QuickCalls, number, from);
            break;
        case K::StatusMessage:
            CopyAt(s.RadioSet.OneKey.StatusList, live.RadioSet.OneKey.StatusList, number, from);
            break;
        case K::OneTouch:
            CopyAt(s.RadioSet.OneKey.OneKeyList, live.RadioSet.OneKey.OneKeyList, number, from);
            break;
        case K::RoamingZone:
            CopyAt(s.RoamingZoneList, live.RoamingZoneList, number, from);
            break;
        default:
            break;
    }
}
