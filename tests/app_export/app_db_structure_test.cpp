#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app_export/app_db_export.h"
#include "app_export/app_db_schema.h"
#include "app_export_fixture.h"
#include "core/band.h"
#include "core/data_reset.h"
#include "core/program_state.h"
#include "support/sample_codeplug.h"

namespace {

DbValue I(int64_t value) { return value; }
DbValue S(std::string text) { return text; }

// Every table's column count (key included) and the name of its key column, if it has one.
struct TableShape {
    std::string_view table;
    int columns;
    std::string_view key;
};

constexpr TableShape kShapes[] = {
    {"Alert_Information", 25, "fid"},
    {"Alert_DigiContactData_Information", 18, "fid"},
    {"Alert_RB", 3, ""},
    {"Alert_Freq_Time", 4, "fid"},
    {"APRS_Information", 31, "fid"},
    {"APRS_Information_DigiUpChan", 2, "fid"},
    {"APRS_Information_DigiAprsSlot", 2, "fid"},
    {"ChannelData", 54, "fid"},
    {"ChannelData_ScanList", 3, "fid"},
    {"CommunicationUnit", 7, "fid"},
    {"DigiContactData", 18, "fid"},
    {"DTMFData", 14, "fid"},
    {"DTMFInfomation", 4, "fid"},
    {"EMG_Code", 3, "fid"},
    {"EMG_Code32", 4, "fid"},
    {"FMData", 5, "fid"},
    {"g_callList", 3, "fid"},
    {"GCall", 5, "fid"},
    {"ModeSetting", 107, "fid"},
    {"ModeSetting_PF", 2, "fid"},
    {"QiuckCall", 3, "fid"},
    {"OneKey", 9, "fid"},
    {"StatusInformation", 4, "fid"},
    {"Opt_Freq_Time", 4, "fid"},
    {"RadioInformation", 14, "fid"},
    {"RomaZone", 5, "fid"},
    {"RomaZone_RomaCH_Index", 3, "fid"},
    {"Scan", 15, "fid"},
    {"Scan_Zone_Index", 3, "fid"},
    {"Scan_CH_Index", 3, "fid"},
    {"SMSData", 14, "fid"},
    {"tone2_Decode", 7, "fid"},
    {"Tone2Infomation", 6, "fid"},
    {"Tone2Data", 11, "fid"},
    {"Tone5Infomation", 10, "fid"},
    {"Tone5Infomation2", 6, "fid"},
    {"Tone5DefineToneSet", 2, "id"},
    {"Tone5Data", 18, "fid"},
    {"Wander_Channel", 7, "fid"},
    {"ZoneData", 7, "fid"},
    {"ZoneData_Chs", 3, "fid"},
    {"SelfCodeData", 7, "fid"},
    {"machine", 2, ""},
    {"android_metadata", 1, ""},
};

// The storage class a value in a column of that declared type must have: the phone application
// reads integers from "int" columns, reals from "real" ones and texts from the rest. SQLite may
// report the declared type in capitals.
std::string StorageClassOf(std::string declaredType) {
    for (char& c : declaredType) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (declaredType == "INT" || declaredType == "INTEGER") return "integer";
    if (declaredType == "REAL") return "real";
    EXPECT_TRUE(declaredType.starts_with("VARCHAR(") || declaredType == "VACHAR(8)" || declaredType == "TEXT")
        << declaredType;
    return "text";
}

// The table set, each table's columns as PRAGMA table_info gives them, and that every value of every
// row was written, in the storage class of its column.
void ExpectStructure(const std::filesystem::path& file) {
    const auto tables = Query(file,
                              "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
                              "ORDER BY rowid");
    ASSERT_EQ(tables.size(), std::size(kShapes));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableShape& shape = kShapes[t];
        const std::string table(shape.table);
        SCOPED_TRACE(table);
        EXPECT_EQ(tables[t][0], S(table));
        const auto columns = Query(file, "PRAGMA table_info(" + table + ")");
        EXPECT_EQ(columns.size(), static_cast<std::size_t>(shape.columns));
        for (const DbRow& column : columns) {
            // cid, name, type, notnull, dflt_value, pk
            const auto& name = std::get<std::string>(column[1]);
            const auto& type = std::get<std::string>(column[2]);
            SCOPED_TRACE(name + " " + type);
            EXPECT_EQ(column[5], I(name == shape.key ? 1 : 0));
            const auto wrong = Query(file, "SELECT count(*) FROM " + table + " WHERE typeof(" + name + ") <> '" +
                                               StorageClassOf(type) + "'");
            EXPECT_EQ(wrong[0][0], I(0));
        }
    }
}

