// The digital contacts in the radio image: the index, the free-slot bitmap (0 = used) and the
// records, written from the contact list and read back, and images the radio could hold that a
// read must survive.

#include "link/contact_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "link/image_converters.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

// `text` in a field of `size` bytes, zeros after it.
Bytes Text(std::string_view text, std::size_t size) {
    Bytes bytes(size, 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

// Any mark, a pass number as well as a builder's 1 (Marked() takes only the 1).
bool IsMarked(uint32_t address) { return PassMap()[address / kBlockSize] != 0; }

DigiContactData Alice() {
    DigiContactData c;
    c.Valid = 1;
    c.Call_Type = 1;
    c.Name = "Alice";
    c.City = "Paris";
    c.Code = 1234567;
    c.Ring = 1;
    c.CallSign = "F4ABC";
    c.Prov = "IDF";
    c.Country = "France";
    c.Remarks = "Note";
    return c;
}

// The 100 bytes Alice() is stored as.
const Bytes kAliceRecord = Concat({{0x01},
                                   Text("Alice", 18),
                                   Text("Paris", 16),
                                   {0x01, 0x23, 0x45, 0x67},
                                   {0x01},
                                   Text("F4ABC", 9),
                                   Text("IDF", 17),
                                   Text("France", 17),
                                   Text("Note", 17)});

class ContactImageTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        ResetProgramState();
        ResetPassState();
        ResetMemoryImage();
        ResetEpmCategories();
        OptionBlock = {};
        SysLcidText = "409";
        OsMajor = 10;
    }

    // Builds, then reads into a fresh staging codeplug.
    static Codeplug BuildAndRead(const Codeplug& cp, bool* readOk = nullptr) {
        ImageReady = true;
        SetCommDataByContact(cp);
        EXPECT_TRUE(ImageReady);
        Codeplug staging;
        const bool ok = GetContactFromCommData(staging);
        if (readOk != nullptr) *readOk = ok;
        return staging;
    }

    ScriptedUiHost ui_;
};

TEST_F(ContactImageTest, EmptyListWritesErasedEntriesAndAFreeBitmap) {
    const Codeplug cp;
    ImageReady = true;
    SetCommDataByContact(cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(kContactIndexArea, 4000), Bytes(4000, 0xFF));
    EXPECT_EQ(ImageAt(kContactBitmap, 1251), Bytes(1251, 0xFF));
    EXPECT_EQ(ImageAt(kContactBitmap + 1251, 1), Bytes{0x00});
    EXPECT_EQ(ImageAt(kContactRecordArea, 100), Bytes(100, 0x00));
    // Empty entries and their bitmap bytes go to the radio; no record does.
    EXPECT_TRUE(IsMarked(ContactIndexAddress(0)));
    EXPECT_TRUE(IsMarked(ContactIndexAddress(999)));
    EXPECT_TRUE(IsMarked(kContactBitmap + 124));
    EXPECT_FALSE(IsMarked(kContactRecordArea));
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ContactImageTest, ContactAtIndexNineIsStoredByteForByte) {
    Codeplug cp;
    cp.ContactList[9] = Alice();
    SetCommDataByContact(cp);
    EXPECT_EQ(ImageAt(ContactIndexAddress(9), 4), (Bytes{0x09, 0x00, 0x00, 0x00}));
    EXPECT_EQ(ImageAt(ContactIndexAddress(8), 4), Bytes(4, 0xFF));
    EXPECT_EQ(ImageAt(0x2640001, 1), Bytes{0xFD});
    EXPECT_EQ(ImageAt(0x2640000, 1), Bytes{0xFF});
    EXPECT_EQ(ContactRecordAddress(9), 0x2680384u);
    EXPECT_EQ(ImageAt(0x2680384, 100), kAliceRecord);
    EXPECT_TRUE(IsMarked(0x2680384));
    EXPECT_TRUE(IsMarked(0x2680384 + 99));
}

TEST_F(ContactImageTest, UsedBitsAreClearedExactlyWhateverValidHoldsAndOnEveryBuild) {
    Codeplug cp;
    for (std::size_t i = 0; i < 10; ++i) {
        cp.ContactList[i] = Alice();
        cp.ContactList[i].Valid = static_cast<int16_t>(i % 3 + 1);  // 1, 2 or 3
    }
    for (int build = 0; build < 2; ++build) {
        SetCommDataByContact(cp);
        EXPECT_EQ(ImageAt(kContactBitmap, 3), (Bytes{0x00, 0xFC, 0xFF})) << "build " << build;
    }
}

