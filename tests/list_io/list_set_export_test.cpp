#include "list_io/export/list_set_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_lines.h"
#include "list_io/shared/list_texts.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "test_sinks.h"

namespace {

namespace fs = std::filesystem;

using ListSetExport = ListIoTest;

// The lines of a CR LF file; false when a line end is anything else.
bool SplitCrLf(const std::string& bytes, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) return false;
        const std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        lines.push_back(line);
        start = end + 2;
    }
    return true;
}

TEST(ListFileNames, CaptionsBecomeSafeFileNames) {
    const struct {
        const char* caption;
        int kind;
        const char* name;
    } cases[] = {
        {"&Channels", 0, "Channels.CSV"},
        {"C&ontacts", 5, "Contacts.CSV"},
        {"Scan & Lists", 3, "ScanLists.CSV"},
        {"Radio IDs / Names", 1, "RadioIDs_Names.CSV"},
        {"a\\b:c*d?e\"f<g>h|i", 2, "a_b_c_d_e_f_g_h_i.CSV"},
        {"tab\there", 2, "tabhere.CSV"},
        {"ctrl\x01x", 2, "ctrl_x.CSV"},
        {"信道(&C)", 0, "信道(C).CSV"},
        {"掃描列表(&S)", 3, "掃描列表(S).CSV"},
        {"Thai \xE0\xB8\x81", 8, "Thai_.CSV"},  // the index could not name it in code page 936
        {"", 9, "List9.CSV"},
        {" & ", 10, "List10.CSV"},
        {"..", 11, "List11.CSV"},
        {".hidden", 12, ".hidden.CSV"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeListFileName(c.caption, static_cast<PortListKind>(c.kind)), c.name) << c.caption;
    }
    const std::string longCaption(300, 'x');
    EXPECT_EQ(MakeListFileName(longCaption, PortListKind::Channel), std::string(200, 'x') + ".CSV");
}

TEST_F(ListSetExport, TheTableNamesEveryKindFromItsCaption) {
    BuildListSetTable();
    ASSERT_EQ(ListSetTable.size(), 19u);
    for (int kind = 0; kind < kPortListKindCount; ++kind) {
        EXPECT_EQ(ListSetTable[static_cast<std::size_t>(kind)],
                  (ListSetEntry{static_cast<PortListKind>(kind), T(29110 + kind) + ".CSV"}));
    }
}

TEST_F(ListSetExport, CaptionsThatGiveTheSameNameGetDistinctNames) {
    std::string ini = "[OTHER]\n";
    ini += "29110=&Channel List\n";
    ini += "29111=Channel/List\n";  // "Channel_List"
    ini += "29112=Channel_List\n";
    ini += "29113=channel list\n";  // differs only in letter case
    ini += "29114=\n";              // no caption at all
    dirs.programDir().write("language/english.ini", ini);
    BuildListSetTable();
    std::set<std::string> lower;
    for (const auto& entry : ListSetTable) {
        std::string name = entry.fileName;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(lower.insert(name).second) << entry.fileName;
        EXPECT_EQ(entry.fileName.find_first_of("/\\ &"), std::string::npos) << entry.fileName;
    }
    EXPECT_EQ(ListSetTable[0].fileName, "ChannelList.CSV");
    EXPECT_EQ(ListSetTable[1].fileName, "Channel_List.CSV");
    EXPECT_EQ(ListSetTable[2].fileName, "Channel_List_2.CSV");
    EXPECT_EQ(ListSetTable[3].fileName, "channellist_3.CSV");
    EXPECT_EQ(ListSetTable[4].fileName, "List4.CSV");
}

