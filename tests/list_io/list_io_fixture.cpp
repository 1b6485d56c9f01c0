#include "list_io_fixture.h"

#include <fstream>
#include <sstream>

#include "support/sample_codeplug.h"
#include "support/source_dir.h"

namespace {

ChannelData& AddChannel(Codeplug& cp, int index, const char* name) {
    ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(index)];
    channel.ID = static_cast<int16_t>(index + 1);
    channel.Valid = 1;
    channel.Name = name;
    channel.ScanListSlot.fill(255);
    channel.Call_ID = -1;
    return channel;
}

void FillChannels(Codeplug& cp) {
    ChannelData& home = AddChannel(cp, 0, "Home");
    home.RX_Fre = 433.0;
    home.Dup = 1;
    home.Offset_Fre = 5.0;
    home.Power = 2;
    home.WN = 1;
    home.Dec_Type = 1;
    home.Dec_CTCSS = 12;
    home.Enc_Type = 2;
    home.Enc_DCS = 19;
    home.Define_CTCSS = 2511;
    home.Call_ID = 0;
    home.Own_ID = 0;
    home.RepLock = 1;
    home.SQLCON = 1;
    home.RPGA = 1;
    home.Ptt_ID = 3;
    home.CC = 1;
    home.GroupID = 1;
    home.OVIE = 1;
    home.GPS_Report = 1;
    home.ScanListSlot[0] = 0;
    home.ScanListSlot[1] = 1;
    home.ScanListSlot[2] = 5;  // a scan list that is not present

    ChannelData& third = AddChannel(cp, 2, "频道三");
    third.RX_Fre = 438.00625;
    third.Dup = 2;
    third.Offset_Fre = 0.5;
    third.Type = 1;
    third.Power = 9;
    third.Dec_Type = 1;
    third.Dec_CTCSS = 51;  // the user tone
    third.Define_CTCSS = 885;
    third.Call_ID = 5;  // not present
    third.Own_ID = 7;   // not present
    third.RepLock = 3;
    third.DTMFCode = 4;
    third.RPGRCODE_2T = 1;
    third.RPGRCODE_5T = 99;
    third.Ptt_ID = 9;
    third.CC = 15;
    third.Slot = 1;
    third.EMG_Kind = 1;
    third.EMG_Key = 3;
    third.TalkAround = 1;
    third.ScanListSlot[0] = 1;

    ChannelData& bar = AddChannel(cp, 4, "A|B");
    bar.RX_Fre = 145.5;
    bar.Call_ID = 1;
    bar.Type = 3;
    bar.RepLock = 2;
}

void FillZonesAndScanLists(Codeplug& cp) {
    ZoneData& first = cp.ZoneList[0];
    first.Valid = 1;
    first.ZoneName = "Zone A";
    first.Members.CH_Count = 4;
    first.Members.Chs = {0, 2, 1, 4};

    ZoneData& empty = cp.ZoneList[2];
    empty.Valid = 1;
    empty.ZoneName = "Empty";

    ZoneData& overfull = cp.ZoneList[3];  // a count beyond the member array
    overfull.Valid = 1;
    overfull.ZoneName = "Overfull";
    overfull.Members.CH_Count = 40;
    overfull.Members.Chs.fill(0);

    Scan& scan = cp.ScanLists[0];
    scan.valid = 1;
    scan.name = "Scan 1";
    scan.Timing = {1, 3, 2, 0, 6, 5, 50, 1, 25};
    scan.Members.cH_Count = 2;
    scan.Members.CH_Index[0] = 0;
    scan.Members.CH_Index[1] = 2;

    Scan& second = cp.ScanLists[1];
    second.valid = 1;
    second.name = "Scan|2";
    second.Timing = {0, 0, 1, 6, 0, 0, 0, 0, 0};  // the second priority channel is "A|B"
    second.Members.cH_Count = -3;
}