TEST_F(ContactImageTest, RingOptionsNeedTheVibrationAccessory) {
    struct Case {
        int16_t ring;
        uint8_t vibration;
        uint8_t stored;
        int16_t readBack;
    };
    for (const Case& c : {Case{3, 0, 0, 0}, Case{2, 0, 0, 0}, Case{1, 0, 1, 1}, Case{3, 1, 3, 3}, Case{2, 1, 2, 2}}) {
        OptionBlock.Bytes[OptionBlockData::kVibration] = c.vibration;
        Codeplug cp;
        cp.ContactList[0] = Alice();
        cp.ContactList[0].Ring = c.ring;
        const Codeplug read = BuildAndRead(cp);
        EXPECT_EQ(ImageAt(ContactRecordAddress(0) + 39, 1), Bytes{c.stored}) << c.ring << "/" << int{c.vibration};
        EXPECT_EQ(read.ContactList[0].Ring, c.readBack) << c.ring << "/" << int{c.vibration};
    }
    // A ring byte of 3 in the radio reads as 0 without the accessory.
    OptionBlock.Bytes[OptionBlockData::kVibration] = 0;
    Codeplug cp;
    cp.ContactList[0] = Alice();
    SetCommDataByContact(cp);
    Poke(ContactRecordAddress(0) + 39, {0x03});
    Codeplug staging;
    ASSERT_TRUE(GetContactFromCommData(staging));
    EXPECT_EQ(staging.ContactList[0].Ring, 0);
}

TEST_F(ContactImageTest, LongChineseNameIsCutBetweenCharactersAtSixteenBytes) {
    SysLcidText = "804";
    Codeplug cp;
    cp.ContactList[0] = Alice();
    cp.ContactList[0].Name = "联系人联系人联系人联系人联系人联";  // 16 characters, 32 bytes in code page 936
    const Codeplug read = BuildAndRead(cp);
    const Bytes name = ImageAt(ContactRecordAddress(0) + 1, 18);
    EXPECT_NE(name[15], 0x00);
    EXPECT_EQ(name[16], 0x00);
    EXPECT_EQ(name[17], 0x00);
    EXPECT_EQ(read.ContactList[0].Name.text(), "联系人联系人联系");
}

