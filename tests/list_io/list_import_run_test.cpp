#include "list_io/list_import_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "core/data_reset.h"
#include "core/record_access.h"
#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_lines.h"
#include "list_io/export/list_set_export.h"
#include "list_io/reading/list_import_conflicts.h"
#include "list_io/reading/list_set_import.h"
#include "list_io/shared/list_line_splitter.h"
#include "list_io_fixture.h"
#include "platform/paths.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"

namespace {

using K = PortListKind;

class ImportRunTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        FillListFixture(cp);
    }

    // Writes the fixture's file of the kind and returns its path.
    std::filesystem::path Export(K kind, const std::string& name) {
        const auto path = files.file(name);
        EXPECT_EQ(ExportListFile(cp, kind, path).status, ListFileStatus::Written);
        return path;
    }

    static std::string FileOf(K kind) {
        for (const ListSetEntry& entry : ListSetTable) {
            if (entry.kind == kind) return entry.fileName;
        }
        return {};
    }

    TempDir files;
    ScriptedUiHost ui;
    std::vector<std::vector<std::string>> logsShown;
    ConflictLogViewer viewer = [this](const std::vector<std::string>& log) { logsShown.push_back(log); };
};

TEST_F(ImportRunTest, ABadLineLeavesEveryListAsItWasAndNamesTheFileAndLine) {
    const auto contacts = Export(K::Contact, "contacts.csv");
    const auto channels = files.file("channels.csv");
    ASSERT_EQ(ExportListFile(cp, K::Channel, channels).status, ListFileStatus::Written);
    std::string channelText = files.read("channels.csv");
    // The third record line (line 4) loses its last field.
    std::size_t line = 0;
    for (int n = 0; n < 4; ++n) line = channelText.find("\r\n", line) + 2;
    const std::size_t lastComma = channelText.rfind(',', channelText.find("\r\n", line));
    channelText.erase(lastComma, channelText.find("\r\n", line) - lastComma);
    files.write("channels.csv", channelText);

    auto imported = std::make_unique<Codeplug>(cp);
    imported->ContactList[0].Name = "Changed";
    const auto before = std::make_unique<Codeplug>(*imported);
    const std::vector<ListImportFile> list{{K::Channel, channels}, {K::Contact, contacts}};
    EXPECT_FALSE(RunListImport(list, viewer, *imported));
    EXPECT_EQ(*imported, *before);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find(channels.string()), std::string::npos);
    EXPECT_NE(ui.messages.back().text.find("Line 4"), std::string::npos);
    EXPECT_TRUE(ui.refreshedGrids.empty());
}

TEST_F(ImportRunTest, StopAtAConflictChangesNothingAndOffersTheLog) {
    files.write("ids.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"11\",\"Same\"\r\n\"2\",\"12\",\"Same\"\r\n");
    const auto before = std::make_unique<Codeplug>(cp);
    ui.QueueAnswer(MsgAnswer::No);   // do not continue
    ui.QueueAnswer(MsgAnswer::Yes);  // show the log
    const std::vector<ListImportFile> list{{K::RadioId, files.file("ids.csv")}};
    EXPECT_FALSE(RunListImport(list, viewer, cp));
    EXPECT_EQ(cp, *before);
    ASSERT_EQ(logsShown.size(), 1u);
    ASSERT_EQ(logsShown[0].size(), 1u);
    EXPECT_EQ(logsShown[0][0], "T99008,T29111:Same(T990122,T990121)");
}

TEST_F(ImportRunTest, RenamedConflictsAreMergedAndTheGridRedrawn) {
    files.write("ids.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"11\",\"Same\"\r\n\"2\",\"12\",\"Same\"\r\n");
    ui.QueueAnswer(MsgAnswer::Yes);  // continue
    ui.QueueAnswer(MsgAnswer::Yes);  // rename
    ui.QueueAnswer(MsgAnswer::No);   // no log
    const std::vector<ListImportFile> list{{K::RadioId, files.file("ids.csv")}};
    EXPECT_TRUE(RunListImport(list, viewer, cp));
    EXPECT_EQ(cp.RadioIdList[0].Name.text(), "Same");
    EXPECT_EQ(cp.RadioIdList[1].Name.text(), "Same1");
    // Renaming is the answer that changes names all through the lists: Enter keeps them.
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.messages[1].text, GetConflictPrompt(ImportConflict::RenameQuestion));
    EXPECT_EQ(ui.messages[1].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_TRUE(ui.Showed("Import Complete!"));
    EXPECT_EQ(ui.refreshedGrids.size() >= 1, true);
    EXPECT_TRUE(logsShown.empty());
}

// The file's text with the cell under `heading` in record line `record` (1 the first after the header)
// made `value`; every cell quoted, as the export writes them.
std::string WithCell(const std::string& text, const std::string& heading, int record, const std::string& value) {
    std::vector<std::vector<std::string>> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(CsvFields(std::string_view(text).substr(at, end - at)));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    const auto column = std::find(lines[0].begin(), lines[0].end(), heading) - lines[0].begin();
    lines.at(static_cast<std::size_t>(record)).at(static_cast<std::size_t>(column)) = value;
    std::string out;
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) out += (i == 0 ? "\"" : ",\"") + line[i] + "\"";
        out += "\r\n";
    }
    return out;
}