class AppDbStructureTest : public AppExportTest {
  protected:
    // The codeplug File > New gives, without a model file to load over it.
    void MakeNewCodeplug() {
        ResetProgramState();
        BandCode = 0;
        BandText = GetBandText(0);
        ASSERT_TRUE(SetBandLimits());
        ModelName = "VR70M";
        SetInitCodeplugLoader({});
        InitAllData();
    }
};

TEST_F(AppDbStructureTest, NewCodeplug) {
    MakeNewCodeplug();
    const Codeplug& fresh = CurrentCodeplug;
    ASSERT_TRUE(ExportAppDatabase(fresh, DbFile()));
    ExpectStructure(DbFile());

    // The two channels New creates, each with its eight scan-list slots.
    EXPECT_EQ(CountRows(DbFile(), "ChannelData"), 2);
    EXPECT_EQ(CountRows(DbFile(), "ChannelData_ScanList"), 16);
    ExpectRowCarriesFields(DbFile(), "ChannelData", 1, fresh.ChannelList[0]);
    ExpectRowCarriesFields(DbFile(), "ChannelData", 2, fresh.ChannelList[1]);
    EXPECT_EQ(Query(DbFile(), "SELECT ID, Valid, RX_Fre FROM ChannelData WHERE fid = 2"),
              (std::vector<DbRow>{{I(2), I(1), FifteenDigits(fresh.ChannelList[1].RX_Fre)}}));
    EXPECT_EQ(Query(DbFile(), "SELECT channel_Id, scan_Id FROM ChannelData_ScanList WHERE fid = 9"),
              (std::vector<DbRow>{{I(2), I(fresh.ChannelList[1].ScanListSlot[0])}}));

    // Contact 1 is the one present contact; the others go out all the same.
    EXPECT_EQ(Query(DbFile(), "SELECT ID, Valid, Call_Type, Name, City, Code FROM DigiContactData WHERE fid = 1"),
              (std::vector<DbRow>{{I(1), I(1), I(1), S("Contact 1"), S("Unknown"), I(1)}}));
    EXPECT_EQ(Query(DbFile(), "SELECT ID, Valid, Name, Code FROM DigiContactData WHERE fid = 1000"),
              (std::vector<DbRow>{{I(1000), I(0), S(""), I(1000)}}));
    ExpectRowCarriesFields(DbFile(), "ZoneData", 16, fresh.ZoneList[15]);
    EXPECT_EQ(Query(DbFile(), "SELECT count(*) FROM ZoneData_Chs WHERE value = -1"), (std::vector<DbRow>{{I(256)}}));
    ExpectRowCarriesFields(DbFile(), "Scan", 16, fresh.ScanLists[15]);
    ExpectRowCarriesFields(DbFile(), "ModeSetting", 1, fresh.RadioSet.Option);
    ExpectRowCarriesFields(DbFile(), "APRS_Information", 1, fresh.AprsInfo);
    ExpectRowCarriesFields(DbFile(), "Wander_Channel", 1, fresh.RoamingChannelList[0]);
    ExpectRowCarriesFields(DbFile(), "Tone5Data", 1, fresh.RadioSet.Tone5);
    ExpectRowCarriesFields(DbFile(), "DTMFData", 1, fresh.RadioSet.DTMF);
    ExpectRowCarriesFields(DbFile(), "Tone2Data", 1, fresh.RadioSet.Tone2);
    ExpectRowCarriesFields(DbFile(), "Alert_Information", 1, fresh.RadioSet.Alert);

    EXPECT_EQ(Query(DbFile(), "SELECT id, type FROM machine"), (std::vector<DbRow>{{I(0), S("VR70M")}}));
    EXPECT_EQ(Query(DbFile(), "SELECT locale FROM android_metadata"), (std::vector<DbRow>{{S("en_US")}}));
}

