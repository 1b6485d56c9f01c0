// A list file is read in the shipped language its headings are written in, whatever the user's language:
// each kind's file of a full codeplug, exported in one language and imported in another, gives the lists
// the import in its own language gives; the report says so once. A header that mixes the headings of two
// languages is refused whole, naming the heading, with the codeplug unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fixed_text.h"
#include "core/language.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_lines.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/shared/list_line_splitter.h"
#include "list_io/shared/list_texts.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

constexpr int16_t kLanguages[] = {1, 2, 3};

class ImportLanguages : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        SetProgramDirOverride(SourceDir() / "data");
        FillForRoundTrip(*original);
    }

    // The report of the import of `list` into `into` with the user's language `language`.
    std::string Import(int16_t language, const std::vector<ListImportFile>& list, Codeplug& into) {
        SetLanguage(language);
        ui.messages.clear();
        RunListImport(list, nullptr, into);
        return ui.messages.empty() ? std::string() : ui.messages.back().text;
    }

    // How often the report holds the note of files read in another language (the note's text before its
    // first mark, in the user's language).
    static std::size_t LanguageNotes(const std::string& report, int16_t userLanguage) {
        const std::string note = GetShippedLanguageText(userLanguage, "99297", "OTHER");
        const std::string lead = note.substr(0, note.find('%'));
        std::size_t count = 0;
        for (std::size_t at = report.find(lead); at != std::string::npos; at = report.find(lead, at + 1)) ++count;
        return count;
    }

    std::unique_ptr<Codeplug> original = std::make_unique<Codeplug>();
    ScriptedUiHost ui;
    TempDir files;
};

TEST_F(ImportLanguages, EachKindsFileReadsTheSameInEveryShippedLanguage) {
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<K>(value);
        if (!HasListFile(kind) || !IsListImported(kind)) continue;
        for (const int16_t written : kLanguages) {
            SCOPED_TRACE(std::string(GetListKindName(kind)) + ", written in " + std::to_string(written));
            SetLanguage(written);
            const auto path = files.file("list.csv");
            ASSERT_EQ(ExportListFile(*original, kind, path).status, ListFileStatus::Written);
            const std::vector<ListImportFile> list{{kind, path}};
            auto own = std::make_unique<Codeplug>(*original);
            const std::string ownReport = Import(written, list, *own);
            EXPECT_EQ(LanguageNotes(ownReport, written), 0u) << ownReport;
            for (const int16_t user : kLanguages) {
                if (user == written) continue;
                SCOPED_TRACE("read in " + std::to_string(user));
                auto imported = std::make_unique<Codeplug>(*original);
                const std::string report = Import(user, list, *imported);
                EXPECT_EQ(ListDifferences(*imported, *own), "") << report;
                EXPECT_EQ(LanguageNotes(report, user), 1u) << report;
            }
        }
    }
}

// A whole set written in one language and read in another: one note for all its files.
TEST_F(ImportLanguages, ASetReadInAnotherLanguageIsNotedOnce) {
    SetLanguage(1);
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(*original, files.file("all.LST")).ok());
    auto own = std::make_unique<Codeplug>(*original);
    SetLanguage(1);
    ui.messages.clear();
    ASSERT_TRUE(RunListSetImport(files.file("all.LST"), nullptr, *own));
    auto imported = std::make_unique<Codeplug>(*original);
    SetLanguage(2);
    ui.messages.clear();
    ASSERT_TRUE(RunListSetImport(files.file("all.LST"), nullptr, *imported));
    ASSERT_FALSE(ui.messages.empty());
    const std::string& report = ui.messages.back().text;
    EXPECT_EQ(ListDifferences(*imported, *own), "") << report;
    EXPECT_EQ(LanguageNotes(report, 2), 1u) << report;
    EXPECT_NE(report.find("英文"), std::string::npos) << report;  // the language, named in the user's
}

