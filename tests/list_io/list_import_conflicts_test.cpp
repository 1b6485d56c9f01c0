#include "list_io/reading/list_import_conflicts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record_access.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/shared/list_texts.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"

namespace {

using K = PortListKind;

class ConflictTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        auto& s = staged->cp;
        s.ChannelList[0].Valid = 1;
        s.ChannelList[0].Name = "Alpha";
        s.ChannelList[1].Valid = 0;  // a name on a record that is not present does not count
        s.ChannelList[1].Name = "Ghost";
        s.RadioIdList[2] = RadioId(3, 100, "Me");
        s.ZoneList[0].Valid = 1;
        s.ZoneList[0].ZoneName = "Zone";
        s.ScanLists[4].valid = 1;
        s.ScanLists[4].name = "Scan";
        s.ContactList[7].Valid = 1;
        s.ContactList[7].Code = 200;
        s.ContactList[7].Name = std::string("Bob") + '\0';
    }

    std::unique_ptr<StagedLists> staged = std::make_unique<StagedLists>();
    ImportConflictState state;
    const ListTextScope texts;  // as during an import, which reads its texts in one scope
};

struct ConflictCase {
    K kind;
    int16_t code;
    int16_t allowSameName;
    const char* value;
    ImportConflict expected;
};

TEST_F(ConflictTest, FieldsClashOnlyWithValidStagedRecordsOfTheirColumn) {
    const ConflictCase cases[] = {
        {K::Channel, 1, 0, "Alpha", ImportConflict::SameName},
        {K::Channel, 1, 0, " Alpha ", ImportConflict::SameName},
        {K::Channel, 1, 1, "Alpha", ImportConflict::None},  // names may repeat
        {K::Channel, 1, 0, "ALPHA", ImportConflict::None},  // letter case counts
        {K::Channel, 1, 0, "Ghost", ImportConflict::None},
        {K::Channel, 2, 0, "Alpha", ImportConflict::None},  // not the name column
        {K::RadioId, 1, 0, "100", ImportConflict::SameId},
        {K::RadioId, 1, 0, "99.6", ImportConflict::SameId},  // taken as the whole number
        {K::RadioId, 1, 0, "abc", ImportConflict::None},
        {K::RadioId, 1, 0, "0100", ImportConflict::SameId},
        {K::RadioId, 1, 0, "+100", ImportConflict::SameId},
        {K::RadioId, 1, 0, "-100", ImportConflict::None},
        {K::RadioId, 1, 0, "1e2", ImportConflict::SameId},
        {K::RadioId, 1, 0, "000000100", ImportConflict::SameId},
        {K::RadioId, 1, 0, "0000000100", ImportConflict::SameId},  // past the digits read at once
        {K::RadioId, 1, 0, "4294967396", ImportConflict::None},   // 2^32 + 100: beyond the IDs, not 100
        {K::RadioId, 1, 0, "10 0", ImportConflict::None},
        {K::RadioId, 2, 1, "Me", ImportConflict::SameName},  // radio-ID names never repeat
        {K::Zone, 1, 1, "Zone", ImportConflict::SameName},
        {K::ScanList, 1, 0, "Scan", ImportConflict::SameName},
        {K::Contact, 1, 0, "200", ImportConflict::SameId},
        {K::Contact, 1, 0, "2x0", ImportConflict::None},
        {K::Contact, 3, 0, "Bob", ImportConflict::SameName},
        {K::Contact, 3, 1, "Bob", ImportConflict::None},
        {K::GroupCall, 1, 0, "Alpha", ImportConflict::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " kind " + std::to_string(static_cast<int>(c.kind)));
        ImportConflictState fresh;
        EXPECT_EQ(CheckImportConflict(*staged, c.allowSameName, c.kind, 9, c.code, c.value, fresh), c.expected);
        EXPECT_EQ(fresh.ConflictLog.size(), c.expected == ImportConflict::None ? 0u : 1u);
    }
}

