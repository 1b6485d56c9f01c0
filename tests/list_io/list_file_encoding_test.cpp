// List files as spreadsheets save them: the encoding is recognised (code page 936, UTF-8 with and
// without its byte-order mark; UTF-16 refused), a header must hold the column its records stand on,
// and codes keep the alphabet the radio can send.
#include "list_io/reading/list_file_encoding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/reading/list_import.h"
#include "list_io/reading/list_set_import.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_texts.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "spreadsheet_saves.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

TEST(ListFileEncoding, TheBytesDecideTheEncoding) {
    const std::string station = "站一";  // its code page 936 bytes D5 BE D2 BB are valid UTF-8 too
    const std::string cp936 = Utf8ToCp936("\"1\",\"" + station + "\"\r\n");
    const struct {
        const char* what;
        std::string bytes;
        ListFileEncoding encoding;
        std::string text;
    } cases[] = {
        {"code page 936 that is also valid UTF-8", cp936, ListFileEncoding::Cp936, "\"1\",\"站一\"\r\n"},
        {"code page 936 with longer Chinese", Utf8ToCp936("频道一,站一"), ListFileEncoding::Cp936, "频道一,站一"},
        {"UTF-8 with a Chinese character", "\"1\",\"站一\"\r\n", ListFileEncoding::Utf8, "\"1\",\"站一\"\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF\"1\",\"A\"", ListFileEncoding::Utf8WithMark, "\"1\",\"A\""},
        {"a mark alone", "\xEF\xBB\xBF", ListFileEncoding::Utf8WithMark, ""},
        {"UTF-8 with a mark and only a Cyrillic letter", "\xEF\xBB\xBF\xD0\x96", ListFileEncoding::Utf8WithMark,
         "\xD0\x96"},
        {"code page 936 behind a mark", "\xEF\xBB\xBF" + Utf8ToCp936("频道"), ListFileEncoding::Cp936WithMark, "频道"},
        {"UTF-8 with Latin-1 letters and a Chinese character", "Café,站", ListFileEncoding::Utf8, "Café,站"},
        {"Latin-1 letters alone stay code page 936", "Caf\xC3\xA9", ListFileEncoding::Cp936,
         Cp936ToUtf8("Caf\xC3\xA9")},
        {"a Greek letter beside a Chinese one is not UTF-8", "\xCE\xB1站", ListFileEncoding::Cp936,
         Cp936ToUtf8("\xCE\xB1站")},
        {"an overlong form is not UTF-8", "\xE0\x80\xAF", ListFileEncoding::Cp936, Cp936ToUtf8("\xE0\x80\xAF")},
        {"a surrogate is not UTF-8", "\xED\xA0\x80", ListFileEncoding::Cp936, Cp936ToUtf8("\xED\xA0\x80")},
        {"a character cut off at the end", "站\xE4\xB8", ListFileEncoding::Cp936, Cp936ToUtf8("站\xE4\xB8")},
        {"a 4-byte character", "\xF0\x9F\x93\xBB", ListFileEncoding::Utf8, "\xF0\x9F\x93\xBB"},
        {"plain ASCII", "\"1\",\"A\"", ListFileEncoding::Cp936, "\"1\",\"A\""},
        {"nothing", "", ListFileEncoding::Cp936, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListFileText decoded = DecodeListFileBytes(c.bytes);
        EXPECT_TRUE(decoded.ok()) << decoded.problem;
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(decoded.text, c.text);
    }
    for (const auto& [bytes, reason] :
         {std::pair<std::string, int32_t>{"\xFF\xFE\"\0001\0", reason_key::kUtf16LittleEndianKey},
          {std::string("\xFE\xFF\0\"\0001", 6), reason_key::kUtf16BigEndianKey}}) {
        const ListFileText decoded = DecodeListFileBytes(bytes);
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.text.empty());
        EXPECT_EQ(decoded.problem, ReasonText(reason));
    }
}

class ListFileImport : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        FillListFixture(cp);
    }

    struct Staged {
        ListImportResult result;
        std::unique_ptr<StagedLists> lists = std::make_unique<StagedLists>();
    };

    Staged Import(K kind, const std::string& bytes) {
        Staged staged;
        folder.write("list.csv", bytes);
        ListImportSession session(*staged.lists, cp);
        ResetAllStagedLists(*staged.lists, cp);
        staged.result = ImportListFromFile(session, kind, folder.file("list.csv"));
        return staged;
    }

    std::string Exported(K kind) {
        EXPECT_EQ(ExportListFile(cp, kind, folder.file("export.csv")).status, ListFileStatus::Written);
        return folder.read("export.csv");
    }

    TempDir folder;
};