// One heading of the file replaced by the same column's heading in another language: refused whole, in
// either language, the heading named; nothing changes.
TEST_F(ImportLanguages, AHeaderMixingTwoLanguagesIsRefusedNamingTheHeading) {
    const struct {
        K kind;
        int32_t key;  // the heading swapped into the other language
    } cases[] = {{K::Contact, 10505}, {K::Channel, 20021}, {K::ScanList, 2402}, {K::OneTouch, 30331}};
    for (const auto& c : cases) {
        for (const int16_t written : kLanguages) {
            const int16_t other = written == 1 ? 2 : 1;
            SCOPED_TRACE(std::string(GetListKindName(c.kind)) + ", written in " + std::to_string(written));
            SetLanguage(written);
            const auto path = files.file("mixed.csv");
            ASSERT_EQ(ExportListFile(*original, c.kind, path).status, ListFileStatus::Written);
            std::string text = Cp936ToUtf8(files.read("mixed.csv"));
            const std::string mine = GetShippedLanguageText(written, std::to_string(c.key), "OTHER");
            const std::string foreign = GetShippedLanguageText(other, std::to_string(c.key), "OTHER");
            const std::size_t at = text.find(mine);
            ASSERT_NE(at, std::string::npos);
            ASSERT_LT(at, text.find("\r\n"));
            files.write("mixed.csv", Utf8ToCp936(text.replace(at, mine.size(), foreign)));
            for (const int16_t user : {written, other}) {
                auto imported = std::make_unique<Codeplug>(*original);
                const std::string report = Import(user, {{c.kind, path}}, *imported);
                EXPECT_EQ(*imported, *original) << user;
                // Said in the user's language.
                const std::string reason = FillText(GetShippedLanguageText(user, "99414", "OTHER"), {foreign});
                EXPECT_NE(report.find(reason), std::string::npos) << report;
            }
        }
    }
}

// A contact file without its number column, written in English and read in Chinese, is numbered by line
// as in its own language: its call types are read, and both notes are given.
TEST_F(ImportLanguages, AFileWithoutItsNumberColumnIsStillNumberedByLine) {
    SetLanguage(1);
    const auto path = files.file("contacts.csv");
    ASSERT_EQ(ExportListFile(*original, K::Contact, path).status, ListFileStatus::Written);
    const std::string text = Cp936ToUtf8(files.read("contacts.csv"));
    const std::string number = "\"" + GetShippedLanguageText(1, "10500", "OTHER") + "\",";
    ASSERT_EQ(text.rfind(number, 0), 0u) << text.substr(0, 40);
    std::string unnumbered;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        unnumbered += line.substr(line.find(',') + 1) + "\r\n";
        start = end == std::string::npos ? text.size() : end + 2;
    }
    files.write("contacts.csv", Utf8ToCp936(unnumbered));
    auto own = std::make_unique<Codeplug>(*original);
    Import(1, {{K::Contact, path}}, *own);
    auto imported = std::make_unique<Codeplug>(*original);
    const std::string report = Import(2, {{K::Contact, path}}, *imported);
    EXPECT_EQ(ListDifferences(*imported, *own), "") << report;
    EXPECT_EQ(LanguageNotes(report, 2), 1u) << report;
    const std::string byLine = GetShippedLanguageText(2, "99240", "OTHER");
    EXPECT_NE(report.find(byLine.substr(byLine.find("%1") + 2, 4)), std::string::npos) << report;
}

// The group-list layout with one column per member is known by its marker in the file's own language.
TEST_F(ImportLanguages, TheOneColumnPerMemberLayoutIsKnownInEveryLanguage) {
    for (const int16_t written : kLanguages) {
        SCOPED_TRACE(written);
        const auto text = [written](int key) { return GetShippedLanguageText(written, std::to_string(key), "OTHER"); };
        std::vector<std::string> groupCalls;  // the names of the first two group-call contacts
        for (const auto& contact : original->ContactList) {
            if (contact.Call_Type == 1 && groupCalls.size() < 2) groupCalls.push_back(CutNullStr(contact.Name.text()));
        }
        ASSERT_EQ(groupCalls.size(), 2u);
        const std::string& first = groupCalls[0];
        const std::string& second = groupCalls[1];
        files.write("wide.csv", Utf8ToCp936(text(11500) + "," + text(11501) + "," + text(11516) + " 1," + text(11516) +
                                            "2," + text(11515) + "\r\n1,Wide," + first + "," + second + ",\r\n"));
        const std::vector<ListImportFile> list{{K::GroupCall, files.file("wide.csv")}};
        auto own = std::make_unique<Codeplug>(*original);
        Import(written, list, *own);
        EXPECT_EQ(own->GroupCallList[0].G_Count, 2) << first << "/" << second << " " << ui.messages.back().text;
        for (const int16_t user : kLanguages) {
            auto imported = std::make_unique<Codeplug>(*original);
            const std::string report = Import(user, list, *imported);
            EXPECT_EQ(ListDifferences(*imported, *own), "") << user << " " << report;
        }
    }
}

