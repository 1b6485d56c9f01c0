// The production data file: its summary, block map and image lines, the categories, and the failures
// that must leave no file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/program_state.h"
#include "link/image_converters.h"
#include "link/link_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/option_image.h"
#include "link/passes.h"
#include "platform/codepage.h"
#include "tools/epm_export.h"
#include "tools/epm_sink.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMapLines = 8388608;
constexpr int64_t kImageLines = 134217728;

ChannelData Channel(int16_t id, double rx) {
    ChannelData c;
    c.ID = id;
    c.Valid = 1;
    c.RX_Fre = rx;
    return c;
}

// Sinks that hand every file to one digest, or fail after some bytes.
SinkOpener Into(EpmDigestSink& sink) {
    struct Forward : ByteSink {
        explicit Forward(EpmDigestSink& s) : target(s) {}
        bool Write(std::string_view bytes) override { return target.Write(bytes); }
        bool Finish() override { return target.Finish(); }
        EpmDigestSink& target;
    };
    return [&sink](const fs::path&) -> std::unique_ptr<ByteSink> { return std::make_unique<Forward>(sink); };
}

class EpmExportTest : public LinkFixture {
  protected:
    void SetUp() override {
        LinkFixture::SetUp();
        ResetMemoryImage();
        ResetPassState();
        ResetEpmExport();
        ResetEpmCategories();
        cp_ = std::make_unique<Codeplug>();
        CurrentCodeplug = *cp_;
        session_ = std::make_unique<EpmSession>();
        // The option block carries the time of the build.
        SetPcClock([] { return PcDateTime{2026, 12, 12, 20, 30, 0}; });
    }
    void TearDown() override {
        SetPcClock(nullptr);
        session_.reset();
        ResetEpmCategories();
        ResetEpmExport();
        ResetMemoryImage();
        ResetPassState();
        LinkFixture::TearDown();
    }

    // The summary lines in UTF-8, without their quotes.
    static std::vector<std::string> Summary(const EpmDigestSink& sink) {
        std::vector<std::string> lines;
        for (std::size_t i = 1; i < sink.head.size(); ++i) {
            const std::string& quoted = sink.head[i];
            EXPECT_TRUE(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"') << quoted;
            lines.push_back(Cp936ToUtf8(quoted.substr(1, quoted.size() - 2)));
        }
        return lines;
    }

    static void SetCategories(std::initializer_list<int> on) {
        std::array<bool, kEpmCategoryCount> ticked{};
        for (int i : on) ticked[static_cast<std::size_t>(i)] = true;
        ReadEpmCategories(ticked);
    }

    // The image bytes that are not 0, as a normal codeplug write builds them.
    static std::vector<std::pair<uint32_t, int>> NormalImage() {
        const bool mode = EpmMode;
        EpmMode = false;
        MarkPassBlocks = true;
        ClearCommData();
        SetCommDataAll(CurrentCodeplug);
        std::vector<std::pair<uint32_t, int>> bytes;
        const auto image = CommData();
        static const std::array<uint8_t, 4096> zeros{};
        for (std::size_t page = 0; page < image.size(); page += zeros.size()) {
            if (std::memcmp(image.data() + page, zeros.data(), zeros.size()) == 0) continue;
            for (std::size_t i = page; i < page + zeros.size(); ++i) {
                if (image[i] != 0) bytes.emplace_back(static_cast<uint32_t>(i), image[i]);
            }
        }
        EpmMode = mode;
        MarkPassBlocks = false;
        return bytes;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& message : ui_.messages) texts.push_back(message.text);
        return texts;
    }

    LinkUiHost ui_;
    std::unique_ptr<Codeplug> cp_;
    std::unique_ptr<EpmSession> session_;
};