// A name that the same records carried before the import is no clash: each line that repeats it
// describes, by name and key, a record that had it. A line that repeats it on another record (another
// frequency), or more often than before, is one.
TEST_F(ImportRunTest, ANameTheSameRecordsCarriedBeforeIsNoClash) {
    const struct {
        K kind;
        std::string nameHeading;
        std::string keyHeading;  // a key column, "" for a list without a key
        std::string otherKey;    // a value of it no record had
    } kinds[] = {{K::Channel, T(20001), T(20010), "435.5"},
                 {K::Contact, "Name", "Radio ID", "12345"},
                 {K::Zone, T(20211), "", ""}};
    for (const auto& c : kinds) {
        SCOPED_TRACE(GetListKindName(c.kind));
        // The second present record gets the first one's name.
        auto before = std::make_unique<Codeplug>(cp);
        std::string name;
        const auto repeat = [&name](auto& list, auto nameOf) {
            std::vector<long long> present;
            for (long long i = 0; i < static_cast<long long>(list.size()); ++i) {
                if (FindPresentRecord(list, i) != nullptr) present.push_back(i);
            }
            ASSERT_GE(present.size(), 3u);
            name = nameOf(list[static_cast<std::size_t>(present[0])]).text();
            nameOf(list[static_cast<std::size_t>(present[1])]) = name;
        };
        if (c.kind == K::Channel)
            repeat(
                before->ChannelList, [](auto& r) -> auto& { return r.Name; });
        if (c.kind == K::Contact)
            repeat(
                before->ContactList, [](auto& r) -> auto& { return r.Name; });
        if (c.kind == K::Zone)
            repeat(
                before->ZoneList, [](auto& r) -> auto& { return r.ZoneName; });
        const auto path = files.file("list.csv");
        ASSERT_EQ(ExportListFile(*before, c.kind, path).status, ListFileStatus::Written);
        const std::string own = files.read("list.csv");

        auto work = std::make_unique<Codeplug>(*before);
        ui.messages.clear();
        const std::vector<ListImportFile> list{{c.kind, path}};
        EXPECT_TRUE(RunListImport(list, viewer, *work));
        for (const auto& message : ui.messages) EXPECT_EQ(message.buttons, MsgButtons::Ok) << message.text;
        EXPECT_TRUE(logsShown.empty());
        const auto imported = std::make_unique<Codeplug>(*work);

        // The name once more, on the third record, which did not have it.
        // Blanks around it make it no other name.
        std::vector<std::string> clashing{WithCell(own, c.nameHeading, 3, name),
                                          WithCell(own, c.nameHeading, 3, " " + name + " ")};
        // The second record's key changed: its line describes no record that had the name.
        if (!c.keyHeading.empty()) clashing.push_back(WithCell(own, c.keyHeading, 2, c.otherKey));
        for (const std::string& text : clashing) {
            files.write("list.csv", text);
            ui.messages.clear();
            ui.QueueAnswer(MsgAnswer::No);  // stop the import
            ui.QueueAnswer(MsgAnswer::No);  // no log
            EXPECT_FALSE(RunListImport(list, viewer, *work));
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages[0].text, GetConflictPrompt(ImportConflict::SameName));
            EXPECT_EQ(*work, *imported);
        }
    }
}

