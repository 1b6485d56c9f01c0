#include "support/sample_codeplug.h"

#include <string>

void FillCodeplug(Codeplug& cp) {
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        auto& c = cp.ChannelList[i];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        c.RX_Fre = 400.0 + static_cast<double>(i) * 0.0125;
        c.Dup = static_cast<int16_t>(i % 3);
        c.Offset_Fre = 5.0;
        c.Type = static_cast<int16_t>(i % 2);
        c.Name = i % 7 == 0 ? "频道" + std::to_string(i) : "Channel " + std::to_string(i + 1);
        c.Call_ID = static_cast<int32_t>(i % 1000);
        c.Call_ID_Index = -1;
        c.GroupID_Index = -1;
        c.ScanListSlot = {static_cast<uint8_t>(i % 16), 255, 255, 255, 255, 255, 255, 255};
        c.Spare[86] = static_cast<uint8_t>(i);
    }
    for (std::size_t i = 0; i < kRadioIdCapacity; ++i) {
        auto& r = cp.RadioIdList[i];
        r.ID = static_cast<int16_t>(i + 1);
        r.Valid = 1;
        r.Code = static_cast<int32_t>(1000000 + i);
        r.Name = "Radio " + std::to_string(i + 1);
    }
    for (std::size_t i = 0; i < kZoneCapacity; ++i) {
        auto& z = cp.ZoneList[i];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        z.Members.CH_Count = 16;
        for (int k = 0; k < 16; ++k) z.Members.Chs[static_cast<std::size_t>(k)] = static_cast<int16_t>(i * 16 + k);
        z.ZoneName = "区域 " + std::to_string(i + 1);
    }
    for (std::size_t i = 0; i < kScanListCapacity; ++i) {
        auto& s = cp.ScanLists[i];
        s.id = static_cast<int16_t>(i + 1);
        s.valid = 1;
        s.name = "Scan " + std::to_string(i + 1);
        s.Members.cH_Count = 16;
        for (int k = 0; k < 32; ++k) {
            s.Members.CH_Index[static_cast<std::size_t>(k)] = k < 16 ? static_cast<int16_t>(i * 16 + k) : -1;
            s.Members.Zone_Index[static_cast<std::size_t>(k)] = k < 16 ? static_cast<int16_t>(i) : -1;
        }
    }
    for (std::size_t i = 0; i < kAddressBookCapacity; ++i) {
        auto& a = cp.AddressBook[i];
        a.ID = static_cast<int16_t>(i + 1);
        a.Valid = 1;
        a.CallID = std::to_string(5550000 + i);
        a.CBName = "Book " + std::to_string(i);
    }
    for (std::size_t i = 0; i < kContactCapacity; ++i) {
        auto& c = cp.ContactList[i];
        c = DigiContactData{};
        c.ID = static_cast<int32_t>(i + 1);
        c.Valid = 1;
        // As a radio holds them: one all-call contact with the all-call ID, a ring on private calls only.
        c.Call_Type = static_cast<int16_t>(i % 3 == 2 && i != 2 ? 0 : i % 3);
        c.Code = c.Call_Type == 2 ? DigiContactData::kAllCallId : static_cast<int32_t>(2000000 + i);
        c.Ring = static_cast<int16_t>(c.Call_Type == 0 ? i % 2 : 0);
        c.Name = i % 5 == 0 ? "联系人" + std::to_string(i) : "Contact " + std::to_string(i + 1);
        c.City = "City";
        c.CallSign = "BG" + std::to_string(i);
        c.Prov = "State";
        c.Country = "Country";
        c.Remarks = "";
    }
    for (auto* log : {&cp.CallLogList1, &cp.CallLogList2, &cp.CallLogList3}) {
        for (std::size_t i = 0; i < kCallLogCapacity; ++i) {
            auto& l = (*log)[i];
            l.ID = static_cast<int16_t>(i + 1);
            l.Valid = 1;
            l.PeerId = static_cast<int32_t>(i * 3);
            l.CallTime = {2026, 12, 12, 10, 30, static_cast<int16_t>(i % 60)};
        }
    }
    const auto fillMessages = [](auto& sms) {
        for (std::size_t i = 0; i < kSmsCapacity; ++i) {
            auto& m = sms[i];
            m.ID = static_cast<int16_t>(i + 1);
            m.Valid = 1;
            m.Size = 1.5 * static_cast<double>(i);
            m.Context = "消息 message " + std::to_string(i);
        }
    };
    fillMessages(cp.SmsList1);
    fillMessages(cp.SmsList2);
    fillMessages(cp.SmsList3);
    fillMessages(cp.PrefabSmsList);
    for (std::size_t i = 0; i < 40; ++i) {
        auto& r = cp.RecordingList[i * 1000];
        r.ID = static_cast<int32_t>(i * 1000 + 1);
        r.Valid = 1;
        r.DataLen = static_cast<int32_t>(i);
        cp.RecordingDataList[i * 1000].Loaded = 1;
        cp.RecordingDataList[i * 1000].Data.assign(i, static_cast<uint8_t>(i));
    }
    for (std::size_t i = 0; i < kGroupCallCapacity; ++i) {
        auto& g = cp.GroupCallList[i];
        g.ID = static_cast<int16_t>(i + 1);
        g.Valid = 1;
        g.G_Name = "Group " + std::to_string(i + 1);
        g.G_Count = 2;
        g.G_List.fill(-1);
        g.G_List[0] = static_cast<int32_t>(i);
        g.G_List[1] = static_cast<int32_t>(i + 1);
    }
    for (std::size_t i = 0; i < kEncryptCodeCapacity; ++i) cp.EncryptCodeList[i] = {static_cast<int32_t>(i), 7};
    for (std::size_t i = 0; i < kRepeaterOffsetCapacity; ++i) cp.RepeaterOffsetList[i] = 0.6 + 0.001 * static_cast<double>(i);
    for (std::size_t i = 0; i < kTone2DecodeCapacity; ++i) cp.Tone2DecodeList[i].FirstTone = 300.5 + static_cast<double>(i);
    for (std::size_t i = 0; i < kAesKeyCapacity; ++i) {
        cp.AesKeyList[i].key_id = static_cast<uint8_t>(i);
        cp.AesKeyList[i].EMG_Key = "0123456789ABCDEF";
        cp.AesKeyList[i].aes_key_num = 16;
    }
    for (std::size_t i = 0; i < kRoamingChannelCapacity; ++i) {
        cp.RoamingChannelList[i].Valid = 1;
        cp.RoamingChannelList[i].RX_Freq = 430.0 + static_cast<double>(i) * 0.025;
        cp.RoamingChannelList[i].TX_Freq = cp.RoamingChannelList[i].RX_Freq + 5;
        cp.RoamingChannelList[i].WCName = "Roam " + std::to_string(i);
    }
    for (std::size_t i = 0; i < kRoamingZoneCapacity; ++i) {
        cp.RoamingZoneList[i].ID = static_cast<int16_t>(i + 1);
        cp.RoamingZoneList[i].Valid = 1;
        cp.RoamingZoneList[i].Name = "RZ " + std::to_string(i);
        cp.RoamingZoneList[i].RomaCH_Count = 1;
        cp.RoamingZoneList[i].RomaCH_Index[0] = static_cast<int16_t>(i);
    }
    cp.AlertToneSet[14] = {2500, 200};
    cp.AprsInfo.AprsTxText = "APRS comment";
    cp.RadioSet.Tone5.Codes[100].Tones = "12345";
    cp.RadioSet.Option.ProgramPassWord = "1234";
    cp.RadioSet.Alert.D_Kill_Str = std::string(250, 'k');
}

void PutContact(Codeplug& cp, std::size_t index, int32_t code, int16_t type, const std::string& name) {
    DigiContactData& contact = cp.ContactList[index];
    contact.Valid = 1;
    contact.Code = code;
    contact.Call_Type = type;
    contact.Name = name + '\0';
}