TEST_F(ContactImageTest, RoundTripOfAFullListCarriesEveryStoredField) {
    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    Codeplug cp;
    FillCodeplug(cp);
    for (std::size_t i = 0; i < kContactCapacity; ++i) {
        cp.ContactList[i].Ring = static_cast<int16_t>(i % 4);
        cp.ContactList[i].Remarks = "R" + std::to_string(i);
    }
    cp.ContactList[999].Code = DigiContactData::kAllCallId;
    cp.ContactList[998].Code = 99999999;
    const Codeplug before = cp;
    bool ok = false;
    const Codeplug read = BuildAndRead(cp, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(cp, before) << "a build never changes the codeplug";
    for (std::size_t i = 0; i < kContactCapacity; ++i) {
        const DigiContactData& a = cp.ContactList[i];
        const DigiContactData& b = read.ContactList[i];
        ASSERT_EQ(b.Valid, 1) << i;
        EXPECT_EQ(b.Call_Type, a.Call_Type) << i;
        EXPECT_EQ(b.Name.text(), a.Name.text()) << i;
        EXPECT_EQ(b.City.text(), a.City.text()) << i;
        EXPECT_EQ(b.Code, a.Code) << i;
        EXPECT_EQ(b.Ring, a.Ring) << i;
        EXPECT_EQ(b.CallSign.text(), a.CallSign.text()) << i;
        EXPECT_EQ(b.Prov.text(), a.Prov.text()) << i;
        EXPECT_EQ(b.Country.text(), a.Country.text()) << i;
        EXPECT_EQ(b.Remarks.text(), a.Remarks.text()) << i;
    }
    EXPECT_EQ(read.ContactList[0].Name.text(), "联系人0");
}

TEST_F(ContactImageTest, UnstorableValuesFailTheBuildWithItsText) {
    struct Case {
        const char* name;
        void (*change)(DigiContactData&);
    };
    const Case cases[] = {
        {"call ID of nine digits", [](DigiContactData& c) { c.Code = 100000000; }},
        {"negative call ID", [](DigiContactData& c) { c.Code = -1; }},
        {"call type above a byte", [](DigiContactData& c) { c.Call_Type = 256; }},
        {"negative call type", [](DigiContactData& c) { c.Call_Type = -1; }},
        {"ring above a byte", [](DigiContactData& c) { c.Ring = 300; }},
    };
    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    for (const Case& c : cases) {
        ui_.messages.clear();
        Codeplug cp;
        cp.ContactList[0] = Alice();
        c.change(cp.ContactList[0]);
        ImageReady = true;
        SetCommDataByContact(cp);
        EXPECT_FALSE(ImageReady) << c.name;
        ASSERT_EQ(ui_.messages.size(), 1u) << c.name;
        EXPECT_EQ(ui_.messages[0].text, kContactBuildErrorText) << c.name;
    }
}

TEST_F(ContactImageTest, ReaderTakesOnlyUsedEntriesThatNameARecordOfTheList) {
    Codeplug cp;
    for (std::size_t i = 0; i < 6; ++i) {
        cp.ContactList[i] = Alice();
        cp.ContactList[i].Code = static_cast<int32_t>(100 + i);
    }
    SetCommDataByContact(cp);
    Poke(ContactIndexAddress(0), {0xFF, 0xFF, 0xFF, 0xFF});  // erased entry, bitmap still says used
    Poke(ContactIndexAddress(1), {0xDC, 0x05, 0x00, 0x00});  // record 1500: outside the list
    Poke(ContactIndexAddress(2), {0x05, 0x00, 0x00, 0x00});  // names record 5
    Poke(ContactIndexAddress(3), {0x03, 0x00, 0x00, 0x80});  // top bit set
    Poke(kContactBitmap, {0xD0});                            // position 4 free, 5 used
    Codeplug staging;
    staging.ContactList[0].Name = "kept";
    staging.ContactList[4].Code = 77;
    ASSERT_TRUE(GetContactFromCommData(staging));
    EXPECT_EQ(staging.ContactList[0].Valid, 0);
    EXPECT_EQ(staging.ContactList[0].Name.text(), "kept") << "a contact not present keeps its fields";
    EXPECT_EQ(staging.ContactList[1].Valid, 0);
    EXPECT_EQ(staging.ContactList[2].Valid, 1);
    EXPECT_EQ(staging.ContactList[2].Code, 105) << "the record the entry names is the one read";
    EXPECT_EQ(staging.ContactList[3].Valid, 0);
    EXPECT_EQ(staging.ContactList[4].Valid, 0);
    EXPECT_EQ(staging.ContactList[4].Code, 77);
    EXPECT_EQ(staging.ContactList[5].Valid, 1);
    EXPECT_EQ(staging.ContactList[6].Valid, 0);
}

TEST_F(ContactImageTest, ErasedOrGarbageImagesReadWithoutCrash) {
    for (const uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x5A}}) {
        ResetMemoryImage();
        std::fill_n(CommData().begin() + kContactIndexArea, 4000, fill);
        std::fill_n(CommData().begin() + kContactBitmap, 1251, fill);
        Codeplug staging;
        const bool ok = GetContactFromCommData(staging);
        if (fill == 0x00) {
            // Every entry names record 0, used, whose call ID 00000000 is sound.
            EXPECT_TRUE(ok);
            EXPECT_EQ(staging.ContactList[999].Valid, 1);
        } else {
            EXPECT_TRUE(ok) << int{fill};
            EXPECT_TRUE(std::none_of(staging.ContactList.begin(), staging.ContactList.end(),
                                     [](const DigiContactData& c) { return c.Valid > 0; }))
                << int{fill};
        }
    }
}

TEST_F(ContactImageTest, UndecodableCallIdFailsTheReadBeforeTheListChanges) {
    Codeplug cp;
    for (std::size_t i = 0; i < 3; ++i) cp.ContactList[i] = Alice();
    SetCommDataByContact(cp);
    Poke(ContactRecordAddress(2) + 35, {0x12, 0x3A, 0x45, 0x67});
    Codeplug staging;
    staging.ContactList[0].Name = "before";
    const Codeplug before = staging;
    EXPECT_FALSE(GetContactFromCommData(staging));
    EXPECT_EQ(staging, before);
}