TEST_F(AppDbStructureTest, FullCodeplug) {
    FillCodeplug(*cp);
    BandCode = 33;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));
    ExpectStructure(DbFile());

    // A spot row of every filled table, by the field of the same name.
    ExpectRowCarriesFields(DbFile(), "ChannelData", 100, cp->ChannelList[99]);
    ExpectRowCarriesFields(DbFile(), "ZoneData", 16, cp->ZoneList[15]);
    ExpectRowCarriesFields(DbFile(), "Scan", 9, cp->ScanLists[8]);
    ExpectRowCarriesFields(DbFile(), "DigiContactData", 1000, cp->ContactList[999]);
    ExpectRowCarriesFields(DbFile(), "GCall", 250, cp->GroupCallList[249]);
    ExpectRowCarriesFields(DbFile(), "RomaZone", 64, cp->RoamingZoneList[63]);
    ExpectRowCarriesFields(DbFile(), "Wander_Channel", 250, cp->RoamingChannelList[249]);
    ExpectRowCarriesFields(DbFile(), "EMG_Code32", 255, cp->AesKeyList[254]);
    ExpectRowCarriesFields(DbFile(), "EMG_Code", 32, cp->EncryptCodeList[31]);
    ExpectRowCarriesFields(DbFile(), "SelfCodeData", 250, cp->RadioIdList[249]);
    ExpectRowCarriesFields(DbFile(), "SMSData", 100, cp->PrefabSmsList[99]);
    ExpectRowCarriesFields(DbFile(), "CommunicationUnit", 128, cp->AddressBook[127]);
    ExpectRowCarriesFields(DbFile(), "tone2_Decode", 16, cp->Tone2DecodeList[15]);
    ExpectRowCarriesFields(DbFile(), "StatusInformation", 32, cp->RadioSet.OneKey.StatusList[31]);
    ExpectRowCarriesFields(DbFile(), "OneKey", 18, cp->RadioSet.OneKey.OneKeyList[17]);
    ExpectRowCarriesFields(DbFile(), "Tone5Infomation2", 16, cp->RadioSet.Tone5.InfoCode[16]);
    ExpectRowCarriesFields(DbFile(), "Alert_DigiContactData_Information", 1, cp->RadioSet.Alert.DigiContact);

    // The last member rows of the lists, in the tables the phone application reads them from.
    const Scan& lastScan = cp->ScanLists[15];
    EXPECT_EQ(Query(DbFile(), "SELECT scan_Id, index1 FROM Scan_Zone_Index WHERE fid = 512"),
              (std::vector<DbRow>{{I(lastScan.id), I(lastScan.Members.CH_Index[31])}}));
    EXPECT_EQ(Query(DbFile(), "SELECT scan_Id, index1 FROM Scan_CH_Index WHERE fid = 512"),
              (std::vector<DbRow>{{I(lastScan.id), I(lastScan.Members.Zone_Index[31])}}));
    const GCall& lastGroup = cp->GroupCallList[249];
    EXPECT_EQ(Query(DbFile(), "SELECT groupCalls_Id, contact_Id FROM g_callList WHERE fid = 16000"),
              (std::vector<DbRow>{{I(lastGroup.ID), I(lastGroup.G_List[63])}}));
    const AlertTone& lastTone = cp->RadioSet.Alert.AlertTones[4];
    EXPECT_EQ(Query(DbFile(), "SELECT fid, Num, Space FROM Alert_RB ORDER BY rowid LIMIT 1 OFFSET 4"),
              (std::vector<DbRow>{{I(5), I(lastTone.Num), I(lastTone.Space)}}));
    EXPECT_EQ(Query(DbFile(), "SELECT upid, Freq, Time FROM Alert_Freq_Time WHERE fid = 70"),
              (std::vector<DbRow>{{I(4), I(lastTone.Freq[13]), I(lastTone.Time[13])}}));

    EXPECT_EQ(Query(DbFile(), "SELECT id, type FROM machine"), (std::vector<DbRow>{{I(33), S("VR70M")}}));
    EXPECT_EQ(Query(DbFile(), "SELECT locale FROM android_metadata"), (std::vector<DbRow>{{S("en_US")}}));
}

}  // namespace