// What an import of a user's own file of contacts or radio IDs finds repeated after edits: which
// questions it asks, the log in the file's order, and what it stores. Six records before, the first
// and the sixth of one name (carried: no clash while their lines describe them). A line's name is
// compared as the cell gives it, a record's as stored (a long name cut to its field).
TEST_F(ImportRunTest, RepeatsAreFoundInFileOrderAgainstEveryRecordStoredBefore) {
    struct Edit {
        int record;  // the record line, 1 the first after the header
        bool id;     // the ID cell, else the name cell
        std::string value;
    };
    const std::string sameName = GetConflictPrompt(ImportConflict::SameName);
    const std::string rename = GetConflictPrompt(ImportConflict::RenameQuestion);
    const std::string sameId = GetConflictPrompt(ImportConflict::SameId);
    const std::string offerLog = T(99011);
    const std::string complete = "Import Complete!";
    const struct {
        const char* what;
        std::vector<Edit> edits;
        std::vector<MsgAnswer> answers;
        std::vector<std::string> messages;  // every message and question, in order
        std::vector<std::string> log;       // "" stands for the list's caption
        std::vector<std::string> names;     // the six records' names after the import; empty: unchanged
    } cases[] = {
        {"the own file", {}, {}, {complete}, {}, {"Ann", "Ben", "Cat", "Dan", "Eve", "Ann"}},
        {"a name a line gave before",
         {{2, false, "Zed"}, {4, false, "Zed"}},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:Zed(T990124,T990122)"},
         {"Ann", "Zed", "Cat", "Zed", "Eve", "Ann"}},
        {"a name an unchanged record kept",
         {{4, false, "Ben"}},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:Ben(T990124,T990122)"},
         {"Ann", "Ben", "Cat", "Ben", "Eve", "Ann"}},
        {"two repeats, the carried name on another record",
         {{5, false, "Ann"}, {3, false, "Ben"}},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:Ben(T990123,T990122)", "T99008,:Ann(T990125,T990121)", "T99008,:Ann(T990126,T990121)"},
         {"Ann", "Ben", "Ben", "Dan", "Ann", "Ann"}},
        {"the carried name on a line with another key",
         {{6, true, "999"}},
         {MsgAnswer::No, MsgAnswer::Yes},
         {sameName, offerLog},
         {"T99008,:Ann(T990126,T990121)"},
         {}},
        {"renamed, each repeat to a free name",
         {{2, false, "Zed"}, {4, false, "Zed"}, {5, false, "Zed1"}, {6, false, "Zed"}},
         {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:Zed(T990124,T990122)", "T99008,:Zed1(T990125,T990124)", "T99008,:Zed(T990126,T990122)"},
         {"Ann", "Zed", "Cat", "Zed1", "Zed2", "Zed3"}},
        {"a repeated ID stops",
         {{4, false, "Zed"}, {3, true, "1"}, {5, true, "2"}},
         {MsgAnswer::Yes},
         {sameId, offerLog},
         {"T99007,:1(T990123,T990121)"},
         {}},
        {"blanks around a name are no part of it",
         {{2, false, " Zed"}, {4, false, "Zed"}, {5, false, "Zed "}},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:Zed(T990124,T990122)", "T99008,:Zed(T990125,T990122)"},
         {"Ann", "Zed", "Cat", "Zed", "Zed", "Ann"}},
        {"a name in Chinese",
         {{2, false, "李四"}, {3, false, "李四五"}, {4, false, "李四"}},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:李四(T990124,T990122)"},
         {"Ann", "李四", "李四五", "李四", "Eve", "Ann"}},
        {"a name cut to its field repeats the name it was cut to",
         {{2, false, "ABCDEFGHIJKLMNOPQ"}, {4, false, "ABCDEFGHIJKLMNOP"}, {5, false, "ABCDEFGHIJKLMNOPQ"}},
         {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes},
         {sameName, rename, complete, offerLog},
         {"T99008,:ABCDEFGHIJKLMNOP(T990124,T990122)"},
         {"Ann", "ABCDEFGHIJKLMNOP", "Cat", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "Ann"}},
    };
    const struct {
        K kind;
        std::string idHeading;
        std::string nameHeading;
        std::string caption;
    } kinds[] = {{K::Contact, "Radio ID", "Name", T(29115)}, {K::RadioId, T(10101), T(10103), T(29111)}};
    const char* const names[] = {"Ann", "Ben", "Cat", "Dan", "Eve", "Ann"};
    for (const auto& k : kinds) {
        auto before = std::make_unique<Codeplug>();
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const auto id = static_cast<int32_t>(i + 1);
            if (k.kind == K::Contact) {
                DigiContactData& contact = before->ContactList[i];
                contact.Valid = 1;
                contact.Call_Type = 1;
                contact.Code = id;
                contact.Name = names[i];
            } else {
                before->RadioIdList[i] = RadioId(static_cast<int16_t>(i + 1), id, names[i]);
            }
        }
        const auto path = files.file("list.csv");
        ASSERT_EQ(ExportListFile(*before, k.kind, path).status, ListFileStatus::Written);
        const std::string own = files.read("list.csv");
        for (const auto& c : cases) {
            SCOPED_TRACE(GetListKindName(k.kind) + ": " + c.what);
            std::string text = own;
            for (const Edit& edit : c.edits) text = WithCell(text, edit.id ? k.idHeading : k.nameHeading, edit.record, edit.value);
            files.write("list.csv", text);
            ui.messages.clear();
            logsShown.clear();
            for (const MsgAnswer answer : c.answers) ui.QueueAnswer(answer);
            auto work = std::make_unique<Codeplug>(*before);
            const std::vector<ListImportFile> list{{k.kind, path}};
            EXPECT_EQ(RunListImport(list, viewer, *work), !c.names.empty());

            std::vector<std::string> shown;
            for (const auto& message : ui.messages) shown.push_back(message.text);
            EXPECT_EQ(shown, c.messages);
            std::vector<std::string> log;
            for (std::string line : c.log) log.push_back(line.insert(line.find(':'), k.caption));
            EXPECT_EQ(logsShown, log.empty() ? std::vector<std::vector<std::string>>{}
                                             : std::vector<std::vector<std::string>>{log});
            if (c.names.empty()) {
                EXPECT_TRUE(*work == *before);
                continue;
            }
            for (std::size_t i = 0; i < c.names.size(); ++i) {
                const std::string name = k.kind == K::Contact ? work->ContactList[i].Name.text()
                                                               : work->RadioIdList[i].Name.text();
                EXPECT_EQ(name, c.names[i]) << "record " << i + 1;
            }
        }
    }
}