// What a file stages: the records and every reference it gave by name.
void ExpectSameStaging(const StagedLists& a, const StagedLists& b) {
    EXPECT_EQ(a.cp, b.cp);
    EXPECT_EQ(a.ListImported, b.ListImported);
    EXPECT_EQ(a.StagedChContactName, b.StagedChContactName);
    EXPECT_EQ(a.StagedChRadioIdName, b.StagedChRadioIdName);
    EXPECT_EQ(a.StagedChGroupName, b.StagedChGroupName);
    EXPECT_EQ(a.StagedChScanNames, b.StagedChScanNames);
    for (std::size_t z = 0; z < a.StagedZoneRefs.size(); ++z) {
        EXPECT_EQ(a.StagedZoneRefs[z].memberNames, b.StagedZoneRefs[z].memberNames);
        EXPECT_EQ(a.StagedScanRefs[z].memberNames, b.StagedScanRefs[z].memberNames);
        EXPECT_EQ(a.StagedScanRefs[z].singleNames, b.StagedScanRefs[z].singleNames);
    }
    for (std::size_t g = 0; g < a.StagedGroupMembers.size(); ++g) {
        EXPECT_EQ(a.StagedGroupMembers[g].names, b.StagedGroupMembers[g].names);
    }
    EXPECT_EQ(a.StagedOneKeyTargetName, b.StagedOneKeyTargetName);
    EXPECT_EQ(a.StagedRoamZoneMembers, b.StagedRoamZoneMembers);
}

TEST_F(ListFileImport, EveryKindReadsTheSameWithAByteOrderMarkAndInUtf8) {
    for (const K kind : ImportedKinds()) {
        SCOPED_TRACE(GetListKindName(kind));
        const std::string exported = Exported(kind);
        const Staged plain = Import(kind, exported);
        ASSERT_EQ(plain.result.status, ListImportStatus::Read) << plain.result.message;
        ASSERT_GT(plain.result.records, 0);
        for (const auto& variant :
             {WithUtf8Mark(exported), WithUtf8Mark(Cp936ToUtf8(exported)), Cp936ToUtf8(exported)}) {
            const Staged other = Import(kind, variant);
            ASSERT_EQ(other.result.status, ListImportStatus::Read) << other.result.message;
            EXPECT_EQ(other.result.records, plain.result.records);
            ExpectSameStaging(*other.lists, *plain.lists);
        }
    }
}

// A file read from disk stages exactly what its bytes handed over directly stage: the file's every
// byte, its last one and one without a line end after it included, and nothing past them.
TEST_F(ListFileImport, AFileStagesWhatItsBytesStage) {
    for (const K kind : ImportedKinds()) {
        SCOPED_TRACE(GetListKindName(kind));
        const std::string exported = Exported(kind);
        std::string unended = exported;
        while (!unended.empty() && (unended.back() == '\n' || unended.back() == '\r')) unended.pop_back();
        for (const std::string& bytes : {exported, unended}) {
            const Staged fromFile = Import(kind, bytes);
            ASSERT_EQ(fromFile.result.status, ListImportStatus::Read) << fromFile.result.message;
            Staged fromBytes;
            ListImportSession session(*fromBytes.lists, cp);
            ResetAllStagedLists(*fromBytes.lists, cp);
            fromBytes.result = ImportListBytes(session, kind, bytes, false, folder.file("list.csv").string());
            ASSERT_EQ(fromBytes.result.status, ListImportStatus::Read) << fromBytes.result.message;
            EXPECT_EQ(fromFile.result.records, fromBytes.result.records);
            EXPECT_EQ(fromFile.result.message, fromBytes.result.message);
            ExpectSameStaging(*fromFile.lists, *fromBytes.lists);
        }
    }
}

TEST_F(ListFileImport, AListSetIndexReadsTheSameWithAByteOrderMark) {
    const std::string index = Utf8ToCp936("2\r\n0,\"信道.CSV\"\r\n5,\"Contacts.CSV\"\r\n");
    const std::vector<ListSetEntry> expected{{K::Channel, "信道.CSV"}, {K::Contact, "Contacts.CSV"}};
    for (const auto& bytes : {index, WithUtf8Mark(index), WithUtf8Mark(Cp936ToUtf8(index)), Cp936ToUtf8(index)}) {
        folder.write("set.LST", bytes);
        const ListSetIndex read = ReadListSetIndex(folder.file("set.LST"));
        ASSERT_TRUE(read.ok()) << read.problem;
        EXPECT_EQ(read.entries, expected);
    }
    folder.write("set.LST", Utf16LittleEndianWithMark(Cp936ToUtf8(index)));
    const ListSetIndex refused = ReadListSetIndex(folder.file("set.LST"));
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.problem.find("UTF-16"), std::string::npos);
}

TEST_F(ListFileImport, AUtf16FileIsRefusedNamingItsEncoding) {
    const Staged staged = Import(K::Zone, Utf16LittleEndianWithMark(Cp936ToUtf8(Exported(K::Zone))));
    EXPECT_EQ(staged.result.status, ListImportStatus::Refused);
    EXPECT_NE(staged.result.message.find("ImportFromFileError---2--"), std::string::npos);
    EXPECT_NE(staged.result.message.find("UTF-16 little-endian"), std::string::npos) << staged.result.message;
    EXPECT_FALSE(staged.lists->ListImported[static_cast<std::size_t>(K::Zone)]);
}