// As an import goes: each record is checked, then stored; the next check sees it, a clash names the
// first record that holds the value, and a reset of the list (its next file) forgets what was staged.
TEST_F(ConflictTest, EachStoredRecordCountsForTheChecksAfterIt) {
    auto& contacts = staged->cp.ContactList;
    const auto store = [&](int32_t number, int32_t code, const char* name) {
        auto& record = contacts[static_cast<std::size_t>(number - 1)];
        record.Valid = 1;
        record.Code = code;
        record.Name = name;
    };
    const auto check = [&](int32_t number, int16_t column, const char* value) {
        const auto before = state.ConflictLog.size();
        const auto conflict = CheckImportConflict(*staged, 0, K::Contact, number, column, value, state);
        return std::pair{conflict, state.ConflictLog.size() > before ? state.ConflictLog.back() : std::string()};
    };
    EXPECT_EQ(check(20, 1, "300").first, ImportConflict::None);
    store(20, 300, "Carol");
    EXPECT_EQ(check(3, 1, "300").second, "T99007,T29115:300(T990123,T9901220)");
    store(3, 300, "Carol");
    EXPECT_EQ(check(30, 3, "Carol").second, "T99008,T29115:Carol(T9901230,T990123)");  // the first holder
    EXPECT_EQ(check(30, 1, "200").first, ImportConflict::SameId);                      // staged before the import
    store(30, 31, "Dave");

    // A record changed outside the import is seen as it is now.
    contacts[2].Valid = 0;
    EXPECT_EQ(check(31, 3, "Carol").second, "T99008,T29115:Carol(T9901231,T9901220)");
    contacts[19].Name = "Erin";
    EXPECT_EQ(check(31, 3, "Carol").first, ImportConflict::None);

    ResetStagedList(*staged, K::Contact, *std::make_unique<Codeplug>());
    EXPECT_EQ(check(1, 1, "31").first, ImportConflict::None);
    EXPECT_EQ(check(1, 3, "Erin").first, ImportConflict::None);
}

// The merge takes the contacts' names from the checks: they must be every staged contact's, by record,
// the one checked last included, and none once the list has been reset since.
TEST_F(ConflictTest, LearnedContactNamesAreTheStagedContactsByRecord) {
    auto& contacts = staged->cp.ContactList;
    EXPECT_EQ(LearnedContactNames(*staged, state), nullptr);  // no contact checked yet
    CheckImportConflict(*staged, 1, K::Contact, 2, 1, "10", state);
    ImportConflictState channelsOnly;
    CheckImportConflict(*staged, 0, K::Channel, 3, 1, "Beta", channelsOnly);
    EXPECT_EQ(LearnedContactNames(*staged, channelsOnly), nullptr);

    // As an import stores them: checked (ID, then name), then stored; names repeat, one is not ASCII,
    // one fills its field, and the record stored last is never checked after.
    const struct {
        int32_t number;
        const char* name;
    } records[] = {{2, "Ann"}, {5, "Ann"}, {3, "频道"}, {12, "Sixteen chars ok"}, {40, "Zed"}};
    for (const auto& r : records) {
        CheckImportConflict(*staged, 0, K::Contact, r.number, 1, "1", state);
        CheckImportConflict(*staged, 0, K::Contact, r.number, 3, r.name, state);
        auto& record = contacts[static_cast<std::size_t>(r.number - 1)];
        record.Valid = 1;
        record.Name = r.name;
    }
    const StagedRecordNames* learned = LearnedContactNames(*staged, state);
    ASSERT_NE(learned, nullptr);
    for (std::size_t i = 0; i < std::max(contacts.StoredSize(), learned->bySlot.size()); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        const DigiContactData* record = FindPresentRecord(contacts, static_cast<long long>(i));
        const bool kept = i < learned->bySlot.size() && learned->bySlot[i].present;
        ASSERT_EQ(kept, record != nullptr);
        if (record == nullptr) continue;
        EXPECT_EQ(learned->bySlot[i].text, record->Name.text());
        EXPECT_EQ(learned->bySlot[i].hash, decltype(StagedKeyIndex::names)::HashOf(record->Name.text()));
    }
    EXPECT_EQ(learned->bySlot.at(39).text, "Zed");

    ResetStagedList(*staged, K::Contact, *std::make_unique<Codeplug>());
    EXPECT_EQ(LearnedContactNames(*staged, state), nullptr);
}