TEST_F(EpmExportTest, TheSummaryListsEveryPackedChannelInOrder) {
    CurrentCodeplug.ChannelList[0] = Channel(1, 438.5);
    CurrentCodeplug.ChannelList[1] = Channel(2, 439.0);
    ChannelData fifth = Channel(5, 440.125);
    fifth.Dup = 1;
    fifth.Offset_Fre = 5;
    fifth.Dec_Type = 1;  // CTCSS receive
    fifth.Dec_CTCSS = 1;
    fifth.Enc_Type = 2;  // DCS transmit, inverted
    fifth.Enc_DCS = 023 | 0x200;
    fifth.Power = 1;
    fifth.WN = 1;
    fifth.Type = 1;
    fifth.RPGA = 1;
    fifth.DTMFCode = 2;
    CurrentCodeplug.ChannelList[4] = fifth;
    EpmDigestSink sink;

    ASSERT_TRUE(ExportEpmFile("unused.EPM", Into(sink)));

    ASSERT_EQ(sink.head.size(), 31u);
    EXPECT_EQ(sink.head[0], "3,10");
    const auto lines = Summary(sink);
    EXPECT_EQ(lines[0], "显示信道ID|1");
    EXPECT_EQ(lines[10], "显示信道ID|2");
    EXPECT_EQ(lines[20], "显示信道ID|5");
    EXPECT_EQ(lines[21], "通信信道ID|4");
    EXPECT_EQ(lines[22], "接收频率|440.12500");
    EXPECT_EQ(lines[23], "发射频率|445.12500");
    EXPECT_EQ(lines[24], "解码|67.0");
    EXPECT_EQ(lines[25], "编码|D023I");
    EXPECT_EQ(lines[26], "功率|" + GetLanguageText(10058));
    EXPECT_EQ(lines[27], "宽窄带|" + GetLanguageText(10062));
    EXPECT_EQ(lines[28], "可选信令|" + GetLanguageText(10064) + " 3");
    EXPECT_EQ(lines[29], "信道类型|" + GetLanguageText(10054));
    EXPECT_EQ(lines[4], "解码|" + GetLanguageText(10050)) << "no tone";
    EXPECT_EQ(EpmChannelCount, 3);
    EXPECT_TRUE(sink.odd.empty());
    EXPECT_TRUE(sink.finished);
}

TEST_F(EpmExportTest, TheFileHoldsTheCountTheSummaryTheMapAndEveryImageByte) {
    CurrentCodeplug.ChannelList[0] = Channel(1, 438.5);
    CurrentCodeplug.ChannelList[7] = Channel(8, 145.5);
    for (const bool channels : {true, false}) {
        SCOPED_TRACE(channels);
        SetCategories(channels ? std::initializer_list<int>{0} : std::initializer_list<int>{1, 2});
        EpmDigestSink sink;

        ASSERT_TRUE(ExportEpmFile("unused.EPM", Into(sink)));

        const int64_t n = channels ? 2 : 0;
        EXPECT_EQ(sink.lines, 1 + 10 * n + kMapLines + kImageLines);
        EXPECT_EQ(sink.head.front(), channels ? "2,10" : "0,10");
        EXPECT_EQ(static_cast<int64_t>(sink.head.size()), 1 + 10 * n) << "the map follows the count directly";
        // The channel category marks the channel bitmap and both records' blocks.
        if (channels) {
            EXPECT_TRUE(std::binary_search(sink.markedBlocks.begin(), sink.markedBlocks.end(), kChannelBitmap / 16));
            EXPECT_TRUE(std::binary_search(sink.markedBlocks.begin(), sink.markedBlocks.end(), ChannelAddress(7) / 16));
        } else {
            EXPECT_FALSE(
                std::binary_search(sink.markedBlocks.begin(), sink.markedBlocks.end(), ChannelAddress(7) / 16));
        }
        EXPECT_EQ(sink.markedBlocks.size(), static_cast<std::size_t>(EpmBlockMap().Count(1)));
        EXPECT_EQ(sink.lastLine, std::to_string(CommData()[kCommDataSize - 1]));
        EXPECT_TRUE(sink.odd.empty());
    }
}

TEST_F(EpmExportTest, CategoriesGatingNothingStillWriteTheWholeImageAndMarkOnlyKeysAndGeofence) {
    CurrentCodeplug.ChannelList[0] = Channel(1, 438.5);
    CurrentCodeplug.ZoneList[0].Valid = 1;
    SetCategories({10, 11, 12, 13, 14});
    EpmDigestSink sink;

    ASSERT_TRUE(ExportEpmFile("unused.EPM", Into(sink)));

    // The AES keys and the geofence, which no category gates, and the index entries and bitmap bytes
    // of absent contacts, which the contact builder marks whatever the category says.
    std::vector<uint32_t> expected;
    const auto blocks = [&expected](uint32_t from, uint32_t size) {
        for (uint32_t block = from / 16; block <= (from + size - 1) / 16; ++block) expected.push_back(block);
    };
    blocks(kAesKeyArea, 0x4000);
    blocks(kGeofenceArea, 512);
    blocks(kContactIndexArea, 1000 * 4);
    blocks(kContactBitmap, 1000 / 8);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sink.markedBlocks, expected);
    EXPECT_EQ(sink.head, std::vector<std::string>{"0,10"});
    const auto written = sink.image;
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written, NormalImage()) << "the image lines are a normal build's image";
}