TEST_F(ListFileImport, CodesTakeOnlyWhatTheRadioCanSend) {
    const std::string tone5Header = "\"T60053\",\"T60079\"\r\n";
    const std::string dtmfHeader = "\"T20030\",\"T1602\"\r\n";
    const struct {
        K kind;
        const char* code;
        const char* refusedAt;  // "" when the code passes
    } cases[] = {
        {K::FiveToneCode, "1.00E+234", "\".\""},
        {K::DtmfCode, "1.00E+234", "\".\""},
        {K::DtmfCode, "12*", "\"*\""},
        {K::FiveToneCode, "12 3", "\" \""},
        {K::FiveToneCode, "1２", "\"２\""},
        {K::FiveToneCode, "0123456789ABCDEF", ""},
        {K::DtmfCode, "0123456789ABCDEF", ""},
        {K::DtmfCode, "1e2f", ""},
        {K::DtmfCode, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string header = c.kind == K::DtmfCode ? dtmfHeader : tone5Header;
        const Staged staged = Import(c.kind, header + "\"3\",\"" + c.code + "\"\r\n");
        if (*c.refusedAt == '\0') {
            EXPECT_EQ(staged.result.status, ListImportStatus::Read) << staged.result.message;
            continue;
        }
        EXPECT_EQ(staged.result.status, ListImportStatus::Refused);
        const std::string& message = staged.result.message;
        EXPECT_NE(message.find(folder.file("list.csv").string()), std::string::npos) << message;
        EXPECT_NE(message.find("Line 2, column 2"), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("holds ") + c.refusedAt), std::string::npos) << message;
    }
}

// A cell of a text the radio keeps one byte per character, holding a character it cannot store, refuses
// the file naming the file, line, column and the characters; the file passes with the cell made storable.
TEST_F(ListFileImport, TextsTheRadioKeepsOneByteACharacterTakeOnlyWhatItCanStore) {
    const struct {
        K kind;
        std::string file;  // "@" stands for the cell
        const char* where;
    } cases[] = {
        {K::FiveToneCode, "\"T60053\",\"T60079\",\"T60305\"\r\n\"3\",\"123\",\"@\"\r\n", "Line 2, column 3"},
        {K::TwoToneCode, "\"T60053\",\"T60054\",\"T60304\"\r\n\"3\",\"300\",\"@\"\r\n", "Line 2, column 3"},
        {K::Aprs, "\"T29935\",\"T29911\"\r\n\"1\",\"@\"\r\n", "Line 2, column 2"},
        {K::Aprs, "\"T29935\",\"T29912\"\r\n\"1\",\"@\"\r\n", "Line 2, column 2"},
        {K::Aprs, "\"T29935\",\"T29914\",\"T29915\"\r\n\"1\",\"/\",\"@\"\r\n", "Line 2, column 3"},
        {K::Aprs, "\"T29935\",\"T29914\"\r\n\"1\",\"@\"\r\n", "Line 2, column 2"},
        {K::Aprs, "\"T29935\",\"T29913\"\r\n\"1\",\"@\"\r\n", "Line 2, column 2"},
        {K::Aprs, "\"T29935\",\"T29916\"\r\n\"1\",\"@\"\r\n", "Line 2, column 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto with = [&c](const std::string& cell) {
            std::string file = c.file;
            file.replace(file.find('@'), 1, cell);
            return file;
        };
        const Staged refused = Import(c.kind, with("中"));
        EXPECT_EQ(refused.result.status, ListImportStatus::Refused);
        const std::string& message = refused.result.message;
        EXPECT_NE(message.find(folder.file("list.csv").string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
        EXPECT_NE(message.find("holds \"中\", which the radio cannot store"), std::string::npos) << message;
        const Staged taken = Import(c.kind, with("A"));
        EXPECT_EQ(taken.result.status, ListImportStatus::Read) << taken.result.message;
    }
}

TEST(ListHeadings, AnEmptyCellMatchesNoHeadingEvenWhereTheLanguageLacksATextAndIsNoList) {
    const ScopedConfigDirs dirs;
    dirs.programDir().write("language/english.ini", "[OTHER]\n20001=Name\n");
    SetLanguage(1);
    const ListTextScope texts;
    const ListHeaderTables tables = ListHeaderTables::Build();
    for (const K kind : ImportedKinds()) {
        for (const bool wide : {false, true}) {
            EXPECT_EQ(tables.GetColumnCode(kind, "", wide), kUnknownColumn) << static_cast<int>(kind);
            EXPECT_EQ(tables.GetColumnCode(kind, "  ", wide), kUnknownColumn) << static_cast<int>(kind);
        }
    }
    EXPECT_EQ(tables.GetColumnCode(K::Channel, " Name ", false), 1);
}

}  // namespace