// A record is learned by the name it holds once stored, whatever text its check looked up: the store
// may have kept that text, cut it, or the field may end otherwise (at a NUL, in blanks).
TEST_F(ConflictTest, ARecordIsLearnedByTheNameItHoldsNotByTheTextItsCheckLookedUp) {
    using namespace std::string_literals;
    const struct {
        std::string cell;     // the name cell of the record's line
        std::u16string held;  // the record's name field once stored, padded with blanks
        // Later name cells, and whether they clash with it; a clash first, before a wrong lookup could
        // have the index learned afresh.
        std::vector<std::pair<std::string, bool>> probes;
    } cases[] = {
        {"Ann", u"Ann", {{"Ann", true}, {"An", false}, {"Anna", false}}},
        {"Ann", u"Ann\0"s, {{"Ann", true}}},
        {"Ann", u"Ann\0Bob"s, {{"Ann", true}, {"AnnBob", false}}},
        {"Ann", u"Anna", {{"Anna", true}, {"Ann", false}}},
        {"Ann", u"An", {{"An", true}, {"Ann", false}}},
        {"Ann", u" Ann", {{"Ann", false}}},
        {"Anna", u"Anne", {{"Anne", true}, {"Anna", false}}},
        {"ABCDEFGH", u"ABCDEFGX", {{"ABCDEFGX", true}, {"ABCDEFGH", false}}},
        {"ABCDEFGH", u"ABCDEFGHI", {{"ABCDEFGHI", true}, {"ABCDEFGH", false}}},
        {"Ann", u"Ann \0"s, {{"Ann \0"s, true}, {"Ann", false}}},
        {"AB \0"s, u"AB", {{"AB", true}, {"AB \0"s, false}}},
        {"AB \0"s, u"AB \0"s, {{"AB \0"s, true}, {"AB", false}}},
        {"ABCDEFGHIJKLMNOP", u"ABCDEFGHIJKLMNOP", {{"ABCDEFGHIJKLMNOP", true}, {"ABCDEFGHIJKLMNO", false}}},
        {"ABCDEFGHIJKLMNO \0"s, u"ABCDEFGHIJKLMNO ", {{"ABCDEFGHIJKLMNO", true}, {"ABCDEFGHIJKLMNO \0"s, false}}},
        {"ABCDEFGHIJKLMNOPQ", u"ABCDEFGHIJKLMNOP", {{"ABCDEFGHIJKLMNOP", true}, {"ABCDEFGHIJKLMNOPQ", false}}},
        {"李四", u"李四", {{"李四", true}, {"李", false}}},
        {"李四", u"李五", {{"李五", true}, {"李四", false}}},
        {"A李", u"A李", {{"A李", true}, {"A", false}}},
        {"李四", u"李四五", {{"李四五", true}, {"李四", false}}},
        {"é", u"é", {{"é", true}, {"e", false}}},
        {"é", u"e", {{"e", true}, {"é", false}}},
        {"😀A", u"😀A", {{"😀A", true}, {"A", false}}},
        {"æ", u"\u00C3\u00A6", {{"\u00C3\u00A6", true}, {"æ", false}}},  // units that match the bytes one for one
        {"", u"", {{"", true}}},
    };
    for (const auto& [kind, code] : {std::pair{K::Channel, int16_t{1}}, std::pair{K::Contact, int16_t{3}}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(GetListKindName(kind) + " \"" + c.cell + "\"");
            auto fresh = std::make_unique<StagedLists>();
            ImportConflictState checks;
            ASSERT_EQ(CheckImportConflict(*fresh, 0, kind, 50, code, c.cell, checks), ImportConflict::None);
            if (kind == K::Channel) {
                fresh->cp.ChannelList[49].Valid = 1;
                fresh->cp.ChannelList[49].Name.assignUnits(c.held);
            } else {
                fresh->cp.ContactList[49].Valid = 1;
                fresh->cp.ContactList[49].Name.assignUnits(c.held);
            }
            int32_t number = 51;
            for (const auto& [probe, clashes] : c.probes) {
                EXPECT_EQ(CheckImportConflict(*fresh, 0, kind, number++, code, probe, checks),
                          clashes ? ImportConflict::SameName : ImportConflict::None)
                    << "\"" << probe << "\"";
            }
        }
    }
}

