#include "main_window/random_codeplug.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/record_access.h"

namespace {

class Draw {
  public:
    explicit Draw(uint32_t seed) : engine_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }
    // A name of the pool: the radio's form (blank padded) or the program's (a NUL after it).
    std::string Name(const char* base) {
        const std::string name = std::string(base) + " " + std::to_string(Int(1, 6));
        return Chance(50) ? name + '\0' : name;
    }
    // Up to `count` of the items in any order.
    std::vector<int> Some(std::vector<int> items, std::size_t count) {
        std::shuffle(items.begin(), items.end(), engine_);
        items.resize(std::min(items.size(), static_cast<std::size_t>(Int(1, static_cast<int>(count)))));
        return items;
    }
    // A frequency of the UHF band on a 12.5 kHz raster.
    double Frequency() { return 400.0 + 0.0125 * Int(80, 6320); }

  private:
    std::mt19937 engine_;
};

// The positions of the present records of a list.
template <class List>
std::vector<int> PresentPositions(const List& list) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsPresent(list[i])) positions.push_back(static_cast<int>(i));
    }
    return positions;
}

// Members first, then the unused entries -1 (as the program stores them) or 0 (as a radio read does).
template <class Entries>
void PutMembers(Draw& draw, const std::vector<int>& members, Entries& entries) {
    const auto unused = static_cast<typename Entries::value_type>(draw.Chance(50) ? -1 : 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = i < members.size() ? static_cast<typename Entries::value_type>(members[i]) : unused;
    }
}

void FillChannels(Codeplug& cp, Draw& draw) {
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        ChannelData& c = cp.ChannelList[i];
        if (i > 0 && !draw.Chance(40)) continue;
        c.Valid = 1;
        c.RX_Fre = draw.Frequency();
        c.Dup = 0;
        c.Offset_Fre = 0;
        c.Type = static_cast<int16_t>(draw.Int(0, 1));
        c.Name = draw.Name("Site");
        c.Call_ID = 0;
        c.ScanListSlot.fill(255);
    }
}

void FillZones(Codeplug& cp, Draw& draw) {
    const std::vector<int> channels = PresentPositions(cp.ChannelList);
    for (std::size_t n = 0; n < cp.ZoneList.size(); ++n) {
        ZoneData& z = cp.ZoneList[n];
        if (!draw.Chance(60)) continue;
        const std::vector<int> members = draw.Some(channels, z.Members.Chs.size());
        z.Valid = 1;
        z.ZoneName = draw.Name("Area");
        z.Members.CH_Count = static_cast<int16_t>(members.size());
        PutMembers(draw, members, z.Members.Chs);
        z.CurWorkCH = static_cast<int16_t>(members.front());
    }
}

void FillScanLists(Codeplug& cp, Draw& draw) {
    // The channels a present zone holds, under the first zone that holds them.
    std::vector<int> channels;
    std::vector<int> zoneOf(cp.ChannelList.size(), -1);
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        const ZoneData& zone = cp.ZoneList[z];
        if (!IsPresent(zone)) continue;
        for (int k = 0; k < zone.Members.CH_Count; ++k) {
            const int channel = zone.Members.Chs[static_cast<std::size_t>(k)];
            if (zoneOf[static_cast<std::size_t>(channel)] >= 0) continue;
            zoneOf[static_cast<std::size_t>(channel)] = static_cast<int>(z);
            channels.push_back(channel);
        }
    }
    if (channels.empty()) return;
    for (std::size_t n = 0; n < cp.ScanLists.size(); ++n) {
        Scan& s = cp.ScanLists[n];
        if (!draw.Chance(50)) continue;
        const std::vector<int> members = draw.Some(channels, s.Members.CH_Index.size());
        std::vector<int> zones;
        for (const int channel : members) zones.push_back(zoneOf[static_cast<std::size_t>(channel)]);
        s.valid = 1;
        s.name = draw.Name("Scan");
        s.Members.cH_Count = static_cast<int16_t>(members.size());
        PutMembers(draw, members, s.Members.CH_Index);
        PutMembers(draw, zones, s.Members.Zone_Index);
    }
}

void FillRadioIds(Codeplug& cp, Draw& draw) {
    int32_t code = draw.Int(1, 1000);
    for (std::size_t n = 0; n < cp.RadioIdList.size(); ++n) {
        SelfCodeData& r = cp.RadioIdList[n];
        code += draw.Int(1, 50000);
        if (!draw.Chance(30)) continue;
        r.Valid = 1;
        r.Code = code;
        r.CC = static_cast<int16_t>(draw.Int(0, 15));
        r.Name = draw.Name("Unit");
    }
}

void FillAddressBook(Codeplug& cp, Draw& draw) {
    int number = 100;
    for (std::size_t n = 0; n < cp.AddressBook.size(); ++n) {
        CommunicationUnit& a = cp.AddressBook[n];
        number += draw.Int(1, 900);
        if (!draw.Chance(40)) continue;
        const std::string digits = std::to_string(number);
        a.Valid = 1;
        a.CallID = draw.Chance(50) ? digits + '\0' : digits;
        // A radio may hold an entry whose digit count is 0.
        a.Num = static_cast<int16_t>(draw.Chance(15) ? 0 : digits.size());
        a.CBName = draw.Name("Home");
    }
}

