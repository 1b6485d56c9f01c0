// A codeplug written to the emulated radio and read back into a fresh program state: what the image
// carries comes back unchanged. The oracle is the converters' own: the image built from the codeplug
// written and the image built from the codeplug read back hold the same bytes in every block the
// builders fill; the radio's memory holds the written image; a few fields are checked directly.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/option_image.h"
#include "link/memory_map.h"
#include "link/transfer_fixture.h"
#include "support/sample_codeplug.h"

namespace {

using BlockImage = std::map<uint32_t, std::array<uint8_t, 16>>;

// The blocks the builders fill for the codeplug, with their bytes. Builds from a copy: the build
// compacts the contacts of the codeplug it is given.
BlockImage ImageOf(const Codeplug& cp) {
    ClearCommData();
    PassMap().Clear();
    auto copy = std::make_unique<Codeplug>(cp);
    SetCommDataAll(*copy);
    EXPECT_TRUE(ImageReady) << "the image did not build";
    BlockImage blocks;
    const auto image = CommData();
    for (uint8_t pass = 1; pass <= 3; ++pass) {
        for (int64_t entry = PassMap().FindFrom(0, pass); entry >= 0;
             entry = PassMap().FindFrom(static_cast<uint32_t>(entry + 1), pass)) {
            const uint32_t address = static_cast<uint32_t>(entry) * kBlockSize;
            std::array<uint8_t, 16> bytes{};
            std::copy_n(image.begin() + address, 16, bytes.begin());
            blocks[address] = bytes;
        }
    }
    PassMap().Clear();
    ClearCommData();
    return blocks;
}

// The first few differing blocks, for the failure message.
std::string Differences(const BlockImage& expected, const BlockImage& actual) {
    std::string text;
    int shown = 0;
    auto hex = [](uint32_t value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%07X", value);
        return std::string(buffer);
    };
    for (const auto& [address, bytes] : expected) {
        const auto found = actual.find(address);
        if (found == actual.end()) {
            text += " missing " + hex(address);
        } else if (found->second != bytes) {
            text += " differs " + hex(address);
        } else {
            continue;
        }
        if (++shown == 12) break;
    }
    for (const auto& [address, bytes] : actual) {
        if (shown >= 12) break;
        if (!expected.contains(address)) {
            text += " extra " + hex(address);
            ++shown;
        }
    }
    return text;
}

class TransferRoundTripTest : public TransferFixture {
  protected:
    // Writes the codeplug, reads it back into a fresh codeplug and compares the images; leaves the
    // codeplug read in CurrentCodeplug.
    void RoundTrip(const Codeplug& original) {
        // The write puts the PC's time into the options; one fixed time keeps the two images comparable.
        SetPcClock([] { return PcDateTime{2026, 12, 12, 10, 30, 0}; });
        CurrentCodeplug = original;
        SaveDataToFileBuf();
        const BlockImage written = ImageOf(original);
        ASSERT_FALSE(written.empty());

        ASSERT_TRUE(StartProgramWrite(progress_, timeCheck_)) << ::testing::PrintToString(ui_.texts());
        ExpectIdle();
        // The radio holds every block of the image.
        for (const auto& [address, bytes] : written) {
            if (address == kPassWordBlockAddr) continue;  // the write keeps the radio's other bytes there
            ASSERT_EQ(radio_.Peek(address, 16), std::vector<uint8_t>(bytes.begin(), bytes.end()))
                << "radio block " << std::hex << address;
        }

        CurrentCodeplug = *std::make_unique<Codeplug>();
        SaveDataToFileBuf();
        // The password the radio now has was typed earlier in the run.
        TypedPassWord = original.RadioSet.Option.ProgramPassWord.text();
        ui_.messages.clear();
        ASSERT_TRUE(StartProgramRead(progress_)) << ::testing::PrintToString(ui_.texts());
        ExpectIdle();

        const BlockImage readBack = ImageOf(CurrentCodeplug);
        EXPECT_EQ(readBack.size(), written.size());
        EXPECT_TRUE(readBack == written) << "blocks:" << Differences(written, readBack);
        SetPcClock(nullptr);
    }