TEST_F(ListSetExport, WritesSixteenFilesAndTheIndexInCodePage936WithCrLf) {
    dirs.programDir().write("language/english.ini",
                            "[OTHER]\n29110=信道(&C)\n29115=C&ontacts\n29116=&Preset Messages\n29128=Geo Fence\n");
    FillListFixture(cp);
    BuildListSetTable();
    TempDir out;
    const ListExportReport report = ExportListSet(cp, out.file("set.LST"));
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.files.size(), 16u);

    std::vector<std::string> expected = {"set.LST"};
    std::vector<std::string> indexLines = {"16"};
    for (const auto& entry : ListSetTable) {
        if (!HasListFile(entry.kind)) continue;
        expected.push_back(entry.fileName);
        indexLines.push_back(std::to_string(static_cast<int>(entry.kind)) + ",\"" + entry.fileName + "\"");
    }
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(FolderEntries(out.path()), sorted);
    EXPECT_EQ(ListSetTable[0].fileName, "信道(C).CSV");
    EXPECT_EQ(ListSetTable[18].fileName, "GeoFence.CSV");

    std::vector<std::string> lines;
    const std::string index = out.read("set.LST");
    ASSERT_TRUE(SplitCrLf(index, lines));
    EXPECT_EQ(Cp936ToUtf8(index), [&] {
        std::string text;
        for (const auto& line : indexLines) text += line + "\r\n";
        return text;
    }());
    EXPECT_EQ(lines[1], "0,\"\xD0\xC5\xB5\xC0(C).CSV\"");  // code page 936, not UTF-8

    for (const auto& outcome : report.files) {
        const std::string bytes = out.read(outcome.file.filename().string());
        lines.clear();
        EXPECT_TRUE(SplitCrLf(bytes, lines)) << outcome.file;
        EXPECT_EQ(Cp936ToUtf8(lines.front()), GetListHeaderLine(outcome.kind)) << outcome.file;
    }
    EXPECT_NE(out.read("信道(C).CSV").find("\xC6\xB5\xB5\xC0\xC8\xFD"), std::string::npos);  // "频道三"
}

// The files of a set exported now that hold the most language texts (channels, scan lists, contacts), in
// UTF-8 by file name, beside the same lines built one at a time in a scope of their own, which reads
// each text afresh.
struct SetTexts {
    std::vector<std::pair<std::string, std::string>> exported;
    std::vector<std::pair<std::string, std::string>> fresh;
};

SetTexts ExportSetNow(const Codeplug& cp) {
    BuildListSetTable();
    TempDir out;
    const ListExportReport report = ExportListSet(cp, out.file("set.LST"));
    EXPECT_TRUE(report.ok());
    SetTexts texts;
    const ListTextScope fresh;
    for (const auto& outcome : report.files) {
        if (outcome.kind != PortListKind::Channel && outcome.kind != PortListKind::ScanList &&
            outcome.kind != PortListKind::Contact) {
            continue;
        }
        const std::string name = outcome.file.filename().string();
        texts.exported.emplace_back(name, Cp936ToUtf8(out.read(name)));
        std::string lines = GetListHeaderLine(outcome.kind) + "\r\n";
        for (int32_t number = 1; number <= GetListCapacity(outcome.kind); ++number) {
            const std::string line = GetListRowLine(cp, outcome.kind, number);
            if (!line.empty()) lines += line + "\r\n";
        }
        texts.fresh.emplace_back(name, lines);
    }
    return texts;
}

// Texts are kept from one export to the next only while the language file and the language stay.
TEST_F(ListSetExport, TextsFollowTheLanguageFileAndTheLanguageBetweenExports) {
    FillListFixture(cp);
    AllowSameName = 1;
    OptionBlock.Bytes.fill(1);
    const std::string english = dirs.programDir().read("language/english.ini");
    const auto replaced = [&english](std::string_view by) {
        std::string text;
        for (std::size_t at = 0, next; at < english.size(); at = next) {
            next = english.find("=T", at);
            if (next == std::string::npos) next = english.size();
            text += english.substr(at, next - at);
            if (next < english.size()) text += "=" + std::string(by), next += 2;
        }
        return text;
    };
    const auto expectSet = [&](std::string_view mark) {
        const SetTexts texts = ExportSetNow(cp);
        EXPECT_EQ(texts.exported, texts.fresh) << mark;
        EXPECT_EQ(texts.exported.front().first, std::string(mark) + "29110.CSV");
        EXPECT_NE(texts.exported.front().second.find("\"" + std::string(mark) + "20001\""), std::string::npos) << mark;
        EXPECT_NE(texts.exported.front().second.find("\"" + std::string(mark) + "20057\""), std::string::npos) << mark;
    };

    expectSet("T");
    dirs.programDir().write("language/english.ini", replaced("U"));
    expectSet("U");
    dirs.programDir().write("language/chinese.ini", replaced("中"));
    SetLanguage(2);
    expectSet("中");
    SetLanguage(1);
    expectSet("U");
}

