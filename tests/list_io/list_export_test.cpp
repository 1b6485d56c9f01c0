#include "list_io/export/list_export.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/number_format.h"
#include "core/record_access.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_lines.h"
#include "list_io_fixture.h"
#include "main_window/grid/lookups.h"
#include "platform/codepage.h"
#include "support/scripted_ui_host.h"
#include "test_sinks.h"

namespace {

namespace fs = std::filesystem;

using ListExport = ListIoTest;

TEST_F(ListExport, AListWithoutRecordsGivesTheHeaderLineAlone) {
    TempDir out;
    const auto result = ExportListFile(cp, PortListKind::Channel, out.file("c.csv"));
    EXPECT_EQ(result.status, ListFileStatus::Written);
    EXPECT_EQ(out.read("c.csv"), GetListHeaderLine(PortListKind::Channel) + "\r\n");
}

TEST_F(ListExport, PresentRecordsFollowInAscendingNumberWithGaps) {
    cp.RadioIdList[0] = RadioId(1, 11, "One");
    cp.RadioIdList[2] = RadioId(3, 33, "Three");
    TempDir out;
    ASSERT_EQ(ExportListFile(cp, PortListKind::RadioId, out.file("ids.csv")).status, ListFileStatus::Written);
    EXPECT_EQ(out.read("ids.csv"), "\"" + T(10100) + "\",\"" + T(10101) + "\",\"" + T(10103) +
                                       "\"\r\n\"1\",\"11\",\"One\"\r\n\"3\",\"33\",\"Three\"\r\n");
}

// Parts a file makes once and then repeats (enumerated values, tone texts, group names, slots) and the
// member frequencies shown from their stored values give the lines each record gives written alone,
// over more distinct values than a file keeps at once, odd frequencies and values beyond every choice.
TEST_F(ListExport, PartsMadeOncePerFileGiveTheLinesOfRecordsWrittenAlone) {
    AllowSameName = 1;
    for (int16_t i = 0; i < 6; ++i) {
        GCall& group = cp.GroupCallList[static_cast<std::size_t>(i)];
        group.ID = static_cast<int16_t>(i + 1);
        group.Valid = 1;
        group.G_Name = "Group " + std::to_string(i);
    }
    const int16_t toneTypes[] = {0, 1, 2, 3, -1, 300};
    const double freqs[] = {0, 1e-7, 0.00004, 0.0001, 409.99999999, 410.000005, 438.1234567, 9999999.99999, 1e12, -5};
    const int channels = GetListCapacity(PortListKind::Channel);
    for (int i = 0; i < channels; ++i) {
        ChannelData& c = cp.ChannelList[static_cast<std::size_t>(i)];
        const auto value = [i](int span, int from = 0) { return static_cast<int16_t>(i % span + from); };
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = i % 9 == 4 ? 0 : 1;
        c.Name = "Ch " + std::to_string(i);
        c.RX_Fre = i < 10 ? freqs[i] : 136 + i * 0.0125 + (i % 5) * 0.000005;
        c.Dup = value(4);
        c.Offset_Fre = (i % 11) * 0.6 + (i % 3) * 0.000001;
        c.Type = value(5);
        c.Power = value(5);
        c.RepLock = value(5);
        c.Dec_Type = toneTypes[i % 6];
        c.Enc_Type = toneTypes[i / 6 % 6];
        c.Dec_CTCSS = value(70, -3);
        c.Enc_CTCSS = value(53);
        c.Dec_DCS = static_cast<int16_t>(i * 37 % 1100);
        c.Enc_DCS = static_cast<int16_t>(i * 11 % 1100);
        c.Define_CTCSS = static_cast<int16_t>(i % 13 * 100 + 5);
        c.GroupID = value(10, -2);
    }
    for (int z = 0; z < 4; ++z) {
        ZoneData& zone = cp.ZoneList[static_cast<std::size_t>(z)];
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = 1;
        zone.ZoneName = "Zone " + std::to_string(z);
        zone.Members.CH_Count = 16;
        for (int m = 0; m < 16; ++m) zone.Members.Chs[static_cast<std::size_t>(m)] = static_cast<int16_t>(z * 16 + m - 1);
        Scan& scan = cp.ScanLists[static_cast<std::size_t>(z)];
        scan.id = static_cast<int16_t>(z + 1);
        scan.valid = 1;
        scan.name = "Scan " + std::to_string(z);
        scan.Members.cH_Count = 32;
        for (int m = 0; m < 32; ++m) scan.Members.CH_Index[static_cast<std::size_t>(m)] = static_cast<int16_t>(z * 3 + m);
        scan.Timing.Scn_PriorityCH1 = static_cast<int16_t>(z * 4);  // below 2 names no channel
        scan.Timing.Scn_PriorityCH2 = static_cast<int16_t>(z + 5);
    }
    for (int r = 0; r < 40; ++r) {
        Wander_Channel& roam = cp.RoamingChannelList[static_cast<std::size_t>(r)];
        roam.Valid = 1;
        roam.RX_Freq = r < 10 ? freqs[r] : 430 + r * 0.025;
        roam.TX_Freq = -roam.RX_Freq;
        roam.Slot = static_cast<uint8_t>(r % 4 == 3 ? 255 : r % 4);
        roam.WCName = "Roam " + std::to_string(r);
    }
    TempDir out;
    for (const PortListKind kind :
         {PortListKind::Channel, PortListKind::Zone, PortListKind::ScanList, PortListKind::RoamingChannel}) {
        ASSERT_EQ(ExportListFile(cp, kind, out.file("list.csv")).status, ListFileStatus::Written);
        std::string lines = GetListHeaderLine(kind) + "\r\n";
        for (int32_t number = 1; number <= GetListCapacity(kind); ++number) {
            const std::string line = GetListRowLine(cp, kind, number);
            if (!line.empty()) lines += line + "\r\n";
        }
        EXPECT_EQ(out.read("list.csv"), lines) << static_cast<int>(kind);
    }
    // The member frequencies are what the channel look-ups give, the transmit one read back from its text.
    for (int z = 0; z < 4; ++z) {
        std::vector<std::string> rx;
        std::vector<std::string> tx;
        for (const int16_t member : cp.ZoneList[static_cast<std::size_t>(z)].Members.Chs) {
            if (FindPresentRecord(cp.ChannelList, member) == nullptr) continue;
            rx.push_back(FormatGeneral(GetChannelRxFreq(cp, member)));
            tx.push_back(FormatGeneral(GetChannelTxFreq(cp, member)));
        }
        const std::string line = GetListRowLine(cp, PortListKind::Zone, z + 1);
        EXPECT_NE(line.find("\"" + JoinTexts(rx, "|") + "\",\"" + JoinTexts(tx, "|") + "\","), std::string::npos) << line;
    }
}

TEST_F(ListExport, AnExistingFileIsReplaced) {
    TempDir out;
    out.write("ids.csv", "old content that is longer than the new one ......................................");
    ASSERT_EQ(ExportListFile(cp, PortListKind::RadioId, out.file("ids.csv")).status, ListFileStatus::Written);
    EXPECT_EQ(out.read("ids.csv"), GetListHeaderLine(PortListKind::RadioId) + "\r\n");
}

TEST_F(ListExport, AReadOnlyFileIsLeftAsItIs) {
    // 0444: without any write bit the file is read-only even to a superuser running the tests.
    TempDir out;
    out.write("ids.csv", "an export marked read-only");
    fs::permissions(out.file("ids.csv"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(ExportListFile(cp, PortListKind::RadioId, out.file("ids.csv")).status, ListFileStatus::Failed);
    EXPECT_EQ(out.read("ids.csv"), "an export marked read-only");
    EXPECT_EQ(FolderEntries(out.path()), std::vector<std::string>{"ids.csv"});
}

TEST_F(ListExport, AFailedWriteLeavesNoFileAndAnOldFileUnchanged) {
    FillListFixture(cp);
    TempDir reference;
    ASSERT_EQ(ExportListFile(cp, PortListKind::Channel, reference.file("c.csv")).status, ListFileStatus::Written);
    const std::size_t size = reference.read("c.csv").size();

    for (const std::size_t budget : {std::size_t{0}, std::size_t{1}, std::size_t{100}, size / 2, size - 1}) {
        TempDir out;
        const auto always = [](const fs::path&) { return true; };
        const auto result =
            ExportListFile(cp, PortListKind::Channel, out.file("new.csv"), FailingOpener(always, budget));
        EXPECT_EQ(result.status, ListFileStatus::Failed) << budget;
        EXPECT_TRUE(FolderEntries(out.path()).empty()) << budget;

        out.write("old.csv", "old");
        EXPECT_EQ(ExportListFile(cp, PortListKind::Channel, out.file("old.csv"), FailingOpener(always, budget)).status,
                  ListFileStatus::Failed);
        EXPECT_EQ(out.read("old.csv"), "old") << budget;
        EXPECT_EQ(FolderEntries(out.path()), std::vector<std::string>{"old.csv"}) << budget;
    }
    // With room for every byte the same sink writes the file.
    TempDir out;
    const auto all = FailingOpener([](const fs::path&) { return true; }, size);
    EXPECT_EQ(ExportListFile(cp, PortListKind::Channel, out.file("c.csv"), all).status, ListFileStatus::Written);
    EXPECT_EQ(out.read("c.csv"), reference.read("c.csv"));
}

TEST_F(ListExport, AnUnusableFileNameFails) {
    TempDir out;
    for (const fs::path& file : {out.file("missing/folder/c.csv"), fs::path(), out.path() / ""}) {
        EXPECT_EQ(ExportListFile(cp, PortListKind::Channel, file).status, ListFileStatus::Failed) << file;
    }
    EXPECT_TRUE(FolderEntries(out.path()).empty());
}

TEST_F(ListExport, ASinkThatCannotBeOpenedOrThrowsFails) {
    EXPECT_EQ(ExportListFile(cp, PortListKind::Channel, "x.csv", [](const fs::path&) { return nullptr; }).status,
              ListFileStatus::Failed);

    class ThrowingSink : public ByteSink {
      public:
        bool Write(std::string_view) override { throw std::bad_alloc(); }
        bool Finish() override { return true; }
    };
    const auto throwing = [](const fs::path&) -> std::unique_ptr<ByteSink> { return std::make_unique<ThrowingSink>(); };
    EXPECT_EQ(ExportListFile(cp, PortListKind::Channel, "x.csv", throwing).status, ListFileStatus::Failed);
}

TEST_F(ListExport, KindsWithoutAListFileWriteNothing) {
    TempDir out;
    for (const int kind : {4, 6, 7}) {
        EXPECT_EQ(ExportListFile(cp, static_cast<PortListKind>(kind), out.file("x.csv")).status,
                  ListFileStatus::Skipped)
            << kind;
    }
    for (const int kind : {19, -1}) {
        EXPECT_EQ(ExportListFile(cp, static_cast<PortListKind>(kind), out.file("x.csv")).status, ListFileStatus::Failed)
            << kind;
    }
    EXPECT_TRUE(FolderEntries(out.path()).empty());
}

TEST_F(ListExport, ACharacterOutsideTheCodePageIsWrittenAsAQuestionMarkAndReported) {
    cp.RadioIdList[0] = RadioId(1, 11, "A\u0E01B");  // Thai, which code page 936 lacks
    cp.RadioIdList[1] = RadioId(2, 22, "Next");
    TempDir out;
    const auto result = ExportListFile(cp, PortListKind::RadioId, out.file("ids.csv"));
    EXPECT_EQ(result.status, ListFileStatus::Written);
    EXPECT_TRUE(result.substituted);
    EXPECT_NE(out.read("ids.csv").find("\"1\",\"11\",\"A?B\"\r\n\"2\",\"22\",\"Next\"\r\n"), std::string::npos);

    cp.RadioIdList[0].Name = "AB";
    EXPECT_FALSE(ExportListFile(cp, PortListKind::RadioId, out.file("ids.csv")).substituted);
}

// Each export's header line is the one its kind, the language file and the options give at that moment,
// whatever an export before it wrote, and a language text the code page lacks is reported every time.
TEST_F(ListExport, EachHeaderLineFollowsTheOptionsAndTheLanguageFileOfItsExport) {
    // Thai, which code page 936 lacks, in the channel name heading; a key's first text is the one read.
    std::string other = "[OTHER]\n20001=Name\u0E01\n";
    for (const auto& [first, last] : {std::pair{10000, 11999}, std::pair{20000, 22010}, std::pair{30300, 30386}}) {
        for (int key = first; key <= last; ++key) other += std::to_string(key) + "=C" + std::to_string(key) + "\n";
    }
    dirs.programDir().write("language/chinese.ini", other);
    const struct {
        const char* change;
        void (*apply)();
    } kSteps[] = {
        {"as set up", [] {}},
        {"same names allowed", [] { AllowSameName = 1; }},
        {"city column shown", [] { OptionBlock.Bytes[OptionBlockData::kCityColumn] = 1; }},
        {"remarks column shown", [] { OptionBlock.Bytes[OptionBlockData::kRemarksColumn] = 1; }},
        {"same names refused", [] { AllowSameName = 0; }},
        {"other language file", [] { SetLanguage(2); }},
        {"city column hidden", [] { OptionBlock.Bytes[OptionBlockData::kCityColumn] = 0; }},
        {"first language file", [] { SetLanguage(1); }},
    };
    TempDir out;
    // One look at the language file for all the exports, as a language file settled on disk is read
    // once: what an export made before stays at hand for the next one.
    const LanguageTextScope texts;
    for (const auto& step : kSteps) {
        step.apply();
        for (const PortListKind kind : {PortListKind::Channel, PortListKind::Contact, PortListKind::OneTouch}) {
            // Twice each: the second export writes what the first one made.
            for (int round = 0; round < 2; ++round) {
                const auto result = ExportListFile(cp, kind, out.file("list.csv"));
                ASSERT_EQ(result.status, ListFileStatus::Written) << step.change;
                const std::string bytes = out.read("list.csv");
                EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2), Utf8ToCp936(GetListHeaderLine(kind)) + "\r\n")
                    << step.change << " " << static_cast<int>(kind) << " " << round;
                EXPECT_EQ(result.substituted, LangIndex == 2 && kind == PortListKind::Channel)
                    << step.change << " " << round;
            }
        }
    }
}

// Without a look at the language file held across them, each export reads the file as it is: a file
// rewritten in place with texts of the same size, or another language chosen, gives the header line
// of the new texts, and writing it again gives the same.
TEST_F(ListExport, EachHeaderLineFollowsALanguageFileRewrittenBetweenExports) {
    const auto texts = [](char letter) {
        std::string ini = "[OTHER]\n";
        for (const auto& [first, last] : {std::pair{10000, 11999}, std::pair{20000, 22010}, std::pair{30300, 30386}}) {
            for (int key = first; key <= last; ++key) ini += std::to_string(key) + "=" + letter + std::to_string(key) + "\n";
        }
        return ini;
    };
    const struct {
        const char* change;
        int16_t language;
        const char* file;
        char letter;
    } kSteps[] = {
        {"first texts", 1, "language/english.ini", 'A'},
        {"same file, same size, other texts", 1, "language/english.ini", 'B'},
        {"other language", 2, "language/chinese.ini", 'C'},
        {"other language rewritten", 2, "language/chinese.ini", 'D'},
        {"first language again", 1, "language/english.ini", 'E'},
    };
    TempDir out;
    for (const auto& step : kSteps) {
        dirs.programDir().write(step.file, texts(step.letter));
        SetLanguage(step.language);
        for (const PortListKind kind : {PortListKind::Channel, PortListKind::Contact, PortListKind::Zone}) {
            const std::string header = GetListHeaderLine(kind);
            ASSERT_NE(header.find(std::string(1, step.letter) + "1"), std::string::npos) << header;
            for (int round = 0; round < 2; ++round) {
                ASSERT_EQ(ExportListFile(cp, kind, out.file("list.csv")).status, ListFileStatus::Written) << step.change;
                const std::string bytes = out.read("list.csv");
                EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2), Utf8ToCp936(header) + "\r\n")
                    << step.change << " " << static_cast<int>(kind) << " " << round;
            }
        }
    }
}