    RecordingProgress progress_;
    AnsweringTimeCheck timeCheck_;
};

TEST_F(TransferRoundTripTest, AHandMadeCodeplugComesBackFieldForField) {
    auto cp = std::make_unique<Codeplug>();
    auto& analog = cp->ChannelList[0];
    analog.ID = 1;
    analog.Valid = 1;
    analog.Type = 0;
    analog.RX_Fre = 435.0125;
    analog.Dup = 1;
    analog.Offset_Fre = 5.0;
    analog.Dec_Type = 1;
    analog.Dec_CTCSS = 5;
    analog.Name = "Analog 1";
    analog.Call_ID_Index = -1;
    analog.GroupID_Index = -1;
    analog.ScanListSlot.fill(255);
    auto& digital = cp->ChannelList[1];
    digital = analog;
    digital.ID = 2;
    digital.Type = 1;
    digital.RX_Fre = 438.5;
    digital.Dup = 0;
    digital.Dec_Type = 0;
    digital.Dec_CTCSS = 0;
    digital.CC = 7;
    digital.Slot = 1;
    digital.Call_ID = 1;
    digital.Name = "数字信道";
    auto& zone = cp->ZoneList[0];
    zone.ID = 1;
    zone.Valid = 1;
    zone.Members.CH_Count = 2;
    zone.Members.Chs[0] = 0;
    zone.Members.Chs[1] = 1;
    zone.ZoneName = "区域一";
    for (int i = 0; i < 2; ++i) {
        auto& contact = cp->ContactList[static_cast<std::size_t>(i)];
        contact.ID = i + 1;
        contact.Valid = 1;
        contact.Call_Type = static_cast<int16_t>(i);
        contact.Code = i == 0 ? 1 : DigiContactData::kMaxCallId;
        contact.Name = i == 0 ? "Alice" : "联系人二";
        contact.City = "City";
        contact.CallSign = "BG1AB";
    }
    cp->RadioIdList[0].ID = 1;
    cp->RadioIdList[0].Valid = 1;
    cp->RadioIdList[0].Code = 1234567;
    cp->RadioIdList[0].Name = "Me";
    cp->RadioSet.Option.TOT = 3;
    cp->RadioSet.Option.SQL1 = 5;
    cp->RadioSet.Option.Beep = 1;

    RoundTrip(*cp);

    const Codeplug& back = CurrentCodeplug;
    EXPECT_EQ(back.ChannelList[0].Valid, 1);
    EXPECT_DOUBLE_EQ(back.ChannelList[0].RX_Fre, 435.0125);
    EXPECT_EQ(back.ChannelList[0].Name.text(), "Analog 1");
    EXPECT_EQ(back.ChannelList[0].Dec_Type, 1);
    EXPECT_EQ(back.ChannelList[1].Type & 1, 1);
    EXPECT_EQ(back.ChannelList[1].Name.text(), "数字信道");
    EXPECT_EQ(back.ChannelList[1].CC, 7);
    EXPECT_EQ(back.ChannelList[2].Valid, 0);
    EXPECT_EQ(back.ZoneList[0].ZoneName.text(), "区域一");
    EXPECT_EQ(back.ZoneList[0].Members.CH_Count, 2);
    EXPECT_EQ(back.ZoneList[1].Valid, 0);
    EXPECT_EQ(back.ContactList[0].Name.text(), "Alice");
    EXPECT_EQ(back.ContactList[1].Name.text(), "联系人二");
    EXPECT_EQ(back.ContactList[1].Code, DigiContactData::kMaxCallId);
    EXPECT_EQ(back.ContactList[2].Valid, 0);
    EXPECT_EQ(back.RadioIdList[0].Code, 1234567);
    EXPECT_EQ(back.RadioSet.Option.TOT, 3);
    EXPECT_EQ(back.RadioSet.Option.SQL1, 5);
}

}  // namespace
