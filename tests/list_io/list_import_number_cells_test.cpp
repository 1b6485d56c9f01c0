// A cell of a number column that holds something other than a number, or a number its field cannot
// hold, refuses the import with nothing changed and is named with its file, line, column and text:
// taken as "no number" it would drop a contact, zero a colour code or shift a member's frequency.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "csv_fields.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io_fixture.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

std::string QuotedLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string cell;
        for (const char c : cells[i]) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += (i > 0 ? ",\"" : "\"") + cell + "\"";
    }
    return line;
}

class NumberCells : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        AllowSameName = 1;  // the number and frequency columns that tell records of one name apart
        FillListFixture(cp);
        BuildListSetTable();
        ASSERT_TRUE(ExportListSet(cp, set.file("set.LST")).ok());
    }

    static std::string FileOf(K kind) {
        for (const auto& entry : ListSetTable) {
            if (entry.kind == kind) return entry.fileName;
        }
        return {};
    }

    // Puts `text` in the column headed `heading` of the file's first record line (line 2); the
    // column's number (1-based), 0 when the header has no such heading.
    std::size_t PutCell(K kind, const std::string& heading, const std::string& text) const {
        const std::string name = FileOf(kind);
        const std::string bytes = set.read(name);
        const std::size_t firstEnd = bytes.find("\r\n");
        const std::size_t secondEnd = bytes.find("\r\n", firstEnd + 2);
        if (firstEnd == std::string::npos || secondEnd == std::string::npos) return 0;
        const std::vector<std::string> header = CsvFields(bytes.substr(0, firstEnd));
        std::vector<std::string> record = CsvFields(bytes.substr(firstEnd + 2, secondEnd - firstEnd - 2));
        for (std::size_t i = 0; i < header.size() && i < record.size(); ++i) {
            if (header[i] != heading) continue;
            record[i] = text;
            set.write(name, bytes.substr(0, firstEnd + 2) + QuotedLine(record) + bytes.substr(secondEnd));
            return i + 1;
        }
        return 0;
    }

    // "Line 2, column 9 ("heading")".
    static std::string Place(std::size_t column, const std::string& heading) {
        return "Line 2, column " + std::to_string(column) + " (\"" + heading + "\")";
    }

    ScriptedUiHost ui;
    TempDir set;
};

struct BadCell {
    K kind;
    std::string heading;
    std::string text;
};

std::string Rx(int key) { return T(key) + " " + T(99014); }
std::string Tx(int key) { return T(key) + " " + T(99015); }
std::string Number(int key) { return T(key) + " " + T(20510); }

// Every number column of every list file, each with a text a spreadsheet can leave in it.
std::vector<BadCell> EveryNumberColumn() {
    const std::string longNumber(400, '9');
    return {
        {K::Channel, T(20010), "=A2+1"},           // receive frequency
        {K::Channel, T(10002), "12x"},             // transmit frequency
        {K::Channel, T(20030), "#VALUE!"},         // DTMF code number
        {K::Channel, T(20031), "0"},               // 2-Tone code number: from 1
        {K::Channel, T(20032), "257"},             // 5-Tone code number
        {K::Channel, T(20023), "=A2+1"},           // receive tone
        {K::Channel, T(20024), "D023X"},           // transmit tone: a DCS code ends in N or I
        {K::Channel, T(20034), "=A2+1"},           // colour code
        {K::Channel, T(20034), "40000"},           // beyond its 16 bits
        {K::Channel, T(20035), "3"},               // time slot: 1 or 2
        {K::Channel, T(20045), "#VALUE!"},         // emergency key
        {K::Channel, T(20002), "1e400"},           // user tone, beyond a double
        {K::Channel, Number(20025), "2 000 000"},  // contact's call ID
        {K::RadioId, T(10101), "#VALUE!"},
        {K::RadioId, T(10101), "2 000 000"},
        {K::RadioId, T(10101), "=A2+1"},
        {K::RadioId, T(10101), "12x"},
        {K::RadioId, T(10101), "1e400"},
        {K::RadioId, T(10101), longNumber},
        {K::Contact, "Radio ID", "#VALUE!"},
        {K::Contact, "Radio ID", "2 000 000"},
        {K::Contact, "Radio ID", "=A2+1"},
        {K::Contact, "Radio ID", "12x"},
        {K::Contact, "Radio ID", "1e400"},
        {K::Contact, "Radio ID", longNumber},
        {K::Contact, "Radio ID", "2147483648"},
        {K::Zone, Rx(20202), "438.5|x"},
        {K::Zone, Tx(20202), "=A2+1"},
        {K::ScanList, Rx(20303), "12x"},
        {K::ScanList, Tx(20303), "#VALUE!"},
        {K::ScanList, Rx(2404), "=A2+1"},  // priority channel 1
        {K::ScanList, Tx(2404), "x"},
        {K::ScanList, Rx(2405), "1e400"},  // priority channel 2
        {K::ScanList, Tx(2405), "12x"},
        {K::ScanList, T(2407), "=A2+1"},  // look-back time A
        {K::ScanList, T(2408), "25.6"},   // beyond 255 tenths
        {K::ScanList, T(2409), "x"},      // drop-out delay
        {K::ScanList, T(2410), "-1"},     // dwell time
        {K::GroupCall, Number(11503), "101|=A2+1"},
        {K::FiveToneCode, T(60080), "=A2+1"},  // tone period
        {K::TwoToneCode, T(60054), "#VALUE!"},
        {K::TwoToneCode, T(60055), "12x"},
        {K::QuickCall, T(30312), "=A2+1"},
        {K::QuickCall, T(30312), "40000"},
        {K::OneTouch, Number(30334), "#VALUE!"},
        {K::OneTouch, T(30336), "12x"},  // content
        {K::Aprs, T(29935), "=A2+1"},
        {K::GpsZone, T(22000), "256"},
        {K::GpsZone, T(22001), "x"},
        {K::GpsZone, T(22002), "2 000 000"},  // latitude
        {K::GpsZone, T(22010), "12x"},
    };
}