// Opens the real file and notes that it was opened.
SinkOpener NotingOpen(bool& opened) {
    return [&opened](const fs::path& file) {
        opened = true;
        return OpenEpmFileSink(file);
    };
}

TEST_F(EpmExportTest, AFailingBuilderWritesNoFile) {
    TempDir dir;
    SetImageBuilder(ImageBuilder::Channel, [](const Codeplug&) { ImageReady = false; });
    bool opened = false;
    const SinkOpener open = NotingOpen(opened);
    ui_.messages.clear();

    EXPECT_FALSE(ExportEpmFile(dir.file("out.EPM"), open));

    EXPECT_FALSE(opened);
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
    // The grids are refilled all the same: the build compacted the contacts.
    EXPECT_NE(std::find(ui_.events.begin(), ui_.events.end(), UiEvent::CodeplugReplaced), ui_.events.end());
}

// A text the radio cannot store refuses the export before the build (which would compact the contacts)
// with the message that names it; no file is opened. Made storable, the same codeplug exports.
TEST_F(EpmExportTest, ATextTheRadioCannotStoreRefusesTheExportBeforeAnyWork) {
    TempDir dir;
    CurrentCodeplug.ContactList[5].Valid = 1;  // a gap the build would close
    CurrentCodeplug.ContactList[5].Name = "Late";
    CurrentCodeplug.RadioSet.Tone5.Codes[9].Valid = 1;
    CurrentCodeplug.RadioSet.Tone5.Codes[9].ToneShow = "名";
    CurrentCodeplug.RadioSet.Option.ProgramPassWord = "1é";
    SysLcidText = "804";
    const Codeplug before = CurrentCodeplug;
    bool opened = false;
    const SinkOpener open = NotingOpen(opened);
    ui_.messages.clear();

    EXPECT_FALSE(ExportEpmFile(dir.file("out.EPM"), open));

    const std::string line = GetLanguageText(99250);
    EXPECT_EQ(Texts(), std::vector<std::string>{FillText(line, {GetLanguageText(99259), "é"}) + "\n" +
                                                FillText(line, {FillText(GetLanguageText(99260), {"9"}), "名"}) +
                                                "\n" + GetLanguageText(99251)});
    EXPECT_FALSE(opened);
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
    EXPECT_TRUE(CurrentCodeplug == before);

    CurrentCodeplug.RadioSet.Tone5.Codes[9].ToneShow = "Name";
    CurrentCodeplug.RadioSet.Option.ProgramPassWord = "1e";
    EXPECT_TRUE(ExportEpmFile(dir.file("out.EPM"), open));
    EXPECT_TRUE(opened);
    SysLcidText = "409";
}

TEST_F(EpmExportTest, AFailingWriteLeavesNoFileAndSaysSo) {
    TempDir dir;
    dir.write("old.EPM", "kept");
    for (const std::size_t budget : {std::size_t{0}, std::size_t{100}, std::size_t{50} << 20}) {
        SCOPED_TRACE(budget);
        ui_.messages.clear();
        const SinkOpener open = [budget](const fs::path& file) -> std::unique_ptr<ByteSink> {
            struct Failing : ByteSink {
                Failing(std::unique_ptr<ByteSink> s, std::size_t b) : inner(std::move(s)), left(b) {}
                bool Write(std::string_view bytes) override {
                    if (bytes.size() > left) {
                        inner->Write(bytes.substr(0, left));
                        left = 0;
                        return false;
                    }
                    left -= bytes.size();
                    return inner->Write(bytes);
                }
                bool Finish() override { return inner->Finish(); }
                std::unique_ptr<ByteSink> inner;
                std::size_t left;
            };
            return std::make_unique<Failing>(OpenEpmFileSink(file), budget);
        };
        EXPECT_FALSE(ExportEpmFile(dir.file("new.EPM"), open));
        EXPECT_FALSE(ExportEpmFile(dir.file("old.EPM"), open));
        EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kEpmFileErrorText), std::string(kEpmFileErrorText)}));
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"old.EPM"}) << "no partial or temporary file";
        EXPECT_EQ(dir.read("old.EPM"), "kept");
    }
    // A folder that cannot take the file.
    ui_.messages.clear();
    EXPECT_FALSE(ExportEpmFile(dir.file("no/such/folder/x.EPM")));
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kEpmFileErrorText)}));
}