TEST_F(ContactImageTest, PendingChannelLinksFollowPresentContactsOnly) {
    Codeplug cp;
    cp.ContactList[5] = Alice();
    SetCommDataByContact(cp);
    Codeplug staging;
    staging.ChannelList[0].Valid = 1;
    staging.ChannelList[0].Call_ID = 0;
    staging.ChannelList[0].Call_ID_Index = 5;
    staging.ChannelList[1].Valid = 1;
    staging.ChannelList[1].Call_ID = 0;
    staging.ChannelList[1].Call_ID_Index = 6;
    ASSERT_TRUE(GetContactFromCommData(staging));
    EXPECT_EQ(staging.ChannelList[0].Call_ID, 5);
    EXPECT_EQ(staging.ChannelList[0].Call_ID_Index, -1);
    EXPECT_EQ(staging.ChannelList[1].Call_ID, 0);
    EXPECT_EQ(staging.ChannelList[1].Call_ID_Index, 6) << "contact 6 is absent: the link stays pending";
}

TEST_F(ContactImageTest, NothingHappensWhenTheCodeplugIsNotTransferred) {
    CommObjects = {0, 0};
    Codeplug cp;
    cp.ContactList[0] = Alice();
    SetCommDataByContact(cp);
    EXPECT_EQ(ImageAt(kContactIndexArea, 4), Bytes(4, 0x00));
    EXPECT_EQ(ImageAt(kContactBitmap, 1), Bytes{0x00});
    Codeplug staging;
    staging.ContactList[0] = Alice();
    const Codeplug before = staging;
    EXPECT_TRUE(GetContactFromCommData(staging));
    EXPECT_EQ(staging, before);
}

TEST_F(ContactImageTest, ProductionExportMarksPresentContactsOnlyWithTheirCategory) {
    MarkPassBlocks = false;
    EpmMode = true;
    EpmWriteFlags[5] = 0;
    Codeplug cp;
    cp.ContactList[0] = Alice();
    SetCommDataByContact(cp);
    EXPECT_EQ(ImageAt(ContactRecordAddress(0), 100), kAliceRecord) << "the area is filled all the same";
    EXPECT_EQ(EpmBlockMap()[ContactRecordAddress(0) / kBlockSize], 0);
    EXPECT_NE(EpmBlockMap()[ContactIndexAddress(999) / kBlockSize], 0) << "empty entries are always marked";

    EpmBlockMap().Clear();
    EpmWriteFlags[5] = 1;
    SetCommDataByContact(cp);
    EXPECT_NE(EpmBlockMap()[ContactRecordAddress(0) / kBlockSize], 0);
    EXPECT_NE(EpmBlockMap()[ContactIndexAddress(0) / kBlockSize], 0);
}

TEST_F(ContactImageTest, WholeBuildCompactsSparseContactsAndTheReadFindsThemAtTheFront) {
    for (std::size_t i = 0; i < kImageBuilderCount; ++i) {
        if (static_cast<ImageBuilder>(i) != ImageBuilder::Contact)
            SetImageBuilder(static_cast<ImageBuilder>(i), nullptr);
    }
    for (std::size_t i = 0; i < kImageReaderCount; ++i) {
        if (static_cast<ImageReader>(i) != ImageReader::Contact) SetImageReader(static_cast<ImageReader>(i), nullptr);
    }
    Codeplug cp;
    cp.ContactList[3] = Alice();
    cp.ContactList[7] = Alice();
    cp.ContactList[7].Name = "Bob";
    SetCommDataAll(cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(kContactIndexArea, 12), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(kContactBitmap, 2), (Bytes{0xFC, 0xFF}));
    Codeplug staging;
    ASSERT_TRUE(GetAllFromCommData(staging));
    EXPECT_EQ(staging.ContactList[0].Name.text(), "Alice");
    EXPECT_EQ(staging.ContactList[1].Name.text(), "Bob");
    EXPECT_EQ(staging.ContactList[2].Valid, 0);
}

}  // namespace