TEST_F(ConflictTest, LogLineNamesTheListTheValueAndBothRecords) {
    CheckImportConflict(*staged, 0, K::Contact, 12, 1, "200", state);
    ASSERT_EQ(state.ConflictLog.size(), 1u);
    EXPECT_EQ(state.ConflictLog[0], "T99007,T29115:200(T9901212,T990128)");

    ImportConflictState full;
    for (std::size_t i = 0; i < kConflictLogCapacity + 1; ++i) AddConflictLog(full, "line");
    EXPECT_EQ(full.ConflictLog.size(), kConflictLogCapacity);
}

// The shipped captions carry menu accelerators ("&Channels", "信道(&C)"); a log line shows none.
using ConflictLogLanguages = ListIoTest;

TEST_F(ConflictLogLanguages, LogLinesWithTheShippedLanguagesShowListNamesWithoutAccelerators) {
    SetProgramDirOverride(SourceDir() / "data");
    const struct {
        int16_t language;
        std::string_view channels;
        std::string_view contacts;
    } cases[] = {{1, "Channels", "Contacts"}, {2, "信道", "联系人"}, {3, "通道", "聯絡人"}};
    for (const auto& c : cases) {
        SetLanguage(c.language);
        const ListTextScope scope;
        for (const auto& [kind, name] : {std::pair{K::Channel, c.channels}, std::pair{K::Contact, c.contacts}}) {
            const std::string line = FormatConflictLogLine(ImportConflict::SameName, kind, 3, 1, "Alpha");
            EXPECT_EQ(line.find('&'), std::string::npos) << line;
            EXPECT_NE(line.find("," + std::string(name) + ":Alpha("), std::string::npos) << line;
        }
    }
    EXPECT_EQ(WithoutAccelerator("C&ont&acts"), "Contacts");
    EXPECT_EQ(WithoutAccelerator("(&C)"), "");
}

TEST_F(ConflictTest, RenamingNumbersTheNameAndFitsItsFieldInWholeCharacters) {
    auto& s = staged->cp;
    for (int n = 1; n <= 9; ++n) {
        s.ChannelList[static_cast<std::size_t>(10 + n)].Valid = 1;
        s.ChannelList[static_cast<std::size_t>(10 + n)].Name = "Taken" + std::to_string(n);
    }
    s.ChannelList[30].Valid = 1;
    s.ChannelList[30].Name = "Alpha1";
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Alpha", "Alpha2"},   // Alpha1 is taken
        {"Taken", "Taken10"},  // 1 to 9 are taken: a second digit
        {"Zone 5", "Zone 1"},  // a last digit is replaced
        {"ABCDEFGHIJKLMNOP", "BCDEFGHIJKLMNOP1"},
        {"一二三四五六七八", "二三四五六七八1"},  // two bytes a character: one whole character goes
        {"A一二三四五六七八", "二三四五六七八1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string renamed = MakeUniqueImportName(*staged, K::Channel, c.name);
        EXPECT_EQ(renamed, c.expected);
        EXPECT_LE(Cp936Length(renamed), 16u);
        EXPECT_TRUE(IsStagedNameFree(*staged, K::Channel, renamed));
    }
}