// A record's text field as the file carries it: quoted, quotes doubled, line breaks as blanks, code page
// 936, "?" for what the code page lacks (and only then reported).
TEST_F(ListExport, TextFieldsAreWrittenByteForByte) {
    const struct {
        const char* what;
        std::u16string units;
        const char* cell;
        bool substituted;
    } cases[] = {
        {"plain", u"Plain", "Plain", false},
        {"Chinese", u"频道", "\xC6\xB5\xB5\xC0", false},
        {"quote and comma", u"a\"b,c\"", "a\"\"b,c\"\"", false},
        {"line breaks", u"a\r\nb\rc\nd", "a  b c d", false},
        {"a question mark of the text", u"Why?", "Why?", false},
        {"blanks before a NUL stay, the rest goes", std::u16string(u"ab \0cd", 6), "ab ", false},
        {"Thai", u"A\u0E01B?", "A?B?", true},
        {"beyond the basic plane", u"\U0001F600x", "?x", true},
        {"an unpaired surrogate", std::u16string{char16_t(0xD800), u'x'}, "?x", true},
        {"a full field", u"频道频道频道频道频道频道频道频道", "\xC6\xB5\xB5\xC0\xC6\xB5\xB5\xC0\xC6\xB5\xB5\xC0\xC6\xB5\xB5\xC0"
                                                "\xC6\xB5\xB5\xC0\xC6\xB5\xB5\xC0\xC6\xB5\xB5\xC0\xC6\xB5\xB5\xC0",
         false},
    };
    TempDir out;
    for (const auto& c : cases) {
        cp.RadioIdList[1] = RadioId(2, 22, "");
        cp.RadioIdList[1].Name.assignUnits(c.units);
        const auto result = ExportListFile(cp, PortListKind::RadioId, out.file("ids.csv"));
        EXPECT_EQ(result.status, ListFileStatus::Written) << c.what;
        EXPECT_EQ(result.substituted, c.substituted) << c.what;
        const std::string bytes = out.read("ids.csv");
        EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2), "\"2\",\"22\",\"" + std::string(c.cell) + "\"\r\n") << c.what;
    }
}