TEST_F(ImportRunTest, CompleteOnlyWhenSomethingWasImported) {
    const auto before = std::make_unique<Codeplug>(cp);
    const std::vector<std::string> boxes(kPortListKindCount);
    EXPECT_FALSE(RunListImport(ListImportFilesFromBoxes(boxes), viewer, cp));
    const std::vector<ListImportFile> roaming{{K::RoamingChannel, Export(K::RoamingChannel, "roam.csv")}};
    EXPECT_FALSE(RunListImport(roaming, viewer, cp));
    EXPECT_EQ(cp, *before);
    EXPECT_FALSE(ui.Showed("Import Complete!"));
    EXPECT_EQ(ui.messages.size(), 2u);
}

// Roaming channels are exported only, for reading elsewhere: a file chosen for them says so, alone or
// beside lists that are imported, instead of reading as a fault of the file.
TEST_F(ImportRunTest, ARoamingChannelFileChosenSaysTheyAreExportedOnly) {
    const auto before = std::make_unique<Codeplug>(cp);
    const auto roam = Export(K::RoamingChannel, "roam.csv");
    const std::vector<ListImportFile> alone{{K::RoamingChannel, roam}};
    EXPECT_FALSE(RunListImport(alone, viewer, cp));
    EXPECT_EQ(cp, *before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, T(99220));

    ui.messages.clear();
    const std::vector<ListImportFile> beside{{K::RadioId, Export(K::RadioId, "ids.csv")}, {K::RoamingChannel, roam}};
    EXPECT_TRUE(RunListImport(beside, viewer, cp));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("Import Complete! ", 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("\n" + T(99220)), std::string::npos) << ui.messages[0].text;
}

// The count of notes is followed by the word of the language file in use: each shipped file has its own.
TEST_F(ImportRunTest, TheCountOfNotesReadsInEachShippedLanguage) {
    const struct {
        int16_t language;
        const char* one;
        const char* several;
    } cases[] = {{1, "note:", "notes:"}, {2, "条说明：", "条说明："}, {3, "條說明：", "條說明："}};
    SetProgramDirOverride(SourceDir() / "data");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        // The roaming-channel file is noted; a radio ID replaced in place (another name and ID) is
        // noted for the two channels using it.
        const auto roam = Export(K::RoamingChannel, "roam.csv");
        const auto ids = Export(K::RadioId, "ids.csv");
        auto renamed = std::make_unique<Codeplug>(cp);
        renamed->RadioIdList[0].Name = "Someone";
        renamed->RadioIdList[0].Code = 7777;
        const auto renamedIds = files.file("renamed-ids.csv");
        ASSERT_EQ(ExportListFile(*renamed, K::RadioId, renamedIds).status, ListFileStatus::Written);
        const struct {
            std::filesystem::path ids;
            std::string summary;
        } imports[] = {{ids, std::string("Import Complete! 1 ") + c.one},
                       {renamedIds, std::string("Import Complete! 3 ") + c.several}};
        for (const auto& i : imports) {
            ui.messages.clear();
            auto imported = std::make_unique<Codeplug>(cp);
            const std::vector<ListImportFile> list{{K::RadioId, i.ids}, {K::RoamingChannel, roam}};
            ASSERT_TRUE(RunListImport(list, viewer, *imported));
            ASSERT_EQ(ui.messages.size(), 1u);
            const std::string& text = ui.messages[0].text;
            EXPECT_EQ(text.substr(0, text.find('\n')), i.summary) << text;
        }
    }
}