// Every name in the folder with its bytes.
std::vector<std::pair<std::string, std::string>> FolderBytes(const TempDir& folder) {
    std::vector<std::pair<std::string, std::string>> bytes;
    for (const auto& name : FolderEntries(folder.path())) bytes.emplace_back(name, folder.read(name));
    return bytes;
}

// A file that cannot be written (the disk is full) leaves the whole old set as it was: no file of the
// set is replaced, no temporary stays, and the message names the file and why.
TEST_F(ListSetExport, AFileThatFailsLeavesTheOldSetWholeAndIsNamedWithWhy) {
    FillListFixture(cp);
    BuildListSetTable();
    TempDir out;
    ASSERT_TRUE(ExportListSet(cp, out.file("set.LST")).ok());
    const auto old = FolderBytes(out);

    auto other = std::make_unique<Codeplug>();
    FillForRoundTrip(*other);
    for (const std::size_t failing : {std::size_t{0}, std::size_t{5}, std::size_t{18}}) {
        const std::string name = ListSetTable[failing].fileName;
        SCOPED_TRACE(name);
        const auto opener = FailingOpener([&](const fs::path& f) { return f.filename() == name; }, 30);
        const ListExportReport report = ExportListSet(*other, out.file("set.LST"), opener);
        EXPECT_FALSE(report.ok());
        EXPECT_TRUE(report.setKept);
        EXPECT_FALSE(report.indexFailed);
        EXPECT_EQ(FolderBytes(out), old);
        const std::string message = ListExportMessage(report);
        EXPECT_EQ(message,
                  "The list set was not exported; the files in its folder are as they were.\n"
                  "ExportToFileError---" +
                      std::to_string(failing) + "--" + out.file(name).string() + ": No space left on device");
    }
}

