#include "list_io/merge/list_kept_record.h"

namespace {

using K = PortListKind;

template <class List>
void CopyAt(List& to, const List& from, int32_t number) {
    if (number < 1 || static_cast<std::size_t>(number) > from.size()) return;
    const auto i = static_cast<std::size_t>(number - 1);
    to[i] = from[i];
}

// The code lists are numbered from 1 in their records.
template <class Numbered>
void CopyNumbered(Numbered& to, const Numbered& from, int32_t number, int32_t count) {
    if (number < 1 || number > count) return;
    to[number] = from[number];
}

}  // namespace

void KeepPreviousRecord(StagedLists& staged, PortListKind kind, int32_t number, const Codeplug& live) {
    Codeplug& s = staged.cp;
    switch (kind) {
        case K::Channel:
            CopyAt(s.ChannelList, live.ChannelList, number);
            break;
        case K::RadioId:
            CopyAt(s.RadioIdList, live.RadioIdList, number);
            break;
        case K::Zone:
            CopyAt(s.ZoneList, live.ZoneList, number);
            break;
        case K::ScanList:
            CopyAt(s.ScanLists, live.ScanLists, number);
            break;
        case K::Contact:
            CopyAt(s.ContactList, live.ContactList, number);
            break;
        case K::GroupCall:
            CopyAt(s.GroupCallList, live.GroupCallList, number);
            break;
        case K::FiveToneCode:
            CopyNumbered(s.RadioSet.Tone5.Codes, live.RadioSet.Tone5.Codes, number, 100);
            break;
        case K::TwoToneCode:
            CopyNumbered(s.RadioSet.Tone2.EncodeList, live.RadioSet.Tone2.EncodeList, number, 24);
            break;
        case K::DtmfCode:
            CopyAt(s.RadioSet.DTMF.DTMFCodes, live.RadioSet.DTMF.DTMFCodes, number);
            break;
        case K::QuickCall:
            CopyAt(s.RadioSet.OneKey.QuickCalls, live.RadioSet.OneKey.QuickCalls, number);
            break;
        case K::StatusMessage:
            CopyAt(s.RadioSet.OneKey.StatusList, live.RadioSet.OneKey.StatusList, number);
            break;
        case K::OneTouch:
            CopyAt(s.RadioSet.OneKey.OneKeyList, live.RadioSet.OneKey.OneKeyList, number);
            break;
        case K::RoamingZone:
            CopyAt(s.RoamingZoneList, live.RoamingZoneList, number);
            break;
        default:
            break;
    }
}