// A record named what one language writes for "no record" (a channel's group list, a scan list's
// priority channel, a one-touch target) in one language: a file written in the other that names it is
// read as naming that record, as in the file's own language; the file's own "none" stays none.
TEST_F(ImportLanguages, ARecordNamedAsTheOtherLanguagesNoneIsStillThatRecord) {
    for (const int16_t written : {int16_t{1}, int16_t{2}}) {
        const int16_t user = written == 1 ? int16_t{2} : int16_t{1};
        SCOPED_TRACE("written in " + std::to_string(written));
        const auto text = [](int16_t language, int key) {
            return GetShippedLanguageText(language, std::to_string(key), "OTHER");
        };
        auto named = std::make_unique<Codeplug>(*original);
        named->ChannelList[0].GroupID = 1;
        named->GroupCallList[0].G_Name = text(user, 20089);  // the user's "no group list"
        named->ChannelList[2].Name = text(user, 2430);       // the user's "no channel"
        named->ScanLists[0].Timing.Scn_PriorityCH1 = 2 + 2;
        named->ScanLists[0].Timing.Scn_PriorityCH2 = 1;  // the selected channel, and no group list: the
        named->ChannelList[4].GroupID = 0;               // file's own texts, read as such
        named->ContactList[7].Name = text(user, 30350);  // the user's "no target"
        ASSERT_EQ(named->RadioSet.OneKey.OneKeyList[2].CallList, 8);
        const auto references = [](const Codeplug& plug) {
            return std::vector<int>{plug.ChannelList[0].GroupID, plug.ChannelList[4].GroupID,
                                    plug.ScanLists[0].Timing.Scn_PriorityCH1, plug.ScanLists[0].Timing.Scn_PriorityCH2,
                                    plug.RadioSet.OneKey.OneKeyList[2].CallList};
        };
        for (const K kind : {K::Channel, K::ScanList, K::OneTouch}) {
            SCOPED_TRACE(GetListKindName(kind));
            SetLanguage(written);
            const auto path = files.file("list.csv");
            ASSERT_EQ(ExportListFile(*named, kind, path).status, ListFileStatus::Written);
            auto own = std::make_unique<Codeplug>(*named);
            Import(written, {{kind, path}}, *own);
            EXPECT_EQ(references(*own), references(*named));
            auto imported = std::make_unique<Codeplug>(*named);
            const std::string report = Import(user, {{kind, path}}, *imported);
            EXPECT_EQ(ListDifferences(*imported, *own), "") << report;
        }
    }
}

// The no-op comparison of a numbered line: every cell of the line the export wrote in one language reads
// as unchanged when the file is read in that language by a user of another (the texts of "no tone", "no
// group list" and the priority channels' "none" and "selected" among them).
TEST_F(ImportLanguages, EveryCellTheExportWroteReadsAsUnchangedInTheFilesLanguage) {
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<K>(value);
        if (!HasListFile(kind) || !IsListImported(kind) || kind == K::Aprs || kind == K::GpsZone) continue;
        for (const int16_t written : kLanguages) {
            SetLanguage(written);
            std::vector<std::pair<int32_t, std::string>> lines;
            for (int32_t n = 1; n <= GetListCapacity(kind); ++n) {
                std::string line = GetListRowLine(*original, kind, n);
                if (!line.empty()) lines.emplace_back(n, std::move(line));
            }
            SetLanguage(written == 1 ? 2 : 1);
            const ListFileLanguage read(written);
            const ListHeaderTables tables = ListHeaderTables::Build();
            const ProgramLine program = MakeProgramLine(kind, tables);
            PreviousRecordCells previous;
            previous.Begin(kind, program);
            for (const auto& [number, line] : lines) {
                ASSERT_TRUE(previous.Take(*original, number)) << GetListKindName(kind) << " " << number;
                const ListLineFields cells = SplitListLine(line);
                ASSERT_EQ(cells.fields.size(), program.codes.size());
                for (std::size_t i = 0; i < cells.fields.size(); ++i) {
                    if (program.codes[i] < 0) continue;
                    EXPECT_TRUE(previous.Same(program.codes[i], cells.fields[i]))
                        << GetListKindName(kind) << " No. " << number << ", written in " << written << ", \""
                        << program.headings[i] << "\": \"" << cells.fields[i] << "\"";
                }
            }
        }
    }
}

}  // namespace

