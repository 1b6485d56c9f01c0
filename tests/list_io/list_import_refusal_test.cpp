// A refused import names every bad place of every file at once, before anything is asked: a user who
// mends a spreadsheet needs one try, not one per cell, and is not asked about repeated names of files
// that are refused anyway.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "list_io/list_import_run.h"
#include "list_io/reading/list_import_problems.h"
#include "list_io_fixture.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

std::string Quoted(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i > 0 ? ",\"" : "\"") + cells[i] + "\"";
    return line + "\r\n";
}

class ImportRefusal : public ListIoTest {
  protected:
    ScriptedUiHost ui;
    TempDir files;
};

TEST_F(ImportRefusal, ThreeBadCellsInTwoFilesAreAllNamedBeforeAnyQuestion) {
    FillListFixture(cp);
    const auto before = std::make_unique<Codeplug>(cp);
    // Line 3 repeats line 2's name, which would ask the repeated-name question.
    files.write("channels.csv", Quoted({T(10000), T(20001), T(20010), T(20030), T(20031)}) +
                                    Quoted({"1", "Same", "433", "1", "1"}) + Quoted({"2", "Same", "434", "0", "1"}) +
                                    Quoted({"3", "Other", "435", "1", "300"}));
    files.write("five_tone.csv", Quoted({T(60053), T(60079)}) + Quoted({"1", std::string(45, '1')}));
    const std::vector<ListImportFile> list{{K::Channel, files.file("channels.csv")},
                                           {K::FiveToneCode, files.file("five_tone.csv")}};
    // No answer is queued: a question would fail the test.
    EXPECT_FALSE(RunListImport(list, {}, cp));
    EXPECT_EQ(cp, *before);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(text.rfind("The import was refused; nothing was changed. 3 places need mending:", 0), 0u) << text;
    for (const std::string& part :
         {"ImportFromFileErrorr---0--" + files.file("channels.csv").string() + "\nLine 3, column 4 (\"" + T(20030) +
              "\"): the DTMF code number \"0\" is not a whole number from 1 to 256.\nLine 4, column 5 (\"" + T(20031) +
              "\"): the 2-Tone code number \"300\"",
          "ImportFromFileErrorr---9--" + files.file("five_tone.csv").string() + "\nLine 2, column 2 (\"" + T(60079) +
              "\"): a 5-Tone code holds at most 40 digits"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
    }
}

TEST_F(ImportRefusal, TheFirstFiveHundredPlacesAreListedAndTheRestCounted) {
    std::string text = Quoted({T(10000), T(20001), T(20030), T(20031), T(20032)});
    for (int n = 1; n <= 256; ++n) text += Quoted({std::to_string(n), "C" + std::to_string(n), "0", "0", "0"});
    files.write("channels.csv", text);
    const std::vector<ListImportFile> list{{K::Channel, files.file("channels.csv")}};
    EXPECT_FALSE(RunListImport(list, {}, cp));
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& message = ui.messages[0].text;
    EXPECT_EQ(message.rfind("The import was refused; nothing was changed. 768 places need mending:", 0), 0u);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1 + 1 + 500);  // the file's heading, 500 places, the rest
    EXPECT_TRUE(message.ends_with("\n... and 268 more."));
    // Three places a line from line 2 on: the 500th is line 168's second.
    EXPECT_NE(message.find("Line 168, column 4"), std::string::npos);
    EXPECT_EQ(message.find("Line 168, column 5"), std::string::npos);
}

}  // namespace