TEST_F(EpmExportTest, ARealFileInATemporaryFolder) {
    CurrentCodeplug.ChannelList[0] = Channel(1, 438.5);
    TempDir dir;
    dir.write("out.EPM", std::string(10, 'x'));
    const auto start = std::chrono::steady_clock::now();

    ASSERT_TRUE(ExportEpmFile(dir.file("out.EPM")));

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("export_seconds", std::to_string(seconds));
    std::printf("export of %ju bytes: %.2f s\n", static_cast<uintmax_t>(fs::file_size(dir.file("out.EPM"))), seconds);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"out.EPM"});
    // Every map line is 3 bytes, every image line 3 to 5.
    uintmax_t imageBytes = uintmax_t{kImageLines} * 3;
    static const std::array<uint8_t, 4096> zeros{};
    for (std::size_t page = 0; page < kCommDataSize; page += zeros.size()) {
        if (std::memcmp(CommData().data() + page, zeros.data(), zeros.size()) == 0) continue;
        for (std::size_t i = page; i < page + zeros.size(); ++i)
            imageBytes += CommData()[i] >= 100 ? 2 : CommData()[i] >= 10 ? 1 : 0;
    }
    std::ifstream in(dir.file("out.EPM"), std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "1,10\r");
    std::string summaryFirst;
    std::getline(in, summaryFirst);
    EXPECT_EQ(Cp936ToUtf8(summaryFirst), "\"显示信道ID|1\"\r");
    uintmax_t summaryBytes = first.size() + 1 + summaryFirst.size() + 1;
    for (int i = 1; i < 10; ++i) {
        std::string line;
        std::getline(in, line);
        summaryBytes += line.size() + 1;
    }
    EXPECT_EQ(fs::file_size(dir.file("out.EPM")), summaryBytes + uintmax_t{kMapLines} * 3 + imageBytes);
    in.seekg(-3, std::ios::end);
    std::string last(3, '\0');
    in.read(last.data(), 3);
    EXPECT_EQ(last, "0\r\n");
}

TEST_F(EpmExportTest, TheSessionSwitchesTheBuildersForItsLifeOnly) {
    EXPECT_TRUE(EpmMode);
    EXPECT_FALSE(MarkPassBlocks);
    session_.reset();
    EXPECT_FALSE(EpmMode);
    EXPECT_TRUE(MarkPassBlocks);
    // Outside the session a build summarises nothing and marks the pass map.
    CurrentCodeplug.ChannelList[0] = Channel(1, 438.5);
    ResetEpmExport();
    ClearCommData();
    SetCommDataAll(CurrentCodeplug);
    EXPECT_EQ(EpmChannelCount, 0);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
    EXPECT_GT(PassMap().Count(1), 0);
}

TEST(EpmLinesTest, LinesOutsideTheTableAreIgnored) {
    ResetEpmExport();
    AddEpmLine(0, "a", "1");
    AddEpmLine(9, "b", "2");
    AddEpmLine(10, "c", "3");
    AddEpmLine(-1, "d", "4");
    EXPECT_EQ(EpmSummaryLines[0], "a|1");
    EXPECT_EQ(EpmSummaryLines[9], "b|2");
    EXPECT_EQ(EpmSummaryLines[10], "");
    EpmChannelCount = 3276;
    AddEpmLine(7, "e", "5");
    EXPECT_EQ(EpmSummaryLines[32767], "e|5");
    AddEpmLine(8, "f", "6");  // past the last line: ignored
    AddEpmChannelSummary(ChannelData{}, 0, -1);
    EXPECT_EQ(EpmChannelCount, 3276) << "no room for another channel";
    ResetEpmExport();
}

}  // namespace