TEST_F(ListExport, LanguageTextsInHeadingsAndValuesAreWrittenInCodePage936) {
    dirs.programDir().write("language/english.ini",
                            "[OTHER]\n10500=序号\n10502=铃声\xE0\xB8\x81\n10505=呼叫类型\n20550=私\"呼\n20553=关\n");
    cp.ContactList[0].Valid = 1;
    cp.ContactList[0].Code = 7;
    cp.ContactList[0].Name = "名";
    TempDir out;
    const auto result = ExportListFile(cp, PortListKind::Contact, out.file("k.csv"));
    EXPECT_EQ(result.status, ListFileStatus::Written);
    EXPECT_TRUE(result.substituted);  // the Thai character of a heading
    EXPECT_EQ(out.read("k.csv"),
              "\"\xD0\xF2\xBA\xC5\",\"Radio ID\",\"Name\",\"\xBA\xF4\xBD\xD0\xC0\xE0\xD0\xCD\",\"\xC1\xE5\xC9\xF9?\"\r\n"
              "\"1\",\"7\",\"\xC3\xFB\",\"\xCB\xBD\"\"\xBA\xF4\",\"\xB9\xD8\"\r\n");
}

TEST_F(ListExport, RecordsWithABarInAMemberNameAreListed) {
    FillListFixture(cp);
    TempDir out;
    EXPECT_EQ(ExportListFile(cp, PortListKind::Zone, out.file("z.csv")).recordsWithBar, std::vector<int32_t>{1});
    EXPECT_EQ(ExportListFile(cp, PortListKind::Channel, out.file("c.csv")).recordsWithBar,
              (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(ExportListFile(cp, PortListKind::Contact, out.file("k.csv")).recordsWithBar.empty());
}

TEST_F(ListExport, TheDialogsFilesAreWrittenInKindOrderAndAFailureStopsNoOther) {
    FillListFixture(cp);
    TempDir out;
    std::array<std::string, kPortListKindCount> boxes{};
    boxes[0] = out.file("channels.csv").string();
    boxes[4] = out.file("address.csv").string();  // a hidden row
    boxes[5] = out.file("contacts.csv").string() + "   ";
    boxes[8] = "   ";
    boxes[9] = out.file("five.csv").string();
    boxes[18] = out.file("fence.csv").string();
    const auto failContacts = FailingOpener([](const fs::path& f) { return f.filename() == "contacts.csv"; }, 50);

    const ListExportReport report = ExportListFiles(cp, boxes, failContacts);
    ASSERT_EQ(report.files.size(), 4u);
    const PortListKind kinds[] = {PortListKind::Channel, PortListKind::Contact, PortListKind::FiveToneCode,
                                  PortListKind::GpsZone};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(report.files[i].kind, kinds[i]);
    EXPECT_EQ(report.files[1].file, out.file("contacts.csv"));  // trailing blanks dropped
    EXPECT_EQ(report.files[1].result.status, ListFileStatus::Failed);
    EXPECT_FALSE(report.ok());
    EXPECT_EQ(FolderEntries(out.path()), (std::vector<std::string>{"channels.csv", "fence.csv", "five.csv"}));
}

TEST_F(ListExport, TheClosingMessageSaysCompleteOnlyWhenEveryFileWasWritten) {
    ScriptedUiHost ui;
    ListExportReport report;
    ShowListExportReport(report);  // nothing asked, nothing failed
    ListFileResult written;
    written.status = ListFileStatus::Written;
    report.files.push_back({PortListKind::Channel, "/x/c.csv", written});
    ShowListExportReport(report);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Export Complete!");
    EXPECT_EQ(ui.messages[1].text, "Export Complete!");

    ListFileResult failed;
    report.files.push_back({PortListKind::Contact, "/x/k.csv", failed});
    report.files.push_back({PortListKind::GpsZone, "/x/g.csv", failed});
    EXPECT_EQ(ListExportMessage(report), "Not exported: " + T(29115) + ", " + T(29128) +
                                             "\nExportToFileError---5--/x/k.csv\nExportToFileError---18--/x/g.csv");
    report.indexFailed = true;
    EXPECT_EQ(ListExportMessage(report), "Not exported: " + T(29115) + ", " + T(29128) +
                                             "\nExportToFileError---5--/x/k.csv\nExportToFileError---18--/x/g.csv"
                                             "\nExportToFileListError");
    report.files.resize(1);
    EXPECT_EQ(ListExportMessage(report), "ExportToFileListError");
}

TEST_F(ListExport, TheClosingMessageNamesSubstitutionsOnceAndTheRecordsWithABar) {
    ListFileResult channels;
    channels.status = ListFileStatus::Written;
    channels.substituted = true;
    channels.recordsWithBar = {1, 3};
    ListFileResult zones;
    zones.status = ListFileStatus::Written;
    zones.substituted = true;
    zones.recordsWithBar = {2};
    ListExportReport report;
    report.files = {{PortListKind::Channel, "c", channels}, {PortListKind::Zone, "z", zones}};
    EXPECT_EQ(ListExportMessage(report),
              "Export Complete!\n\nCharacters that code page 936 does not have were written as \"?\" in: " + T(29110) +
                  ", " + T(29112) + "\n\nMember names containing \"|\" were written with a blank in its place: " +
                  T(29110) + " 1, 3; " + T(29112) + " 2");
}

}  // namespace
