#include "core/default_channel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/record_bytes.h"
#include "support/temp_dir.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Band, template and folders as each test needs them; everything is put back afterwards.
class DefaultChannelTest : public ::testing::Test {
  protected:
    DefaultChannelTest()
        : bandCode_(BandCode),
          bandText_(BandText),
          rxLow_(RxLowLimit),
          rxHigh_(RxHighLimit),
          txLow_(TxLowLimit),
          txHigh_(TxHighLimit),
          template_(DefaultChannel) {
        UseBandText(0, GetBandText(0));  // UHF 400-480 MHz, middle 440
        DefaultChannel = ChannelData{};
    }

    ~DefaultChannelTest() override {
        BandCode = bandCode_;
        BandText = bandText_;
        RxLowLimit = rxLow_;
        RxHighLimit = rxHigh_;
        TxLowLimit = txLow_;
        TxHighLimit = txHigh_;
        DefaultChannel = template_;
        SetLanguage(1);
    }

    static void UseBandText(int16_t code, const std::string& text) {
        BandCode = code;
        BandText = text;
        ASSERT_TRUE(SetBandLimits()) << text;
    }

    static std::string Bytes(const ChannelData& channel, std::size_t length = 224) {
        std::vector<uint8_t> bytes;
        EncodeRecord(channel, bytes);
        bytes.resize(length, 0x5A);
        return std::string(bytes.begin(), bytes.end());
    }

    // A channel as a user might have saved it in another band.
    static ChannelData Stored(double rx, int16_t dup, double offset) {
        ChannelData channel;
        channel.ID = 9;
        channel.Valid = 1;
        channel.RX_Fre = rx;
        channel.Dup = dup;
        channel.Offset_Fre = offset;
        channel.Power = 3;
        channel.GroupID = 5;
        channel.Name = "Mine";
        channel.Spare[10] = 0x5A;
        return channel;
    }

    ScopedConfigDirs dirs_;

  private:
    int16_t bandCode_;
    std::string bandText_;
    std::array<double, 2> rxLow_, rxHigh_, txLow_, txHigh_;
    ChannelData template_;
};

void ExpectBuiltInTemplate(const ChannelData& channel, double rx) {
    EXPECT_EQ(channel.RX_Fre, rx);
    EXPECT_EQ(channel.Dup, 0);
    EXPECT_EQ(channel.Offset_Fre, 0);
    EXPECT_EQ(channel.Name.text(), "CH001");
    EXPECT_EQ(channel.Type, 1);
    EXPECT_EQ(channel.Power, 2);
    EXPECT_EQ(channel.Dec_DCS, 17);
    EXPECT_EQ(channel.Enc_DCS, 17);
    EXPECT_EQ(channel.Define_CTCSS, 2511);
    EXPECT_EQ(channel.CC, 1);
    EXPECT_EQ(channel.GroupID, 0);
    EXPECT_EQ(channel.Valid, 1);
    for (const uint8_t slot : channel.ScanListSlot) EXPECT_EQ(slot, 255);
    EXPECT_EQ(channel.ExtraFlag[0], 0);
    EXPECT_EQ(channel.ExtraFlag[1], 0);
    EXPECT_EQ(channel.ExtraFlag[2], 13);
}

// Without a usable file the template is the built-in one; the fields it does not name keep their values.
TEST_F(DefaultChannelTest, MissingOrShortFileGivesTheBuiltInTemplate) {
    const struct {
        const char* label;
        int length;  // -1: no file
    } cases[] = {{"missing", -1}, {"empty", 0}, {"a few bytes", 100}, {"one byte short", 223}};
    for (const auto& c : cases) {
        if (c.length >= 0) dirs_.userDir().write("Default.ini", Bytes(Stored(445, 0, 0), c.length));
        DefaultChannel = Stored(150, 1, 3);
        DefaultChannel.ID = 42;
        DefaultChannel.Call_ID_Index = 5;
        DefaultChannel.emgonoff = 1;
        DefaultChannel.ExtraFlag[3] = 9;

        LoadDefaultChannel();

        SCOPED_TRACE(c.label);
        ExpectBuiltInTemplate(DefaultChannel, 440.0);
        EXPECT_EQ(DefaultChannel.ID, 42);
        EXPECT_EQ(DefaultChannel.Call_ID_Index, 5);
        EXPECT_EQ(DefaultChannel.emgonoff, 1);
        EXPECT_EQ(DefaultChannel.ExtraFlag[3], 9);
        EXPECT_EQ(DefaultChannel.Spare[10], 0x5A);
    }
}

TEST_F(DefaultChannelTest, StoredRecordIsTakenWholeThenNormalised) {
    ChannelData stored = Stored(440.01237, 0, 0);
    dirs_.programDir().write("Default.ini", Bytes(stored, 300));  // bytes after the record are ignored

    LoadDefaultChannel();

    EXPECT_DOUBLE_EQ(DefaultChannel.RX_Fre, 440.01235);  // snapped to 50 Hz
    EXPECT_EQ(DefaultChannel.Name.text(), "CH001");
    EXPECT_EQ(DefaultChannel.GroupID, 0);
    EXPECT_EQ(DefaultChannel.Power, 3);
    EXPECT_EQ(DefaultChannel.ID, 9);
    EXPECT_EQ(DefaultChannel.Spare[10], 0x5A);
    EXPECT_EQ(DefaultChannel.Type, 0);  // as stored, not the built-in 1

    // The user's copy wins over the program folder's.
    stored.Power = 4;
    dirs_.userDir().write("Default.ini", Bytes(stored));
    LoadDefaultChannel();
    EXPECT_EQ(DefaultChannel.Power, 4);
}