TEST_F(NumberCells, EveryNumberColumnRefusesABadCellNamingItAndChangesNothing) {
    const auto before = std::make_unique<Codeplug>(cp);
    for (const BadCell& bad : EveryNumberColumn()) {
        SCOPED_TRACE(std::to_string(static_cast<int>(bad.kind)) + " " + bad.heading + " " + bad.text);
        const std::string name = FileOf(bad.kind);
        const std::string original = set.read(name);
        const std::size_t column = PutCell(bad.kind, bad.heading, bad.text);
        ASSERT_NE(column, 0u) << "no such heading in\n" << original.substr(0, original.find('\r'));
        ui.messages.clear();
        const std::vector<ListImportFile> file{{bad.kind, set.file(name)}};
        EXPECT_FALSE(RunListImport(file, {}, cp));
        EXPECT_EQ(cp, *before);
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::string& message = ui.messages[0].text;
        EXPECT_EQ(message.rfind("The import was refused; nothing was changed. 1 place needs mending:", 0), 0u)
            << message;
        EXPECT_NE(message.find(set.file(name).string() + "\n" + Place(column, bad.heading) + ": "), std::string::npos)
            << message;
        EXPECT_NE(message.find("\"" + bad.text + "\""), std::string::npos) << message;
        set.write(name, original);
    }
}

TEST_F(NumberCells, AnEmptyNumberCellKeepsItsFieldsRule) {
    // An empty radio ID is no radio ID, as before: the record is not present and nothing is refused.
    ASSERT_NE(PutCell(K::Contact, "Radio ID", ""), 0u);
    ASSERT_NE(PutCell(K::Channel, T(20034), ""), 0u);
    const std::vector<ListImportFile> files{{K::Contact, set.file(FileOf(K::Contact))},
                                            {K::Channel, set.file(FileOf(K::Channel))}};
    EXPECT_TRUE(RunListImport(files, {}, cp));
    EXPECT_EQ(cp.ContactList[0].Valid, 0);
    EXPECT_EQ(cp.ChannelList[0].CC, 0);
}

TEST_F(NumberCells, EveryBadCellOfASetIsNamedAndTheSetIsRefusedWhole) {
    const auto before = std::make_unique<Codeplug>(cp);
    const std::size_t id = PutCell(K::Contact, "Radio ID", "#VALUE!");
    const std::size_t colour = PutCell(K::Channel, T(20034), "=A2+1");
    const std::size_t latitude = PutCell(K::GpsZone, T(22002), "2 000 000");
    const std::size_t priority = PutCell(K::ScanList, Rx(2404), "=A2+1");
    ASSERT_TRUE(id != 0 && colour != 0 && latitude != 0 && priority != 0);
    EXPECT_FALSE(RunListSetImport(set.file("set.LST"), {}, cp));
    EXPECT_EQ(cp, *before);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& message = ui.messages[0].text;
    EXPECT_EQ(message.rfind("The import was refused; nothing was changed. 4 places need mending:", 0), 0u) << message;
    for (const auto& [kind, place, text] : {std::tuple{K::Contact, Place(id, "Radio ID"), "#VALUE!"},
                                            std::tuple{K::Channel, Place(colour, T(20034)), "=A2+1"},
                                            std::tuple{K::GpsZone, Place(latitude, T(22002)), "2 000 000"},
                                            std::tuple{K::ScanList, Place(priority, Rx(2404)), "=A2+1"}}) {
        const std::string named = set.file(FileOf(kind)).string() + "\n" + place + ": \"" + text + "\"";
        EXPECT_NE(message.find(named), std::string::npos) << named << "\nin\n" << message;
    }
}

}  // namespace