// The report of an import reads in the language of the file in use: a file numbered by line, a contact
// that went missing and a refusal of frequencies outside the band hold, in Chinese, no word of ours in
// Latin letters besides the file's own names, headings and path, the band and the terms the language
// files themselves write so (MHz, ID, DTMF). The English report stays word for word.
TEST_F(ImportRunTest, TheReportReadsInEachShippedLanguage) {
    // The notes and the refusal in English, "@" the file's path.
    const std::vector<std::string> english = {
        // The channels numbered by line are still known by their names and frequencies: the zones and
        // scan lists follow them without a word.
        "Import Complete! 4 notes:",
        "@ has no \"No.\" column: its records were numbered by line; headings not recognised: \"Nummer\".",
        "@, line 2, column 10 (\"Contact\"): no contact \"Alpha\"; the contact of before, \"Alfa\", is kept.",
        "@, line 3, column 15 (\"DTMF Code\"): the DTMF code number 5 names no code in use; DTMF code 1 is used "
        "instead.",
        "@, line 3, column 16 (\"2-Tone Code\"): the 2-Tone code number 2 names no code in use; 2-Tone code 1 is "
        "used instead.",
        "The import was refused; nothing was changed. 2 places need mending:",
        "Line 2, column 3 (\"Rx Frequency (MHz)\"): receive frequency 500.1 MHz is outside the band " + BandText + ".",
        "Line 2, column 4 (\"Tx Frequency\"): transmit frequency 505.1 MHz is outside the band " + BandText + "."};
    SetProgramDirOverride(SourceDir() / "data");
    for (const int16_t language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        // The number column's heading renamed: the file is numbered by line. The contact the first channel
        // names is renamed in the codeplug it goes into.
        const auto path = Export(K::Channel, "channels.csv");
        std::string text = files.read("channels.csv");
        const std::string header = text.substr(0, text.find("\r\n"));
        const std::string numberHeading = header.substr(0, header.find(','));
        files.write("channels.csv", "Nummer" + text.substr(numberHeading.size()));
        auto imported = std::make_unique<Codeplug>(cp);
        imported->ContactList[0].Name = "Alfa";
        ui.messages.clear();
        ASSERT_TRUE(RunListImport(std::vector<ListImportFile>{{K::Channel, path}}, viewer, *imported));
        // The first channel's frequencies moved out of the band: the import is refused.
        auto far = std::make_unique<Codeplug>(cp);
        far->ChannelList[0].RX_Fre = 500.1;
        const auto farPath = files.file("far.csv");
        ASSERT_EQ(ExportListFile(*far, K::Channel, farPath).status, ListFileStatus::Written);
        ASSERT_FALSE(RunListImport(std::vector<ListImportFile>{{K::Channel, farPath}}, viewer, *imported));
        ASSERT_EQ(ui.messages.size(), 2u);

        std::vector<std::string> lines;
        for (const auto& message : ui.messages) {
            std::istringstream in(message.text);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("ImportFromFileError", 0) == 0) continue;  // the program's code for a refused file
                // "Import Complete!" is the program's fixed text in every language.
                if (line.rfind("Import Complete! ", 0) == 0 && language != 1) line.erase(0, 17);
                lines.push_back(line);
            }
        }
        if (language == 1) {
            std::vector<std::string> expected = english;
            for (auto& line : expected) {
                if (line[0] == '@') line.replace(0, 1, path.string());
            }
            EXPECT_EQ(lines, expected);
            continue;
        }
        ASSERT_EQ(lines.size(), english.size());
        std::vector<std::string> given = {farPath.string(), path.string(), BandText, "Nummer",
                                          "Alpha",          "Alfa",        "Scan 2", "A|B"};
        for (const std::string& cell : SplitListLine(GetListHeaderLine(K::Channel)).fields) given.push_back(cell);
        std::sort(given.begin(), given.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        const std::set<std::string> terms = {"MHz", "ID", "DTMF"};
        for (std::string line : lines) {
            for (const std::string& g : given) {
                for (std::size_t at = line.find(g); !g.empty() && at != std::string::npos; at = line.find(g, at)) {
                    line.replace(at, g.size(), " ");
                }
            }
            std::string word;
            for (const char ch : line + " ") {
                if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
                    word += ch;
                } else if (!word.empty()) {
                    EXPECT_TRUE(terms.count(word)) << word << " in " << line;
                    word.clear();
                }
            }
        }
    }
}

// The channel file writes the none text for a channel without a group list; reading it back means
// "no group list", not a list that went missing. A name that really matches no list is still noted.
TEST_F(ImportRunTest, TheNoneGroupListTextComesBackAsNoGroupListWithoutANote) {
    ASSERT_EQ(cp.ChannelList[0].GroupID, 1);  // "Team"
    ASSERT_EQ(cp.ChannelList[2].GroupID, 0);
    const std::vector<ListImportFile> list{{K::Channel, Export(K::Channel, "channels.csv")}};
    for (const bool teamGone : {false, true}) {
        SCOPED_TRACE(teamGone ? "without Team" : "with Team");
        ui.messages.clear();
        auto imported = std::make_unique<Codeplug>(cp);
        if (teamGone) imported->GroupCallList[0].Valid = 0;
        ASSERT_TRUE(RunListImport(list, viewer, *imported));
        ASSERT_TRUE(ui.Showed("Import Complete!"));
        EXPECT_FALSE(ui.Showed("no group list \"T20089\""));
        EXPECT_EQ(imported->ChannelList[2].GroupID, 0);
        EXPECT_EQ(ui.Showed("no group list \"Team\""), teamGone);
        EXPECT_EQ(imported->ChannelList[0].GroupID, teamGone ? 0 : 1);
    }
}

