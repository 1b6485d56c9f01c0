#include "list_io/columns/list_field_setters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "core/fixed_text.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io_fixture.h"

namespace {

using K = PortListKind;

class ListFieldSetters : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        ResetAllStagedLists(*staged, cp);
    }
    std::optional<std::string> Set(K kind, int32_t number, int16_t code, std::string_view field) {
        return SetImportField({*staged, AllowSameName, wide}, kind, number, code, field);
    }
    void Ok(K kind, int32_t number, int16_t code, std::string_view field) {
        const auto failure = Set(kind, number, code, field);
        EXPECT_FALSE(failure) << *failure;
    }
    ChannelData& Channel(int32_t number) { return staged->cp.ChannelList[static_cast<std::size_t>(number - 1)]; }

    std::unique_ptr<StagedLists> staged = std::make_unique<StagedLists>();
    bool wide = false;
};

TEST_F(ListFieldSetters, TransmitFrequencyGivesDuplexAndOffset) {
    const struct {
        const char* tx;
        int16_t dup;
        double offset;
    } cases[] = {{"431.500", 2, 7.0}, {"445.500", 1, 7.0}, {"438.500", 0, 0.0}, {"", 0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tx);
        ResetStagedList(*staged, K::Channel, cp);
        Ok(K::Channel, 1, 2, "438.500");
        Ok(K::Channel, 1, 3, c.tx);
        EXPECT_EQ(Channel(1).Dup, c.dup);
        EXPECT_NEAR(Channel(1).Offset_Fre, c.offset, 1e-9);
    }
}

TEST_F(ListFieldSetters, ToneTexts) {
    const struct {
        const char* text;
        int16_t type, ctcss, dcs, userTone;
    } cases[] = {
        {"67", 1, 1, 0, -1},                                  // formatted 67.0: the combo entry that reads so
        {"254.1", 1, 50, 0, -1}, {"123.25", 1, 51, 0, 1232},  // not in the combo: the user tone, half to even
        {"D023N", 2, 0, 19, -1}, {"D023I", 2, 0, 531, -1},   {"d023n", 2, 0, 19, -1},  // the letters in either case
        {"", 0, 0, 0, -1},       {"T10050", 0, 0, 0, -1},  // the empty cell and the off text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ResetStagedList(*staged, K::Channel, cp);
        Channel(1).Define_CTCSS = -1;
        Ok(K::Channel, 1, 7, c.text);
        Ok(K::Channel, 1, 8, c.text);
        const ChannelData& ch = Channel(1);
        EXPECT_EQ(ch.Dec_Type, c.type);
        EXPECT_EQ(ch.Dec_CTCSS, c.ctcss);
        EXPECT_EQ(ch.Dec_DCS, c.dcs);
        EXPECT_EQ(ch.Enc_Type, c.type);
        EXPECT_EQ(ch.Enc_CTCSS, c.ctcss);
        EXPECT_EQ(ch.Enc_DCS, c.dcs);
        EXPECT_EQ(ch.Define_CTCSS, c.userTone);
    }
}