void FillDigitalLists(Codeplug& cp) {
    SelfCodeData& me = cp.RadioIdList[0];
    me.Valid = 1;
    me.Code = 1234567;
    me.Name = "Me";
    SelfCodeData& other = cp.RadioIdList[2];
    other.Valid = 1;
    other.Code = 16776415;
    other.Name = "Other";

    DigiContactData& alpha = cp.ContactList[0];
    alpha.Valid = 1;
    alpha.Call_Type = 1;
    alpha.Code = 100;
    alpha.Name = "Alpha";
    alpha.City = "Town";
    alpha.CallSign = "AB1CD";
    alpha.Prov = "State";
    alpha.Country = "Land";
    alpha.Remarks = "say \"hi\", ok";
    alpha.Ring = 2;
    DigiContactData& bravo = cp.ContactList[1];
    bravo.Valid = 1;
    bravo.Code = 200;
    bravo.Name = "Bravo";
    bravo.Ring = 1;
    DigiContactData& all = cp.ContactList[2];
    all.Valid = 1;
    all.Call_Type = 2;
    all.Code = DigiContactData::kAllCallId;
    all.Name = "All|Call";
    all.Ring = 3;

    GCall& team = cp.GroupCallList[0];
    team.Valid = 1;
    team.G_Name = "Team";
    team.G_Count = 4;
    team.G_List[0] = 0;
    team.G_List[1] = 1;
    team.G_List[2] = 4;  // not present
    team.G_List[3] = 2;
    GCall& empty = cp.GroupCallList[1];
    empty.Valid = 1;
    empty.G_Name = "Nobody";
    GCall& big = cp.GroupCallList[3];
    big.Valid = 1;
    big.G_Name = "Overfull";
    big.G_Count = 70;
    big.G_List.fill(1);
}

void FillSignalling(Codeplug& cp) {
    auto& codes = cp.RadioSet.Tone5.Codes;
    codes[1].Valid = 1;
    codes[1].Tones = "12345";
    codes[1].ToneSet = 10;
    codes[1].ToneLong = 70;
    codes[1].ToneShow = "Five1";
    codes[3].Valid = 1;
    codes[3].Tones = "1E1E1";
    codes[3].ToneSet = 15;
    codes[3].ToneLong = 40;
    codes[4].Valid = 1;
    codes[4].ToneSet = 20;
    codes[100].Valid = 1;
    codes[100].Tones = "99999";

    auto& entries = cp.RadioSet.Tone2.EncodeList;
    entries[1].Valid = 1;
    entries[1].FirstTone = 1000;
    entries[1].SecondTone = 0.5;
    entries[1].ToneShow = "Two1";
    entries[24].Valid = 1;
    entries[24].FirstTone = 321.7;
    entries[24].SecondTone = 928.1;

    auto& dtmf = cp.RadioSet.DTMF.DTMFCodes;
    dtmf[0] = DtmfCode("12345", 3);
    dtmf[1] = DtmfCode("E0F", 3);
    dtmf[2] = DtmfCode("999", 0);  // no code, whatever the text
    dtmf[15] = DtmfCode("1", 5);
}

void FillOneTouch(Codeplug& cp) {
    auto& oneKey = cp.RadioSet.OneKey;
    oneKey.QuickCalls[0] = {1, 12};
    oneKey.QuickCalls[2] = {2, 3};
    oneKey.QuickCalls[3] = {9, 0};
    const auto status = [&oneKey](std::size_t index, int16_t valid, std::string_view text) {
        oneKey.StatusList[index].Valid = valid;
        oneKey.StatusList[index].ID = static_cast<int16_t>(index + 1);
        oneKey.StatusList[index].Content = text;
    };
    status(0, 1, "Hello");
    status(4, 1, "On my way");
    status(5, 0, "Hidden");
    oneKey.OneKeyList[0] = {0, 13, 1, 2, 5, 0, -1, -1};  // quick call 2 (slot 1) is not in use
    oneKey.OneKeyList[1] = {0, 1, 1, 1, 0, 0, -1, -1};   // quick call 1 (slot 0) is
    oneKey.OneKeyList[2] = {0, 2, 2, 2, 2, 0, -1, -1};   // contact 2 (Bravo)
    oneKey.OneKeyList[3] = {1, 14, 2, 5, 6, 3, -1, -1};  // contact 5 is not present
    oneKey.OneKeyList[4] = {0, 3, 1, 4, 9, 0, -1, -1};   // quick call 4, the last slot
}