// The same with a real failure: a list file of the set that may not be replaced. Once it may, the
// export writes the set and sweeps what an export killed part-way left.
TEST_F(ListSetExport, AFileItMayNotReplaceKeepsTheOldSetAndAnExportAfterwardsSweepsStaleTemporaries) {
    BuildListSetTable();
    TempDir out;
    const std::string channels = ListSetTable[0].fileName;
    const std::string contacts = ListSetTable[5].fileName;
    // Temporaries of an earlier export whose process is gone (no process has that id).
    for (const std::string& name : {channels, contacts, std::string("set.LST")}) {
        out.write("." + name + ".999999999-3.tmp", "cut off");
    }
    out.write(contacts, "kept");
    fs::permissions(out.file(contacts), fs::perms::owner_read);
    const auto old = FolderBytes(out);

    const ListExportReport report = ExportListSet(cp, out.file("set.LST"));
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(report.setKept);
    for (const auto& outcome : report.files) {
        EXPECT_EQ(outcome.result.status, ListFileStatus::Failed) << outcome.file;
        const bool refused = outcome.file.filename() == contacts;
        EXPECT_EQ(outcome.result.problem, refused ? "Permission denied" : "") << outcome.file;
    }
    EXPECT_EQ(FolderBytes(out), old);
    EXPECT_NE(
        ListExportMessage(report).find("ExportToFileError---5--" + out.file(contacts).string() + ": Permission denied"),
        std::string::npos);

    fs::permissions(out.file(contacts), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(ExportListSet(cp, out.file("set.LST")).ok());
    const auto entries = FolderEntries(out.path());
    EXPECT_EQ(entries.size(), 17u);  // 16 list files and the index
    for (const auto& name : entries) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

// What the process would see if it ended while a file of the set was being written.
struct ExportInterrupted {};

// Every file is written to its temporary before the first one replaces its file: an export stopped on
// the way leaves the old set whole (and, unwound, no temporary behind).
TEST_F(ListSetExport, AnExportStoppedOnTheWayLeavesTheOldSetWhole) {
    FillListFixture(cp);
    BuildListSetTable();
    TempDir out;
    ASSERT_TRUE(ExportListSet(cp, out.file("set.LST")).ok());
    std::vector<std::pair<std::string, std::string>> old;
    for (const auto& name : FolderEntries(out.path())) old.emplace_back(name, out.read(name));

    auto other = std::make_unique<Codeplug>();
    FillForRoundTrip(*other);
    int opened = 0;
    const SinkOpener stopping = [&opened](const fs::path& file) -> std::unique_ptr<ByteSink> {
        if (++opened == 13) throw ExportInterrupted{};
        return OpenAtomicFileSink(file);
    };
    EXPECT_THROW(ExportListSet(*other, out.file("set.LST"), stopping), ExportInterrupted);
    EXPECT_EQ(FolderEntries(out.path()).size(), old.size());
    for (const auto& [name, bytes] : old) EXPECT_EQ(out.read(name), bytes) << name;
}

// Passes everything on to a file sink and notes when it takes its file's place.
class NotingSink : public ByteSink {
  public:
    NotingSink(std::unique_ptr<ByteSink> inner, std::string name, std::vector<std::string>& events)
        : inner_(std::move(inner)), name_(std::move(name)), events_(events) {}
    bool Write(std::string_view bytes) override { return inner_->Write(bytes); }
    bool Prepare() override { return inner_->Prepare(); }
    bool Finish() override {
        events_.push_back("replace " + name_);
        return inner_->Finish();
    }

  private:
    std::unique_ptr<ByteSink> inner_;
    std::string name_;
    std::vector<std::string>& events_;
};

TEST_F(ListSetExport, FilesReplaceTheirsOnlyOnceAllAreWrittenAndTheIndexLast) {
    BuildListSetTable();
    TempDir out;
    std::vector<std::string> events;
    const SinkOpener noting = [&events](const fs::path& file) -> std::unique_ptr<ByteSink> {
        events.push_back("open " + file.filename().string());
        auto sink = OpenAtomicFileSink(file);
        if (sink == nullptr) return sink;
        return std::make_unique<NotingSink>(std::move(sink), file.filename().string(), events);
    };
    ASSERT_TRUE(ExportListSet(cp, out.file("set.LST"), noting).ok());
    ASSERT_EQ(events.size(), 2u * 17);  // 16 list files and the index
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(events[i].rfind("open ", 0), 0u) << events[i];
    for (std::size_t i = 17; i < events.size(); ++i) EXPECT_EQ(events[i].rfind("replace ", 0), 0u) << events[i];
    EXPECT_EQ(events.back(), "replace set.LST");
}

TEST_F(ListSetExport, AnIndexThatCannotBeWrittenIsReportedAndNoListFileIsWritten) {
    BuildListSetTable();
    TempDir out;
    const auto opener = FailingOpener([](const fs::path& f) { return f.extension() == ".LST"; }, 3);
    const ListExportReport report = ExportListSet(cp, out.file("set.LST"), opener);
    EXPECT_TRUE(report.indexFailed);
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(FolderEntries(out.path()).empty());
    EXPECT_EQ(ListExportMessage(report),
              "The list set was not exported; the files in its folder are as they were.\n"
              "ExportToFileListError: No space left on device");

    const ListExportReport missing = ExportListSet(cp, out.file("no/such/folder/set.LST"));
    EXPECT_TRUE(missing.indexFailed);
    EXPECT_EQ(missing.files.size(), 16u);
    for (const auto& outcome : missing.files) {
        EXPECT_EQ(outcome.result.status, ListFileStatus::Failed);
        EXPECT_EQ(outcome.result.problem, "No such file or directory");
    }
}

TEST_F(ListSetExport, AListFileNeverTakesTheIndexsName) {
    BuildListSetTable();
    TempDir out;
    const std::string channels = ListSetTable[0].fileName;
    const ListExportReport report = ExportListSet(cp, out.file(channels));
    EXPECT_TRUE(report.ok());
    EXPECT_NE(ListSetTable[0].fileName, channels);
    EXPECT_EQ(out.read(channels).substr(0, 4), "16\r\n");
    EXPECT_EQ(FolderEntries(out.path()).size(), 17u);
}

TEST_F(ListSetExport, ANameReadFromElsewhereIsMadeSafeBeforeItIsWritten) {
    ListSetTable = {{PortListKind::Channel, "../escape.CSV"},
                    {PortListKind::RadioId, "ok.CSV"},
                    {PortListKind::AddressBook, "hidden.CSV"}};
    TempDir out;
    fs::create_directories(out.file("set"));
    const ListExportReport report = ExportListSet(cp, out.file("set/set.LST"));
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(FolderEntries(out.path()), std::vector<std::string>{"set"});
    EXPECT_EQ(FolderEntries(out.file("set")), (std::vector<std::string>{".._escape.CSV", "ok.CSV", "set.LST"}));
    EXPECT_EQ(out.read("set/set.LST"), "2\r\n0,\".._escape.CSV\"\r\n1,\"ok.CSV\"\r\n");
}

}  // namespace