TEST_F(ListFieldSetters, ChannelNumbersAndChoices) {
    const struct {
        int16_t code;
        const char* text;
        int16_t ChannelData::*field;
        int16_t value;
    } cases[] = {
        {14, "1", &ChannelData::DTMFCode, 0},
        {14, "", &ChannelData::DTMFCode, 0},  // no number given: the first code, as without the column
        {14, "256", &ChannelData::DTMFCode, 255},
        {15, "2", &ChannelData::RPGRCODE_2T, 1},
        {16, "100", &ChannelData::RPGRCODE_5T, 99},
        {16, "3.0", &ChannelData::RPGRCODE_5T, 2},
        {18, "15", &ChannelData::CC, 15},
        {18, "", &ChannelData::CC, 0},
        {19, "2", &ChannelData::Slot, 1},
        {19, "1", &ChannelData::Slot, 0},
        {19, "2.0", &ChannelData::Slot, 1},
        {19, "", &ChannelData::Slot, 0},
        {31, "", &ChannelData::Define_CTCSS, 2511},
        {31, "88.5", &ChannelData::Define_CTCSS, 885},
        {27, "T20050", &ChannelData::EMG_Key, 0},
        {27, "3", &ChannelData::EMG_Key, 3},
        {4, "T20053", &ChannelData::Type, 0},
        {4, "T20056", &ChannelData::Type, 3},
        {4, "T20054", &ChannelData::Type, 1},
        {4, "", &ChannelData::Type, 1},  // the empty cell keeps its column's rule
        {5, " t20060", &ChannelData::Power, 3},
        {11, "T20083", &ChannelData::RepLock, 1},
        {11, "T20088", &ChannelData::RepLock, 3},
        {12, "T20072", &ChannelData::SQLCON, 4},
        {22, "T20085", &ChannelData::OVIE, 1},
        {22, "t20085", &ChannelData::OVIE, 1},  // a choice's letters in either case
        {22, "T20050", &ChannelData::OVIE, 0},
        {26, "T20087", &ChannelData::EMG_Kind, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.text);
        Ok(K::Channel, 7, c.code, c.text);
        EXPECT_EQ(Channel(7).*c.field, c.value);
    }
}

TEST_F(ListFieldSetters, ChannelNameAloneMakesAChannelPresent) {
    Ok(K::Channel, 2, 2, "440.0");
    EXPECT_EQ(Channel(2).Valid, 0);
    Ok(K::Channel, 2, 1, "");
    EXPECT_EQ(Channel(2).Valid, 0);
    Ok(K::Channel, 2, 1, "A name of twenty chr");
    EXPECT_EQ(Channel(2).Valid, 1);
    EXPECT_EQ(Channel(2).Name.text(), "A name of twenty");
}

TEST_F(ListFieldSetters, ChannelReferencesStayNames) {
    Ok(K::Channel, 3, 9, " Alpha ");
    Ok(K::Channel, 3, 10, "Me");
    Ok(K::Channel, 3, 21, "Team");
    Ok(K::Channel, 3, 32, "");
    EXPECT_EQ(staged->StagedChContactNo[2], -1);
    Ok(K::Channel, 3, 32, "17");
    EXPECT_EQ(staged->StagedChContactName[2], "Alpha");
    EXPECT_EQ(staged->StagedChRadioIdName[2], "Me");
    EXPECT_EQ(staged->StagedChGroupName[2], "Team");
    EXPECT_EQ(staged->StagedChContactNo[2], 17);
}