// An import starts from nothing an earlier one read: files that leave out a record, or a column, give
// the same codeplug whatever a refused import before them had read.
TEST_F(ImportRunTest, AnImportKeepsNothingOfWhatAnEarlierRefusedImportRead) {
    files.write("ids.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"11\",\"One\"\r\n");
    // No timing columns, and the look-back cell of a timing column left blank.
    files.write("scans.csv", "\"T10300\",\"T20301\",\"T20303\",\"T2407\"\r\n\"1\",\"Scan\",\"Home\",\"\"\r\n");
    files.write("bad.csv", "\"no heading of any list\"\r\n");
    struct Earlier {
        const char* name;
        int32_t code;
        ScanTiming timing;
    };
    const Earlier earlier[] = {{"Alpha", 1002, {1, 3, 0, 0, 6, 5, 50, 1, 25}}, {"Beta", 2002, {0, 1, 0, 0, 2, 9, 90, 4, 7}}};
    std::vector<std::unique_ptr<Codeplug>> results;
    for (const Earlier& e : earlier) {
        SCOPED_TRACE(e.name);
        auto source = std::make_unique<Codeplug>(cp);
        source->RadioIdList[1] = source->RadioIdList[0];
        source->RadioIdList[1].ID = 2;
        source->RadioIdList[1].Code = e.code;
        source->RadioIdList[1].Name = e.name;
        source->ScanLists[0].Timing = e.timing;
        ASSERT_EQ(ExportListFile(*source, K::RadioId, files.file("rich-ids.csv")).status, ListFileStatus::Written);
        ASSERT_EQ(ExportListFile(*source, K::ScanList, files.file("rich-scans.csv")).status, ListFileStatus::Written);
        auto imported = std::make_unique<Codeplug>(cp);
        const std::vector<ListImportFile> refused{{K::RadioId, files.file("rich-ids.csv")},
                                                  {K::ScanList, files.file("rich-scans.csv")},
                                                  {K::Channel, files.file("bad.csv")}};
        ASSERT_FALSE(RunListImport(refused, viewer, *imported));
        ASSERT_TRUE(*imported == cp);

        const std::vector<ListImportFile> list{{K::RadioId, files.file("ids.csv")}, {K::ScanList, files.file("scans.csv")}};
        ASSERT_TRUE(RunListImport(list, viewer, *imported));
        EXPECT_EQ(imported->RadioIdList[1].Valid, 0);
        EXPECT_EQ(imported->RadioIdList[1].Name.text(), "");
        EXPECT_EQ(imported->RadioIdList[1].Code, 0);
        ASSERT_EQ(imported->ScanLists[0].valid, 1);
        // A column the file left out keeps the list's own value, not what the refused file held.
        EXPECT_EQ(imported->ScanLists[0].Timing.Scn_Mode, cp.ScanLists[0].Timing.Scn_Mode);
        EXPECT_EQ(imported->ScanLists[0].Timing.Scn_DwellTime, cp.ScanLists[0].Timing.Scn_DwellTime);
        EXPECT_EQ(imported->ScanLists[0].Timing.Scn_LookBackTimeA, cp.ScanLists[0].Timing.Scn_LookBackTimeA);
        results.push_back(std::move(imported));
    }
    EXPECT_TRUE(*results[0] == *results[1]);
}

// The staging copy outlives an import, and a kind is reset only when a file of it is read: the kinds
// a later import does not carry must come out the same whatever an earlier import staged for them.
TEST_F(ImportRunTest, KindsAnImportDoesNotCarryComeOutTheSameWhateverAnEarlierImportStaged) {
    const std::vector<ListImportFile> contactsOnly{{K::Contact, Export(K::Contact, "contacts.csv")}};
    auto before = std::make_unique<Codeplug>(cp);
    ASSERT_TRUE(RunListImport(contactsOnly, viewer, *before));

    // Every kind staged from another codeplug.
    auto other = std::make_unique<Codeplug>(cp);
    for (std::size_t i = 0; i < 4; ++i) other->ChannelList[i].Name = "Other " + std::to_string(i);
    other->RadioIdList[0].Name = "Other ID";
    other->ZoneList[0].ZoneName = "Other zone";
    other->RadioSet.OneKey.StatusList[0].Content = "Other status";
    other->AprsInfo.AprsTxText = "Other text";
    BuildListSetTable();
    const auto index = files.file("other.LST");
    ASSERT_TRUE(ExportListSet(*other, index).ok());
    auto elsewhere = std::make_unique<Codeplug>(cp);
    ASSERT_TRUE(RunListSetImport(index, viewer, *elsewhere));
    ASSERT_EQ(elsewhere->ZoneList[0].ZoneName.text(), "Other zone");

    auto after = std::make_unique<Codeplug>(cp);
    ASSERT_TRUE(RunListImport(contactsOnly, viewer, *after));
    EXPECT_EQ(after->ZoneList[0].ZoneName.text(), before->ZoneList[0].ZoneName.text());
    EXPECT_TRUE(*after == *before);
}

// The merge takes some lists from the staging copy by exchange, leaving it the user's records they
// replaced: the next import must start from its own reset, not from those.
TEST_F(ImportRunTest, AnImportKeepsNothingOfTheRecordsAnEarlierImportReplaced) {
    const std::vector<ListImportFile> list{{K::Channel, Export(K::Channel, "channels.csv")},
                                           {K::RadioId, Export(K::RadioId, "ids.csv")},
                                           {K::RoamingZone, Export(K::RoamingZone, "roaming.csv")}};
    auto before = std::make_unique<Codeplug>(cp);
    ASSERT_TRUE(RunListImport(list, viewer, *before));

    // A user's codeplug with every record of those lists filled: they go into the staging copy.
    auto full = std::make_unique<Codeplug>();
    FillCodeplug(*full);
    ASSERT_TRUE(RunListImport(list, viewer, *full));

    auto after = std::make_unique<Codeplug>(cp);
    ASSERT_TRUE(RunListImport(list, viewer, *after));
    EXPECT_TRUE(after->ChannelList == before->ChannelList);
    EXPECT_TRUE(after->RadioIdList == before->RadioIdList);
    EXPECT_TRUE(after->RoamingZoneList == before->RoamingZoneList);
    EXPECT_TRUE(*after == *before);
}