void FillContacts(Codeplug& cp, Draw& draw) {
    bool allCall = false;
    int32_t code = 1;
    for (std::size_t i = 0; i < cp.ContactList.size(); ++i) {
        code += draw.Int(1, 15000);
        if (i > 0 && !draw.Chance(20)) continue;
        DigiContactData& c = cp.ContactList[i];
        c.Valid = 1;
        c.Call_Type = static_cast<int16_t>(i == 0 ? 1 : draw.Int(0, 1));
        c.Code = code;
        c.Ring = static_cast<int16_t>(c.Call_Type == 0 ? draw.Int(0, 1) : 0);
        if (!allCall && i > 0 && draw.Chance(5)) {
            allCall = true;
            c.Call_Type = 2;
            c.Code = DigiContactData::kAllCallId;
            c.Ring = 0;
        }
        c.Name = draw.Name("调度台");
        c.City = draw.Name("City");
    }
}

void FillGroupLists(Codeplug& cp, Draw& draw) {
    std::vector<int> groups;
    for (std::size_t i = 0; i < cp.ContactList.size(); ++i) {
        const DigiContactData& c = cp.ContactList[i];
        if (IsPresent(c) && c.Call_Type == 1) groups.push_back(static_cast<int>(i));
    }
    for (std::size_t n = 0; n < cp.GroupCallList.size(); ++n) {
        GCall& g = cp.GroupCallList[n];
        if (!draw.Chance(20)) continue;
        const std::vector<int> members = draw.Some(groups, g.G_List.size());
        g.Valid = 1;
        g.G_Name = draw.Name("Team");
        g.G_Count = static_cast<int16_t>(members.size());
        PutMembers(draw, members, g.G_List);
    }
}

void FillRoaming(Codeplug& cp, Draw& draw) {
    for (std::size_t i = 0; i < cp.RoamingChannelList.size(); ++i) {
        Wander_Channel& w = cp.RoamingChannelList[i];
        if (i > 0 && !draw.Chance(30)) continue;
        w.Valid = 1;
        w.RX_Freq = draw.Frequency();
        w.TX_Freq = w.RX_Freq > 401 ? w.RX_Freq - 1 : w.RX_Freq + 1;
        w.CC = static_cast<uint8_t>(draw.Int(0, 16));
        w.Slot = static_cast<uint8_t>(draw.Int(0, 2));
        w.WCName = draw.Name("Hop");
    }
    const std::vector<int> channels = PresentPositions(cp.RoamingChannelList);
    for (std::size_t n = 0; n < cp.RoamingZoneList.size(); ++n) {
        RomaZone& z = cp.RoamingZoneList[n];
        if (!draw.Chance(30)) continue;
        const std::vector<int> members = draw.Some(channels, z.RomaCH_Index.size());
        z.Valid = 1;
        z.Name = draw.Name("Roam");
        z.RomaCH_Count = static_cast<int16_t>(members.size());
        PutMembers(draw, members, z.RomaCH_Index);
    }
}

void FillKeys(Codeplug& cp, Draw& draw) {
    for (std::size_t n = 0; n < cp.EncryptCodeList.size(); ++n) cp.EncryptCodeList[n] = {draw.Int(0, 0xFFFF), draw.Int(0, 0xFFFF)};
    std::vector<int> ids(255);
    std::iota(ids.begin(), ids.end(), 1);
    const std::vector<int> shuffled = draw.Some(ids, ids.size());
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < cp.AesKeyList.size(); ++i) {
        EMG_Code32& key = cp.AesKeyList[i];
        key.key_id = static_cast<uint8_t>(draw.Chance(50) && i < shuffled.size() ? shuffled[i] : 0);
        std::string digits;
        for (int n = draw.Chance(30) ? 0 : draw.Int(1, 64); n > 0; --n) digits.push_back(kHex[draw.Int(0, 15)]);
        key.EMG_Key = draw.Chance(50) && digits.size() < 64 ? digits + '\0' : digits;
        key.aes_key_num = static_cast<uint8_t>(digits.size());
    }
    for (std::size_t n = 0; n < cp.RepeaterOffsetList.size(); ++n) {
        cp.RepeaterOffsetList[n] = draw.Chance(20) ? 0 : 0.005 * draw.Int(1, 4000);
    }
}

void FillFences(Codeplug& cp, Draw& draw) {
    for (std::size_t n = 0; n < cp.GpsZoneList.size(); ++n) {
        GpsZoneRec& fence = cp.GpsZoneList[n];
        fence.OnOff = static_cast<uint8_t>(draw.Int(0, 1));
        fence.Zone = static_cast<uint8_t>(draw.Chance(30) ? 255 : draw.Int(0, 15));
        fence.Coord = {static_cast<int16_t>(draw.Int(0, 89)), static_cast<int16_t>(draw.Int(0, 59)),
                       static_cast<int16_t>(draw.Int(0, 99)), static_cast<int16_t>(draw.Int(0, 1)),
                       static_cast<int16_t>(draw.Int(0, 179)), static_cast<int16_t>(draw.Int(0, 59)),
                       static_cast<int16_t>(draw.Int(0, 99)), static_cast<int16_t>(draw.Int(0, 1))};
        fence.Distance = draw.Int(10, 100000);
        fence.GpsName = draw.Name("Fence");
    }
}

}  // namespace

void FillRandomCodeplug(Codeplug& cp, uint32_t seed) {
    Draw draw(seed);
    FillChannels(cp, draw);
    FillZones(cp, draw);
    FillScanLists(cp, draw);
    FillRadioIds(cp, draw);
    FillAddressBook(cp, draw);
    FillContacts(cp, draw);
    FillGroupLists(cp, draw);
    FillRoaming(cp, draw);
    FillKeys(cp, draw);
    FillFences(cp, draw);
}