TEST_F(ListFieldSetters, FailuresNameTheirReason) {
    const struct {
        K kind;
        int32_t number;
        int16_t code;
        const char* text;
    } cases[] = {
        {K::Channel, 0, 1, "x"},
        {K::Channel, 257, 1, "x"},
        {K::Channel, 1, 18, "40000"},
        {K::Channel, 1, 31, "3276.8"},
        {K::Channel, 1, 14, "-32768"},
        // A code number is a whole number from 1 to 256 (what a radio's byte can leave, plus one).
        {K::Channel, 1, 14, "0"},
        {K::Channel, 1, 14, "abc"},
        {K::Channel, 1, 15, "257"},
        {K::Channel, 1, 16, "1.5"},
        {K::Channel, 1, 16, "-1"},
        // Longer codes than their fields hold would be stored cut with a count beyond their digits.
        {K::FiveToneCode, 1, 1, "12345678901234567890123456789012345678901"},
        {K::DtmfCode, 1, 1, "12345678901234567"},
        {K::Channel, 1, 32, "3e9"},
        {K::RadioId, 251, 2, "x"},
        {K::RadioId, 1, 1, "2147483648"},
        {K::Zone, 17, 1, "x"},
        {K::Zone, 1, 2, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17"},
        {K::Zone, 1, 5, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17"},
        {K::ScanList, 1, 8, "25.6"},
        {K::ScanList, 1, 8, "-0.1"},
        {K::Contact, 1001, 1, "1"},
        {K::GroupCall, 251, 1, "x"},
        {K::FiveToneCode, 101, 1, "1"},
        {K::FiveToneCode, 0, 1, "1"},
        {K::TwoToneCode, 25, 1, "1"},
        {K::DtmfCode, 17, 1, "1"},
        {K::QuickCall, 5, 1, "x"},
        {K::StatusMessage, 33, 1, "x"},
        {K::OneTouch, 19, 1, "x"},
        {K::GpsZone, 17, 1, "1"},
        {K::GpsZone, 1, 4, "x"},
        {K::GpsZone, 1, 1, "256"},
        {K::Aprs, 1, 5, ""},
        {K::Aprs, 1, 13, "300"},
        {K::Aprs, 1, 39, "fast"},
        {K::RoamingZone, 65, 1, "x"},
        // A number cell that is not empty holds a number, or the file is refused.
        {K::Channel, 1, 18, "=A2+1"},
        {K::Channel, 1, 19, "3"},
        {K::Contact, 1, 1, "#VALUE!"},
        {K::Contact, 1, 1, "1e400"},
        {K::RadioId, 1, 1, "12x"},
        {K::Zone, 1, 5, "433|x"},
        {K::GpsZone, 1, 3, "2 000 000"},
        // A tone is a frequency, a "D" code or the off text; anything else would silently clear it.
        {K::Channel, 1, 7, "D08N"},  // 8 is no octal digit
        {K::Channel, 1, 7, "D"},
        {K::Channel, 1, 8, "D0231"},
        {K::Channel, 1, 8, "3000.0"},  // a user tone outside 50.0 to 260.0 Hz
        {K::Channel, 1, 7, "-1.0"},
        // A choice names one of its column's values; any other text would store some default.
        {K::Channel, 1, 4, "anything"},
        {K::Channel, 1, 5, "Hgh"},
        {K::Channel, 1, 22, "#VALUE!"},
        {K::ScanList, 1, 3, "x"},
        {K::ScanList, 1, 4, "T2403 3"},
        {K::ScanList, 1, 7, "T2432+T2433"},
        {K::Contact, 1, 8, "T2055"},
        {K::Contact, 1, 9, "-1"},
        {K::FiveToneCode, 1, 2, "ZVEI 1"},
        {K::QuickCall, 1, 1, "x"},
        {K::OneTouch, 1, 1, "x"},
        {K::OneTouch, 1, 2, "T30369"},
        {K::OneTouch, 1, 3, "x"},
        {K::OneTouch, 1, 5, "x"},
        // A number outside the range of its field.
        {K::Channel, 1, 18, "16"},
        {K::Channel, 1, 18, "-1"},
        {K::Channel, 1, 27, "256"},
        {K::Channel, 1, 31, "9999"},
        {K::RadioId, 1, 1, "0"},
        {K::RadioId, 1, 1, "16777216"},
        {K::Contact, 1, 1, "99999999"},
        {K::ScanList, 1, 8, "0.4"},
        {K::ScanList, 1, 11, "5.1"},
        {K::QuickCall, 1, 2, "101"},
        {K::OneTouch, 1, 6, "-1"},
        {K::Aprs, 1, 7, "256"},
        {K::Aprs, 1, 28, "16777216"},
        {K::Aprs, 1, 39, "1000"},
        {K::GpsZone, 1, 3, "200"},
        {K::GpsZone, 1, 2, "16"},
        {K::GpsZone, 1, 11, "5"},
        {K::Channel, 1, 8, "=A2+1"},
        {K::Channel, 1, 7, "Off"},  // not this language's off text
        {K::Channel, 1, 8, "1e400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.number) + "/" +
                     std::to_string(c.code) + " " + c.text);
        const auto failure = Set(c.kind, c.number, c.code, c.text);
        ASSERT_TRUE(failure.has_value());
        EXPECT_FALSE(failure->empty());
    }
}

TEST_F(ListFieldSetters, ZoneAndScanMembers) {
    Ok(K::Zone, 1, 2, "CH1||CH2|");
    EXPECT_EQ(staged->cp.ZoneList[0].Members.CH_Count, 2);
    EXPECT_EQ(staged->StagedZoneRefs[0].memberNames[1], "CH2");
    // Empty pieces are dropped, as in every member cell.
    Ok(K::Zone, 1, 5, "433||440");
    EXPECT_EQ(staged->StagedZoneRefs[0].memberRx[0], 433);
    EXPECT_EQ(staged->StagedZoneRefs[0].memberRx[1], 440);
    EXPECT_EQ(staged->StagedZoneRefs[0].memberRx[2], -1);
    Ok(K::Zone, 1, 1, "");
    EXPECT_EQ(staged->cp.ZoneList[0].Valid, 0);

    const struct {
        const char* text;
        uint8_t tenths;
    } times[] = {{"2.5", 25}, {"0.5", 5}, {"5.0", 50}, {"", 50}};
    for (const auto& t : times) {
        SCOPED_TRACE(t.text);
        Ok(K::ScanList, 2, 8, t.text);
        EXPECT_EQ(staged->cp.ScanLists[1].Timing.Scn_LookBackTimeA, t.tenths);
    }
    Ok(K::ScanList, 2, 4, "T24031 + T24032");
    EXPECT_EQ(staged->cp.ScanLists[1].Timing.Scn_PriorityCh, 3);
    Ok(K::ScanList, 2, 7, "T2432 + T2433");
    EXPECT_EQ(staged->cp.ScanLists[1].Timing.Scn_RevertCh, 1);
    Ok(K::ScanList, 2, 7, "T24032 + T2433");
    EXPECT_EQ(staged->cp.ScanLists[1].Timing.Scn_RevertCh, 7);
}

TEST_F(ListFieldSetters, MemberCellsStoreTheirPiecesOrNoneOfThem) {
    // A channel's scan lists: the first eight names, the rest of the slots emptied of an earlier cell's.
    Ok(K::Channel, 4, 20, "S1|S2|S3|S4|S5|S6|S7|S8|S9");
    const auto& slots = staged->StagedChScanNames[3];
    EXPECT_EQ(slots[0], "S1");
    EXPECT_EQ(slots[7], "S8");
    EXPECT_TRUE(staged->StagedChScanNamesGiven[3]);
    Ok(K::Channel, 4, 20, " a long scan list name past the short-string room | S2 ");
    EXPECT_EQ(slots[0], "a long scan list name past the short-string room");
    EXPECT_EQ(slots[1], "S2");
    for (std::size_t k = 2; k < slots.size(); ++k) EXPECT_EQ(slots[k], "") << k;
    Ok(K::Channel, 4, 20, "");
    for (const auto& slot : slots) EXPECT_EQ(slot, "");

    // A zone cell of more members than the zone holds stores none of them.
    Ok(K::Zone, 2, 2, "A|B");
    EXPECT_TRUE(Set(K::Zone, 2, 2, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17").has_value());
    EXPECT_EQ(staged->StagedZoneRefs[1].memberNames[0], "A");
    EXPECT_EQ(staged->StagedZoneRefs[1].memberNames[2], "");
    Ok(K::Zone, 2, 2, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16");
    EXPECT_EQ(staged->StagedZoneRefs[1].memberNames[15], "16");

    // Group-list numbers stand at their piece's place, empty pieces dropped.
    AllowSameName = 1;
    std::string many;
    for (int n = 1; n <= 65; ++n) many += std::to_string(n) + "|";
    EXPECT_TRUE(Set(K::GroupCall, 6, 3, many).has_value());
    EXPECT_EQ(staged->StagedGroupMembers[5].numbers[0], -1);
    Ok(K::GroupCall, 6, 3, " | -1 | 12 ");
    EXPECT_EQ(staged->StagedGroupMembers[5].numbers[0], -1);
    EXPECT_EQ(staged->StagedGroupMembers[5].numbers[1], 12);
    EXPECT_EQ(staged->cp.GroupCallList[5].Valid, 1);
}

TEST_F(ListFieldSetters, ContactsAndRadioIds) {
    Ok(K::Contact, 4, 3, "Sixteen chars ok");
    Ok(K::Contact, 4, 4, "Fifteen chars!!");
    const DigiContactData& p = staged->cp.ContactList[3];
    EXPECT_EQ(p.Name.units()[15], u'k');  // fills the field: no NUL
    EXPECT_EQ(p.City.units().back(), u'!');
    Ok(K::Contact, 4, 4, "Town");
    EXPECT_EQ(p.City.units()[4], u'\0');
    EXPECT_EQ(p.Code, 4);  // the reset's number, though not present
    Ok(K::Contact, 4, 1, "");
    EXPECT_EQ(p.Code, 0);
    EXPECT_EQ(p.Valid, 0);
    Ok(K::Contact, 4, 1, "&H10");
    EXPECT_EQ(p.Code, 16);
    EXPECT_EQ(p.Valid, 1);
    Ok(K::RadioId, 1, 1, "");
    EXPECT_EQ(staged->cp.RadioIdList[0].Valid, 0);
}

// A contact's texts are converted straight into their fields: each must hold what assigning the text
// with a NUL after it gives, whatever the text's characters and length.
TEST_F(ListFieldSetters, ContactTextsHoldTheTextAndANulWhereItFits) {
    const std::string texts[] = {
        "",
        "Town",
        "Seven c",
        "Eight ch",
        "Nine char",
        "一二三四五六七",
        "一二三四五六七八",
        "一二三四五六七\xF0\x9F\x98\x80",  // a pair of units across the end of the shortest field
        "Fifteen chars!!",
        "Sixteen chars ok",
        "Seventeen chars!!",
        "频道",
        "一二三四五六七八九十一二三四五",    // fifteen characters
        "一二三四五六七八九十一二三四五六",  // sixteen
        "一二三四五六七八九十一二三四五六七",
        "ABCDEFGHIJKLMNO\xF0\x9F\x98\x80",  // a pair of units, the second beyond the field
        "ABCDEFGHIJKLMN\xF0\x9F\x98\x80",   // the pair fills the field
        "a\xFF\x80" "b",                      // stray bytes
        "ab\xE4\xB8",                         // a character cut short
        "A B \"C\", D",
    };
    const DigiContactData& p = staged->cp.ContactList[5];
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto expectHeld = [&text](const auto& field) {
            std::remove_cvref_t<decltype(field)> expected;
            expected = text + '\0';
            EXPECT_EQ(field.units(), expected.units());
        };
        for (const int16_t code : {2, 3, 4, 5, 6, 7}) Ok(K::Contact, 6, code, text);
        expectHeld(p.CallSign);  // 8 characters
        expectHeld(p.Name);      // 16
        expectHeld(p.City);      // 15
        expectHeld(p.Prov);
        expectHeld(p.Country);
        expectHeld(p.Remarks);
    }
}

TEST_F(ListFieldSetters, GroupListMembersFollowTheSameNameOption) {
    Ok(K::GroupCall, 1, 2, "A|B|C");
    EXPECT_EQ(staged->cp.GroupCallList[0].G_Count, 3);
    Ok(K::GroupCall, 2, 2, "");
    EXPECT_EQ(staged->cp.GroupCallList[1].Valid, 0);
    EXPECT_EQ(staged->cp.GroupCallList[1].G_Count, 0);
    Ok(K::GroupCall, 1, 3, "3|abc|7");  // numbers only with the option
    EXPECT_EQ(staged->StagedGroupMembers[0].numbers[0], -1);

    AllowSameName = 1;
    Ok(K::GroupCall, 3, 2, "A|B");
    EXPECT_EQ(staged->cp.GroupCallList[2].G_Count, 0);
    Ok(K::GroupCall, 3, 3, "3|-1|7");
    const auto& numbers = staged->StagedGroupMembers[2].numbers;
    EXPECT_EQ(numbers[0], 3);
    EXPECT_EQ(numbers[1], -1);
    EXPECT_EQ(numbers[2], 7);

    AllowSameName = 0;
    wide = true;
    for (const int16_t code : {6, 2, 9, 3, 15}) Ok(K::GroupCall, 5, code, "M" + std::to_string(code));
    Ok(K::GroupCall, 5, 4, "");
    EXPECT_EQ(staged->cp.GroupCallList[4].G_Count, 5);
    EXPECT_EQ(staged->StagedGroupMembers[4].names[7], "M9");
}

TEST_F(ListFieldSetters, SignallingLists) {
    const struct {
        const char* text;
        uint8_t ms;
    } periods[] = {{"25", 30}, {"150", 100}, {"45.5", 46}, {"", 70}};
    for (const auto& p : periods) {
        SCOPED_TRACE(p.text);
        Ok(K::FiveToneCode, 1, 3, p.text);
        EXPECT_EQ(staged->cp.RadioSet.Tone5.Codes[1].ToneLong, p.ms);
    }
    Ok(K::FiveToneCode, 2, 1, std::string(40, '1'));
    EXPECT_EQ(staged->cp.RadioSet.Tone5.Codes[2].ToneCount, 40);
    EXPECT_EQ(staged->cp.RadioSet.Tone5.Codes[2].Tones.text(), std::string(40, '1'));
    EXPECT_TRUE(Set(K::FiveToneCode, 2, 1, std::string(45, '1')).has_value());
    EXPECT_TRUE(Set(K::FiveToneCode, 2, 1, std::string(256, '1')).has_value());

    EXPECT_EQ(GetTone5StandardIndex("CCIR2"), 7);
    EXPECT_EQ(GetTone5StandardIndex("CCIR2  "), 7);
    EXPECT_EQ(GetTone5StandardIndex(" CCIR2"), 0);
    EXPECT_EQ(GetTone5StandardIndex("ccir2"), 0);
    EXPECT_EQ(GetTone5StandardIndex(T(3102)), 15);

    Ok(K::TwoToneCode, 3, 1, "100");
    EXPECT_EQ(staged->cp.RadioSet.Tone2.EncodeList[3].FirstTone, 288.0);
    Ok(K::TwoToneCode, 3, 2, "5000");
    EXPECT_EQ(staged->cp.RadioSet.Tone2.EncodeList[3].SecondTone, 3106.0);
    // The export writes an entry without a second tone as "0.0": below 1 Hz is none.
    for (const char* none : {"0.0", "0.99", "-5"}) {
        Ok(K::TwoToneCode, 3, 2, "5000");
        Ok(K::TwoToneCode, 3, 2, none);
        EXPECT_EQ(staged->cp.RadioSet.Tone2.EncodeList[3].SecondTone, 0.0) << none;
    }
    Ok(K::TwoToneCode, 3, 2, "1");
    EXPECT_EQ(staged->cp.RadioSet.Tone2.EncodeList[3].SecondTone, 288.0);
    Ok(K::TwoToneCode, 3, 2, "");
    EXPECT_EQ(staged->cp.RadioSet.Tone2.EncodeList[3].SecondTone, 0.0);
    Ok(K::TwoToneCode, 3, 1, "");
    EXPECT_EQ(staged->cp.RadioSet.Tone2.EncodeList[3].Valid, 0);

    Ok(K::DtmfCode, 16, 1, "1234567890123456");
    EXPECT_EQ(staged->cp.RadioSet.DTMF.DTMFCodes[15].Length, 16);
    EXPECT_EQ(staged->cp.RadioSet.DTMF.DTMFCodes[15].Code.text(), "1234567890123456");

    Ok(K::OneTouch, 1, 2, "T30370");
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[0].MenuType, 1);
    Ok(K::OneTouch, 1, 2, "T30382");
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[0].MenuType, 13);
    Ok(K::OneTouch, 1, 2, "T30350");
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[0].MenuType, 0);

    Ok(K::Aprs, 1, 40, "30");
    EXPECT_EQ(staged->cp.AprsInfo.AprsTxDelay, 2);
    Ok(K::Aprs, 1, 40, "50");
    EXPECT_EQ(staged->cp.AprsInfo.AprsTxDelay, 2);
    Ok(K::Aprs, 1, 0, "2");
    EXPECT_EQ(staged->cp.AprsInfo.AprsTxPower, 2);

    Ok(K::GpsZone, 16, 2, "");
    EXPECT_EQ(staged->cp.GpsZoneList[15].Zone, 255);
    Ok(K::GpsZone, 1, 7, "07.00");
    EXPECT_EQ(staged->cp.GpsZoneList[0].Coord[GpsZoneRec::LatiMinInt], 7);
}

}  // namespace