// A kind given by two files is read from the second alone: the records the first gave are neither
// kept nor taken for repeats of the second's.
TEST_F(ImportRunTest, ASecondFileOfAKindReplacesTheFirstWhole) {
    files.write("ids-a.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"11\",\"One\"\r\n\"2\",\"12\",\"Two\"\r\n");
    files.write("ids-b.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"21\",\"Uno\"\r\n");
    const std::vector<ListImportFile> list{{K::RadioId, files.file("ids-a.csv")}, {K::RadioId, files.file("ids-b.csv")}};
    ASSERT_TRUE(RunListImport(list, viewer, cp));
    EXPECT_EQ(cp.RadioIdList[0].Valid, 1);
    EXPECT_EQ(cp.RadioIdList[0].Code, 21);
    EXPECT_EQ(cp.RadioIdList[0].Name.text(), "Uno");
    EXPECT_EQ(cp.RadioIdList[1].Valid, 0);
    EXPECT_TRUE(ui.Showed("Import Complete!"));
}

TEST_F(ImportRunTest, SetIndexProblems) {
    struct Case {
        const char* index;
        const char* message;
    };
    const Case cases[] = {
        {"0\r\n", "names no lists"},
        {"", "ImportFromFileListError"},
        {"2\r\n0,\"a.CSV\"\r\n", "ImportFromFileListError"},  // fewer entries than the count
        {"1\r\nx,\"a.CSV\"\r\n", "ImportFromFileListError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        files.write("set.LST", c.index);
        EXPECT_FALSE(RunListSetImport(files.file("set.LST"), viewer, cp));
        EXPECT_TRUE(ui.Showed(c.message));
    }
    EXPECT_FALSE(RunListSetImport(files.file("missing.LST"), viewer, cp));

    const ListSetIndex index = ParseListSetIndex("2\r\n0,\"Channels, all.CSV\"\r\n 5 , \"联系人.CSV\"\r\n");
    ASSERT_TRUE(index.ok());
    EXPECT_EQ(index.entries,
              (std::vector<ListSetEntry>{{K::Channel, "Channels, all.CSV"}, {K::Contact, "联系人.CSV"}}));
}

// An index is a set's own: its files lie beside it, each list once, at most one entry per list kind. Any
// other entry refuses the set, naming the entry, before a file is read.
TEST_F(ImportRunTest, AnIndexThatIsNoSetIsRefusedNamingTheEntry) {
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(cp, files.file("set.LST")).ok());
    const std::string ids = FileOf(K::RadioId);
    std::filesystem::create_directory(files.file("sub"));
    std::filesystem::copy_file(files.file(ids), files.file("sub/" + ids));
    std::string twenty = "20\r\n";
    for (int kind = 0; kind < kPortListKindCount; ++kind) twenty += std::to_string(kind) + ",\"x.CSV\"\r\n";
    twenty += "1,\"" + ids + "\"\r\n";
    const struct {
        std::string index;
        std::string entry;  // the entry's number and file name, as the message names them
    } cases[] = {
        {"1\r\n1,\"sub/" + ids + "\"\r\n", "Entry 1 names \"sub/" + ids + "\""},
        {"2\r\n0,\"" + FileOf(K::Channel) + "\"\r\n1,\"../" + ids + "\"\r\n", "Entry 2 names \"../" + ids + "\""},
        {"1\r\n1,\"..\"\r\n", "Entry 1 names \"..\""},
        {"1\r\n1,\"sub\\" + ids + "\"\r\n", "Entry 1 names \"sub\\" + ids + "\""},
        {"1\r\n1,\"" + files.file(ids).string() + "\"\r\n", "Entry 1 names \"" + files.file(ids).string() + "\""},
        {"2\r\n1,\"" + ids + "\"\r\n1,\"sub.CSV\"\r\n", "Entry 2 (\"sub.CSV\")"},
        {twenty, "entry 20 (\"" + ids + "\")"},
    };
    auto target = std::make_unique<Codeplug>();
    const auto before = std::make_unique<Codeplug>(*target);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        files.write("bad.LST", c.index);
        ui.messages.clear();
        EXPECT_FALSE(RunListSetImport(files.file("bad.LST"), viewer, *target));
        EXPECT_EQ(*target, *before);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(c.entry), std::string::npos) << ui.messages[0].text;
        EXPECT_TRUE(ui.refreshedGrids.empty());
    }

    // A link beside the index is a file of the set, wherever it points.
    TempDir elsewhere;
    std::filesystem::copy_file(files.file(ids), elsewhere.file("ids.CSV"));
    std::filesystem::create_symlink(elsewhere.file("ids.CSV"), files.file("link.CSV"));
    files.write("link.LST", "1\r\n1,\"link.CSV\"\r\n");
    ui.messages.clear();
    EXPECT_TRUE(RunListSetImport(files.file("link.LST"), viewer, *target));
    EXPECT_TRUE(ui.Showed("Import Complete!"));
    EXPECT_NE(target->RadioIdList, before->RadioIdList);
}