void FillRoamingAprsGps(Codeplug& cp) {
    Wander_Channel& roam = cp.RoamingChannelList[0];
    roam.Valid = 1;
    roam.RX_Freq = 438.5;
    roam.TX_Freq = 433.5;
    roam.CC = 16;
    roam.WCName = "Roam 1";
    Wander_Channel& third = cp.RoamingChannelList[2];
    third.Valid = 1;
    third.RX_Freq = 145.0125;
    third.TX_Freq = 145.6125;
    third.CC = 3;
    third.Slot = 5;
    third.WCName = "R|3";

    RomaZone& zone = cp.RoamingZoneList[0];
    zone.Valid = 1;
    zone.Name = "RZ";
    zone.RomaCH_Count = 4;
    zone.RomaCH_Index[0] = 0;
    zone.RomaCH_Index[1] = 2;
    zone.RomaCH_Index[2] = 1;    // not present
    zone.RomaCH_Index[3] = 300;  // beyond the list
    RomaZone& negative = cp.RoamingZoneList[1];
    negative.Valid = 1;
    negative.Name = "Negative";
    negative.RomaCH_Count = -5;

    APRS_Information& aprs = cp.AprsInfo;
    aprs.AprsTxFreq = 144.39;
    aprs.AprsTxDelay = 3;
    aprs.AprsTxCdt = 1;
    aprs.AprsCtc = 12;
    aprs.AprsDcs = 19;
    aprs.AprsTxSpace = 6;
    aprs.AprsFixTime = 1;
    aprs.AprsBeep = 1;
    aprs.FixPoinsion = 1;
    aprs.LatiDegree = 22;
    aprs.LatiMinInt = 30;
    aprs.LatiMinMark = 15;
    aprs.LongtiDegree = 114;
    aprs.LongtiMinInt = 10;
    aprs.LongtiMinMark = 5;
    aprs.LongtiKind = 1;
    aprs.DestAdd = "APRS";
    aprs.DestId = 0;
    aprs.SourceAdd = "BG7ABC";
    aprs.SourceId = 9;
    aprs.GateAdd = "WIDE1-1,WIDE2-1";
    aprs.GpsTable = "/";
    aprs.AprsTxText = "Hello, \"world\"";
    aprs.AprsTxPower = 1;
    aprs.AprsPrewave = 5;
    aprs.DigiUpChan = {1, 2, 3, 4, 5, 6, 7, 256};
    aprs.DigiUpId = 16776415;
    aprs.DigiUpAttr = 2;
    aprs.DigiAprsSlot = {0, 1, 2, 0, 1, 2, 0, 1};

    GpsZoneRec& fence = cp.GpsZoneList[0];
    fence.OnOff = 1;
    fence.Zone = 2;
    fence.Coord = {22, 7, 45, 0, 114, 23, 0, 1};
    fence.Distance = 100000;
    fence.GpsName = "Not written";
    cp.GpsZoneList[15].Zone = 255;
}

}  // namespace

void FillListFixture(Codeplug& cp) {
    FillChannels(cp);
    FillZonesAndScanLists(cp);
    FillDigitalLists(cp);
    FillSignalling(cp);
    FillOneTouch(cp);
    FillRoamingAprsGps(cp);
}