// One state checks the lines of several files: each line is looked at by its own header's columns,
// kind and same-name option, whatever the line before was read by.
TEST_F(ConflictTest, EachLineIsCheckedByItsOwnHeader) {
    const struct {
        const char* what;
        K kind;
        int16_t allowSameName;
        ColumnMap columns;
        std::vector<std::string> cells;
        bool found;
    } lines[] = {
        {"name in the second cell", K::Channel, 0, {0, 1}, {"5", "Alpha"}, true},
        {"name in the first cell", K::Channel, 0, {1, 0}, {"Alpha", "6"}, true},
        {"a channel's ID column is no key", K::Channel, 0, {0, 1, 2}, {"8", "Nope", "Me"}, false},
        {"a radio ID's name column", K::RadioId, 0, {0, 1, 2}, {"4", "101", "Me"}, true},
        {"contact names may repeat", K::Contact, 1, {0, 1, 3}, {"9", "555", "Bob"}, false},
        {"contact names may not repeat", K::Contact, 0, {0, 1, 3}, {"9", "555", "Bob"}, true},
        {"a line shorter than its header", K::Channel, 0, {0, 1}, {"5"}, false},
    };
    for (const auto& line : lines) {
        ListRecordCells fields;
        fields.Assign(line.cells);
        EXPECT_EQ(FindsImportConflict(*staged, line.allowSameName, line.kind, 20, line.columns, fields, state),
                  line.found)
            << line.what;
    }
}

TEST_F(ConflictTest, AnswersHoldForTheRestOfTheImport) {
    ScriptedUiHost ui;
    const ColumnMap columns{0, 1};
    std::vector<std::string> cellTexts{"2", "Alpha"};
    ListRecordCells fields;
    fields.Assign(cellTexts);

    // Continue, then rename: the field takes the new name; the next clash asks nothing.
    ui.QueueAnswer(MsgAnswer::Yes);
    ui.QueueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(ReactToImportConflicts(*staged, 0, K::Channel, 2, columns, fields, state));
    EXPECT_EQ(fields[1], "Alpha1");
    EXPECT_EQ(cellTexts[1], "Alpha");  // the line's text stays; the record reads the new name
    cellTexts = {"3", "Alpha"};
    fields.Assign(cellTexts);
    EXPECT_TRUE(ReactToImportConflicts(*staged, 0, K::Zone, 3, ColumnMap{0, -1}, fields, state));
    EXPECT_TRUE(ReactToImportConflicts(*staged, 0, K::Channel, 3, columns, fields, state));
    EXPECT_EQ(fields[1], "Alpha1");
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(state.ConflictLog.size(), 2u);

    // Continue, keep: the names pass unchanged.
    ImportConflictState keep;
    ui.QueueAnswer(MsgAnswer::Yes);
    ui.QueueAnswer(MsgAnswer::No);
    cellTexts = {"4", "Alpha"};
    fields.Assign(cellTexts);
    EXPECT_TRUE(ReactToImportConflicts(*staged, 0, K::Channel, 4, columns, fields, keep));
    EXPECT_EQ(fields[1], "Alpha");
    EXPECT_EQ(keep.NameConflictMode, NameConflictAnswer::Keep);

    // No to the first question stops; a repeated ID stops with a message.
    ImportConflictState stop;
    ui.QueueAnswer(MsgAnswer::No);
    EXPECT_FALSE(ReactToImportConflicts(*staged, 0, K::Channel, 5, columns, fields, stop));
    ImportConflictState id;
    const std::vector<std::string> idTexts{"1", "100", "New"};
    ListRecordCells idFields;
    idFields.Assign(idTexts);
    EXPECT_FALSE(ReactToImportConflicts(*staged, 0, K::RadioId, 1, ColumnMap{0, 1, 2}, idFields, id));
    EXPECT_TRUE(id.IdConflictShown);
    EXPECT_EQ(ui.messages.back().text, "T99007");
}

}  // namespace