// A set's index names the roaming channels' file too; the import says it was not read.
TEST_F(ImportRunTest, ASetsRoamingChannelFileIsNotedAsExportedOnly) {
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(cp, files.file("set.LST")).ok());
    auto target = std::make_unique<Codeplug>(cp);
    EXPECT_TRUE(RunListSetImport(files.file("set.LST"), viewer, *target));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("Import Complete! ", 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("\n" + T(99220)), std::string::npos) << ui.messages[0].text;
}

TEST_F(ImportRunTest, AFolderAFifoOrADeviceIsRefusedAtOnceAsAListFileOrAnIndex) {
    std::filesystem::create_directory(files.file("folder.CSV"));
    ASSERT_EQ(::mkfifo(files.file("fifo.CSV").c_str(), 0600), 0);
    const auto before = std::make_unique<Codeplug>(cp);
    for (const std::filesystem::path& path : {files.file("folder.CSV"), files.file("fifo.CSV"),
                                              std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path);
        ui.messages.clear();
        const std::vector<ListImportFile> list{{K::Channel, path}};
        EXPECT_FALSE(RunListImport(list, viewer, cp));
        EXPECT_TRUE(ui.Showed(path.string()));
        EXPECT_TRUE(ui.Showed("The file cannot be read."));

        ui.messages.clear();
        EXPECT_FALSE(RunListSetImport(path, viewer, cp));
        EXPECT_TRUE(ui.Showed("ImportFromFileListError"));
        EXPECT_EQ(cp, *before);
    }
    // A set whose index names a FIFO.
    files.write("set.LST", "1\r\n0,\"fifo.CSV\"\r\n");
    ui.messages.clear();
    EXPECT_FALSE(RunListSetImport(files.file("set.LST"), viewer, cp));
    EXPECT_TRUE(ui.Showed("The file cannot be read."));
    EXPECT_EQ(cp, *before);
}

class SetRoundTrip : public ImportRunTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(SetRoundTrip, ASetExportReadsBackIntoANewCodeplugOnEveryExportedField) {
    AllowSameName = GetParam();
    auto src = std::make_unique<Codeplug>();
    FillForRoundTrip(*src);
    TempDir first;
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(*src, first.file("all.LST")).ok());

    InitAllData();
    // Roaming channels are exported but never imported: the new codeplug has them from elsewhere.
    CurrentCodeplug.RoamingChannelList = src->RoamingChannelList;
    ASSERT_TRUE(RunListSetImport(first.file("all.LST"), viewer, CurrentCodeplug));
    EXPECT_TRUE(ui.Showed("Import Complete!"));

    TempDir second;
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(CurrentCodeplug, second.file("all.LST")).ok());
    for (const auto& entry : ListSetTable) {
        if (!HasListFile(entry.kind)) continue;
        SCOPED_TRACE(entry.fileName);
        EXPECT_EQ(second.read(entry.fileName), first.read(entry.fileName));
    }
    const auto& oneKey = CurrentCodeplug.RadioSet.OneKey;
    EXPECT_EQ(oneKey.OneKeyList[0].CallList, 4);
    EXPECT_EQ(oneKey.OneKeyList[3].CallList, 1000);
    EXPECT_EQ(CurrentCodeplug.ChannelList[5].ScanListSlot[0], 5);
    EXPECT_EQ(CurrentCodeplug.RoamingZoneList[7].RomaCH_Index[0], 7);
    EXPECT_EQ(CurrentCodeplug.ZoneList[0].Members.CH_Count, 15);
    EXPECT_EQ(CurrentCodeplug.ZoneList[0].Members.Chs[3], 4);
    EXPECT_EQ(CurrentCodeplug.ZoneList[1].Members.Chs[5], 21);
}

// The texts the export writes in a shipped language (the off tone, "None" for no call ID, the
// enumerations) are the ones the import reads back in it: no cell of the program's own set is refused.
TEST_P(SetRoundTrip, ASetExportedInEachShippedLanguageReadsBackInIt) {
    AllowSameName = GetParam();
    auto src = std::make_unique<Codeplug>();
    FillForRoundTrip(*src);
    SetProgramDirOverride(SourceDir() / "data");
    for (const int16_t language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        TempDir first;
        BuildListSetTable();
        ASSERT_TRUE(ExportListSet(*src, first.file("all.LST")).ok());

        auto imported = std::make_unique<Codeplug>();
        imported->RoamingChannelList = src->RoamingChannelList;
        ui.messages.clear();
        ASSERT_TRUE(RunListSetImport(first.file("all.LST"), viewer, *imported));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text.rfind("Import Complete!", 0), 0u) << ui.messages[0].text;

        TempDir second;
        ASSERT_TRUE(ExportListSet(*imported, second.file("all.LST")).ok());
        for (const auto& entry : ListSetTable) {
            if (!HasListFile(entry.kind)) continue;
            SCOPED_TRACE(entry.fileName);
            EXPECT_EQ(second.read(entry.fileName), first.read(entry.fileName));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSameNameValues, SetRoundTrip, ::testing::Values(int16_t{0}, int16_t{1}),
                         [](const auto& param) { return param.param > 0 ? "SameNameAllowed" : "SameNameRefused"; });

}  // namespace
