#include "main_window/small_codeplug.h"

#include <array>
#include <cstddef>
#include <string>

void FillSmallCodeplug(Codeplug& cp) {
    const std::array<const char*, 5> channelNames = {"Repeater A", "Simplex 1", "频道 3", "Workshop", "Site DMR"};
    for (std::size_t i = 0; i < channelNames.size(); ++i) {
        auto& c = cp.ChannelList[i];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        c.RX_Fre = 430.0125 + static_cast<double>(i) * 0.5;
        c.Dup = static_cast<int16_t>(i % 3);
        c.Offset_Fre = 5.0;
        c.Type = static_cast<int16_t>(i >= 3 ? 1 : 0);
        c.Power = static_cast<int16_t>(i % 3);
        c.WN = 1;
        c.Name = channelNames[i];
        c.ScanListSlot = {0, 255, 255, 255, 255, 255, 255, 255};
    }
    const std::array<const char*, 3> zoneNames = {"Town", "Country", "区域 3"};
    for (std::size_t i = 0; i < zoneNames.size(); ++i) {
        auto& z = cp.ZoneList[i];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        z.ZoneName = zoneNames[i];
        z.Members.CH_Count = 2;
        z.Members.Chs.fill(-1);
        z.Members.Chs[0] = static_cast<int16_t>(i);
        z.Members.Chs[1] = static_cast<int16_t>(i + 1);
    }
    auto& scan = cp.ScanLists[0];
    scan.id = 1;
    scan.valid = 1;
    scan.name = "All";
    scan.Members.cH_Count = 3;
    scan.Members.CH_Index.fill(-1);
    scan.Members.Zone_Index.fill(-1);
    for (int16_t k = 0; k < 3; ++k) {
        scan.Members.CH_Index[static_cast<std::size_t>(k)] = k;
        scan.Members.Zone_Index[static_cast<std::size_t>(k)] = k;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        auto& r = cp.RadioIdList[i];
        r.ID = static_cast<int16_t>(i + 1);
        r.Valid = 1;
        r.Code = static_cast<int32_t>(2300001 + i);
        r.Name = "Radio " + std::to_string(i + 1);
    }
    const std::array<const char*, 4> contactNames = {"Dispatch", "Alice", "Bob", "Everyone"};
    for (std::size_t i = 0; i < contactNames.size(); ++i) {
        auto& c = cp.ContactList[i];
        c.ID = static_cast<int32_t>(i + 1);
        c.Valid = 1;
        c.Name = contactNames[i];
        c.Call_Type = static_cast<int16_t>(i == 0 ? 1 : (i == 3 ? 2 : 0));
        c.Code = i == 3 ? DigiContactData::kAllCallId : static_cast<int32_t>(9000 + i);
    }
    auto& group = cp.GroupCallList[0];
    group.ID = 1;
    group.Valid = 1;
    group.G_Name = "Crew";
    group.G_Count = 2;
    group.G_List.fill(-1);
    group.G_List[0] = 1;
    group.G_List[1] = 2;
    auto& fence = cp.GpsZoneList[0];
    fence.OnOff = 1;
    fence.Zone = 1;
    fence.GpsName = "Yard";
    fence.Distance = 500;
}