namespace {

// The longest stretch of a language text between its marks: what a message made from it shows
// whatever was filled in.
std::string Fragment(int16_t language, int32_t key) {
    const std::string text = GetShippedLanguageText(language, std::to_string(key), "OTHER");
    std::string longest;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t mark = text.find('%', at);
        if (mark == std::string::npos) mark = text.size();
        if (mark - at > longest.size()) longest = text.substr(at, mark - at);
        at = mark + 2;  // past "%n"
    }
    return longest;
}

std::string Quoted(const std::vector<std::string>& cells) {
    std::string line;
    for (const auto& cell : cells) line += (line.empty() ? "\"" : ",\"") + cell + "\"";
    return line + "\r\n";
}

}  // namespace

// Every reason the program gives for refusing a file or a set is a language text: in a Chinese UI the
// message says it in Chinese, and the English phrase is nowhere in it.
TEST_F(ImportLanguages, EveryRefusalReasonReadsInTheUsersLanguage) {
    for (const int16_t language : {int16_t{2}, int16_t{3}}) {
        SetLanguage(language);
        const auto h = [language](int32_t key) {
            return GetShippedLanguageText(language, std::to_string(key), "OTHER");
        };
        const std::string header = Quoted({h(10000), h(20001), h(20010), h(10002), h(20035), h(20023)});
        const auto channel = [](std::string number, std::string slot, std::string tone) {
            return Quoted({std::move(number), "A", "435", "435", std::move(slot), std::move(tone)});
        };
        const std::string good = channel("1", "1", "");
        const struct {
            const char* what;
            K kind;
            std::string text;  // the file; "" for none
            int32_t reason;
        } cases[] = {
            {"semicolons", K::Channel, h(10000) + ";" + h(20001) + ";" + h(20010) + "\r\n1;A;435\r\n", 99416},
            {"tabs", K::Channel, h(10000) + "\t" + h(20001) + "\t" + h(20010) + "\r\n1\tA\t435\r\n", 99417},
            {"no heading", K::Channel, "\"x\",\"y\"\r\n\"1\",\"2\"\r\n", 99415},
            {"record number", K::Channel, header + channel("0", "1", ""), 99420},
            {"record twice", K::Channel, header + good + good, 99422},
            {"field count", K::Channel, header + Quoted({"1", "A"}), 99419},
            {"open quote", K::Channel, header + "\"1\",\"A\r\n", 99427},
            {"time slot", K::Channel, header + channel("1", "3", ""), 99439},
            {"tone", K::Channel, header + channel("1", "1", "X"), 99435},
            {"code too long", K::DtmfCode, Quoted({h(20030), h(1602)}) + Quoted({"1", "12345678901234567890"}), 99433},
            {"missing file", K::Channel, "", 99410},
            {"UTF-16", K::Channel, std::string("\xFF\xFE", 2) + "x", 99412},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", language " + std::to_string(language));
            const auto path = files.file("bad.csv");
            std::filesystem::remove(path);
            if (!c.text.empty()) files.write("bad.csv", c.text);
            auto target = std::make_unique<Codeplug>(*original);
            const std::string message = Import(language, {{c.kind, path}}, *target);
            EXPECT_NE(message.find(Fragment(language, c.reason)), std::string::npos) << message;
            EXPECT_EQ(message.find(Fragment(1, c.reason)), std::string::npos) << message;
            EXPECT_EQ(*target, *original);
        }

        // A set whose index names a file in a folder.
        files.write("set.LST", "1\r\n0,\"sub/bad.csv\"\r\n");
        ui.messages.clear();
        auto target = std::make_unique<Codeplug>(*original);
        EXPECT_FALSE(RunListSetImport(files.file("set.LST"), nullptr, *target));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(Fragment(language, 99400)), std::string::npos) << ui.messages[0].text;
        EXPECT_EQ(ui.messages[0].text.find(Fragment(1, 99400)), std::string::npos) << ui.messages[0].text;
    }
}