struct FreqCase {
    const char* label;
    double rx;
    int16_t dup;
    double offset;
    double expectedRx;
    int16_t expectedDup;
    double expectedOffset;
};

// Whatever the file holds, the template ends up inside the band with a consistent offset direction.
TEST_F(DefaultChannelTest, NormalisationGivesAnInBandChannel) {
    const FreqCase cases[] = {
        {"in band, simplex", 445.0, 0, 0, 445.0, 0, 0},
        {"receive below the band", 300.0, 0, 0, 440.0, 0, 0},
        {"receive above the band", 500.0, 1, 5, 440.0, 1, 5},
        {"receive NaN", kNaN, 0, 0, 440.0, 0, 0},
        {"receive infinite", kInf, 0, 0, 440.0, 0, 0},
        {"receive huge", 1e300, 0, 0, 440.0, 0, 0},
        {"receive negative", -5.0, 2, 1, 440.0, 2, 1},
        {"plus offset in band", 470.0, 1, 5, 470.0, 1, 5},
        {"minus offset in band", 440.0, 2, 5, 440.0, 2, 5},
        {"plus offset pushes transmit out", 479.0, 1, 5, 479.0, 0, 0},
        {"minus offset pushes transmit out", 401.0, 2, 5, 401.0, 0, 0},
        {"negative plus offset is a minus offset", 440.0, 1, -5, 440.0, 2, 5},
        {"offset ignored for another direction", 440.0, 7, 5, 440.0, 0, 0},
        {"offset NaN", 440.0, 1, kNaN, 440.0, 0, 0},
        {"offset huge", 440.0, 2, 1e300, 440.0, 0, 0},
    };
    for (const auto& c : cases) {
        dirs_.userDir().write("Default.ini", Bytes(Stored(c.rx, c.dup, c.offset)));
        LoadDefaultChannel();
        SCOPED_TRACE(c.label);
        EXPECT_DOUBLE_EQ(DefaultChannel.RX_Fre, c.expectedRx);
        EXPECT_EQ(DefaultChannel.Dup, c.expectedDup);
        EXPECT_NEAR(DefaultChannel.Offset_Fre, c.expectedOffset, 1e-9);
    }
}

// Both receive ranges of the band count; a frequency outside both goes to the middle of slot 0.
TEST_F(DefaultChannelTest, NormalisationUsesBothBandSlots) {
    UseBandText(0, "UHF{400 - 480 MHz}VHF{136 - 174 MHz}");
    ChannelData channel = Stored(150.0, 0, 0);
    NormaliseDefaultChannel(channel);
    EXPECT_DOUBLE_EQ(channel.RX_Fre, 150.0);

    channel = Stored(300.0, 0, 0);
    NormaliseDefaultChannel(channel);
    EXPECT_DOUBLE_EQ(channel.RX_Fre, 440.0);

    EXPECT_DOUBLE_EQ(BandSlotMiddle(0), 440.0);
    EXPECT_DOUBLE_EQ(BandSlotMiddle(1), 155.0);
}

TEST_F(DefaultChannelTest, SaveWritesTheRecordThatLoadReadsBack) {
    DefaultChannel = Stored(445.0, 2, 5);
    DefaultChannel.Name = "CH001";
    DefaultChannel.GroupID = 0;
    const ChannelData saved = DefaultChannel;

    std::string failure;
    EXPECT_TRUE(SaveDefaultIni(failure));

    EXPECT_EQ(dirs_.userDir().read("Default.ini"), Bytes(saved));
    EXPECT_FALSE(std::filesystem::exists(dirs_.programDir().file("Default.ini")));
    DefaultChannel = ChannelData{};
    LoadDefaultChannel();
    EXPECT_EQ(DefaultChannel, saved);
}

// A longer file keeps the bytes after the record, also when only the program folder had one.
TEST_F(DefaultChannelTest, SaveKeepsTheTailOfALongerFile) {
    const std::string tail(76, 'T');
    for (const bool inUserFolder : {true, false}) {
        const TempDir& folder = inUserFolder ? dirs_.userDir() : dirs_.programDir();
        std::filesystem::remove(dirs_.userDir().file("Default.ini"));
        folder.write("Default.ini", std::string(224, 'x') + tail);
        DefaultChannel = Stored(445.0, 0, 0);

        std::string failure;
        EXPECT_TRUE(SaveDefaultIni(failure));

        const std::string written = dirs_.userDir().read("Default.ini");
        SCOPED_TRACE(inUserFolder ? "user folder" : "program folder");
        EXPECT_EQ(written, Bytes(DefaultChannel) + tail);
    }
}