// A filled codeplug whose references all name what a list file can carry.
void FillForRoundTrip(Codeplug& src) {
    FillCodeplug(src);
    for (std::size_t i = 0; i < kChannelCapacity; ++i) src.ChannelList[i].GroupID = static_cast<int16_t>(i % 250 + 1);
    // The import refuses channels outside the band: every transmit frequency (5 MHz below at most)
    // is moved inside it.
    for (std::size_t i = 0; i < kChannelCapacity; ++i) src.ChannelList[i].RX_Fre += 10.0;
    for (std::size_t i = 0; i < kGroupCallCapacity; ++i) {
        auto& g = src.GroupCallList[i];
        g.G_List[0] = static_cast<int32_t>(3 * (i % 333) + 1);  // group-call contacts only
        g.G_List[1] = static_cast<int32_t>(3 * ((i + 1) % 333) + 1);
    }
    auto& set = src.RadioSet;
    for (std::size_t i = 0; i < 16; ++i) set.DTMF.DTMFCodes[i] = DtmfCode(std::to_string(100 + i), 3);
    auto& oneKey = set.OneKey;
    oneKey.QuickCalls = {QiuckCall{1, 2}, QiuckCall{0, 0}, QiuckCall{1, 5}, QiuckCall{1, 16}};
    for (std::size_t i = 0; i < 32; ++i) {
        oneKey.StatusList[i].Valid = 1;
        oneKey.StatusList[i].ID = static_cast<int16_t>(i + 1);
        oneKey.StatusList[i].Content = "Status " + std::to_string(i);
    }
    oneKey.OneKeyList[0] = {1, 1, 1, 4, 1, 0, -1, -1};     // quick call 4
    oneKey.OneKeyList[1] = {1, 2, 1, 1, 1, 0, -1, -1};     // quick call 1
    oneKey.OneKeyList[2] = {1, 3, 2, 8, 2, 0, -1, -1};     // contact 8
    oneKey.OneKeyList[3] = {1, 4, 2, 1000, 2, 0, -1, -1};  // the last contact
    // An absent channel among the members of zone 1 and scan list 1: the members after it keep theirs.
    src.ChannelList[3].Valid = 0;
    if (AllowSameName > 0) {
        // Two channels of one name in one zone, told apart by their frequencies.
        src.ChannelList[21].Name = src.ChannelList[20].Name.text();
    }
}

std::string ListDifferences(const Codeplug& a, const Codeplug& b) {
    std::string lists;
    const auto check = [&](bool same, const char* name) {
        if (!same) lists += std::string(" ") + name;
    };
    check(a.ChannelList == b.ChannelList, "channels");
    check(a.ZoneList == b.ZoneList, "zones");
    check(a.ScanLists == b.ScanLists, "scan lists");
    check(a.GpsZoneList == b.GpsZoneList, "geofences");
    check(a.RoamingZoneList == b.RoamingZoneList, "roaming zones");
    check(a.RadioIdList == b.RadioIdList, "radio IDs");
    check(a.ContactList == b.ContactList, "contacts");
    check(a.GroupCallList == b.GroupCallList, "group lists");
    check(a.RadioSet.Tone5 == b.RadioSet.Tone5, "5-Tone");
    check(a.RadioSet.DTMF == b.RadioSet.DTMF, "DTMF");
    check(a.RadioSet.Tone2 == b.RadioSet.Tone2, "2-Tone");
    check(a.RadioSet.Option == b.RadioSet.Option, "options");
    check(a.RadioSet.Alert == b.RadioSet.Alert, "alarm");
    check(a.RadioSet.OneKey == b.RadioSet.OneKey, "one-touch");
    check(a.RadioSet == b.RadioSet, "settings");
    check(a.AprsInfo == b.AprsInfo, "APRS");
    check(a == b, "(any)");
    return lists;
}

std::string ShippedEnglishTexts(int first, int last) {
    std::ifstream file(SourceDir() / "data" / "language" / "english.ini");
    std::string lines;
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0 || line.find_first_not_of("0123456789") != equals) continue;
        const int key = std::stoi(line.substr(0, equals));
        if (key >= first && key <= last) lines += line + "\n";
    }
    return lines;
}

void ShippedLanguagesTest::SetUp() {
    ListIoTest::SetUp();
    for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
        std::ifstream in(SourceDir() / "data" / "language" / file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        dirs.programDir().write(std::string("language/") + file, bytes.str());
    }
}

void ShippedLanguagesTest::TearDown() {
    SetLanguage(1);
    ListIoTest::TearDown();
}