TEST_F(DefaultChannelTest, FailedSaveChangesNothingAndLeavesNoTemporaryFile) {
    std::filesystem::create_directories(dirs_.userDir().file("Default.ini"));
    DefaultChannel = Stored(445.0, 0, 0);
    const ChannelData before = DefaultChannel;

    std::string failure;
    EXPECT_FALSE(SaveDefaultIni(failure));

    EXPECT_EQ(DefaultChannel, before);
    EXPECT_TRUE(std::filesystem::is_directory(dirs_.userDir().file("Default.ini")));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dirs_.userDir().path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(DefaultChannelTest, DefaultRecordIsNamedUniquelyAmongTheOtherChannels) {
    Codeplug cp;
    SetDefaultChannelTemplate(DefaultChannel);
    cp.ChannelList[2].Valid = 1;
    cp.ChannelList[2].Name = "CH001";

    // The channel's own name does not count against it.
    const ChannelData own = GetDefaultChannelRec(cp, 3);
    EXPECT_EQ(own.ID, 3);
    EXPECT_EQ(own.Valid, 0);
    EXPECT_EQ(own.Name.raw(), std::string("CH001") + '\0' + std::string(10, ' '));
    EXPECT_EQ(own.Power, 2);

    EXPECT_EQ(GetDefaultChannelRec(cp, 5).Name.text(), "CH002");

    // The template name counts up to its first NUL, without trailing blanks.
    DefaultChannel.Name = std::string("CH001 ") + '\0' + "XY";
    EXPECT_EQ(GetDefaultChannelRec(cp, 5).Name.text(), "CH002");
}

// The staging copy's channels are reset to these records in one pass over the list: each must be the
// record the single-channel call gives, whatever the slot held before and however the names clash.
TEST_F(DefaultChannelTest, DefaultRecordsOfTheWholeListAreTheSingleRecords) {
    Codeplug cp;
    SetDefaultChannelTemplate(DefaultChannel);
    DefaultChannel.Spare[3] = 0x5A;
    const struct {
        std::size_t slot;
        const char* name;
    } held[] = {{2, "CH001"}, {7, "CH002"}, {9, "CH002"}, {12, "CH003"}, {255, "CH004"}};
    for (const auto& h : held) {
        cp.ChannelList[h.slot].Valid = 1;
        cp.ChannelList[h.slot].Name = h.name;
    }
    std::vector<ChannelData> channels(kChannelCapacity);
    for (ChannelData& channel : channels) {
        channel.Valid = 1;
        channel.Name = "stale";
        channel.Call_ID_Index = 7;
    }

    SetDefaultChannelRecs(cp, channels);

    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(channels[i], GetDefaultChannelRec(cp, static_cast<int32_t>(i + 1)));
    }
    EXPECT_EQ(channels[2].Name.text(), "CH001");  // the slot holding a name alone keeps it
    EXPECT_EQ(channels[0].Name.text(), "CH005");

    // A shorter span takes the first records only.
    std::vector<ChannelData> few(3);
    SetDefaultChannelRecs(cp, few);
    EXPECT_EQ(few[2], channels[2]);
}

TEST_F(DefaultChannelTest, CreateDefaultChannelFillsOnlyChannelsOfTheList) {
    Codeplug cp;
    SetDefaultChannelTemplate(DefaultChannel);
    DefaultChannel.Spare[0] = 0x11;

    ASSERT_TRUE(CreateDefaultChannel(cp, 256, 433.5, 2, 1.5));
    const ChannelData& last = cp.ChannelList[255];
    EXPECT_EQ(last.ID, 256);
    EXPECT_EQ(last.Valid, 1);
    EXPECT_EQ(last.Name.text(), "CH256");
    EXPECT_EQ(last.RX_Fre, 433.5);
    EXPECT_EQ(last.Dup, 2);
    EXPECT_EQ(last.Offset_Fre, 1.5);
    EXPECT_EQ(last.Spare[0], 0x11);

    const Codeplug before = cp;
    EXPECT_FALSE(CreateDefaultChannel(cp, 0, 440, 0, 0));
    EXPECT_FALSE(CreateDefaultChannel(cp, 257, 440, 0, 0));
    EXPECT_FALSE(CreateDefaultChannel(cp, -1, 440, 0, 0));
    EXPECT_TRUE(cp == before);
}

TEST_F(DefaultChannelTest, DataVersionIsFoundAnywhereInTheLine) {
    dirs_.programDir().write("language/english.ini", "[OTHER]\n11515=GroupList V2\n");
    SetLanguage(1);
    EXPECT_TRUE(IsKnownDataVersion("GroupList V2"));
    EXPECT_TRUE(IsKnownDataVersion("No.,GroupList V2,Name"));
    EXPECT_FALSE(IsKnownDataVersion("grouplist v2"));
    EXPECT_FALSE(IsKnownDataVersion(""));

    // Without the text every line passes.
    dirs_.programDir().write("language/english.ini", "[OTHER]\n1=x\n");
    EXPECT_TRUE(IsKnownDataVersion(""));
    EXPECT_TRUE(IsKnownDataVersion("anything"));
}

}  // namespace
