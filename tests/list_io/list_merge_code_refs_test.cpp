// Code numbers into a code list that an import shortened: each number that names no code in use any
// longer is pointed at one that is, with exactly one note; a number that stays is not noted, and no
// other list changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "list_io/export/list_export.h"
#include "list_io/list_import_run.h"
#include "list_io/merge/list_merge.h"
#include "list_io_fixture.h"
#include "merge_records.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

// Four codes of each list in use; channel i names code i + 1 of each, the alarm 5-Tone code 4, the
// quick calls DTMF 4, 2-Tone 1, 5-Tone 4 and 5-Tone 2.
class CodeRefsTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        auto& set = cp.RadioSet;
        for (std::size_t n = 1; n <= 4; ++n) {
            auto& five = set.Tone5.Codes[n];
            five.Valid = 1;
            five.Tones = "1234" + std::to_string(n);
            five.ToneSet = 10;
            five.ToneLong = 70;
            auto& two = set.Tone2.EncodeList[n];
            two.Valid = 1;
            two.FirstTone = 1000.0 + static_cast<double>(n);
            two.SecondTone = 1500.0;
            set.DTMF.DTMFCodes[n - 1] = DtmfCode("12" + std::to_string(n), 3);
        }
        const char* names[] = {"A", "B", "C", "D"};
        for (std::size_t i = 0; i < 4; ++i) {
            ChannelData& channel = cp.ChannelList[i];
            channel = Channel(names[i], 430.0 + static_cast<double>(i));
            channel.DTMFCode = static_cast<int16_t>(i);
            channel.RPGRCODE_2T = static_cast<int16_t>(i);
            channel.RPGRCODE_5T = static_cast<int16_t>(i);
        }
        set.Alert.ToneType = 2;
        set.Alert.Tone_ID = 3;
        set.OneKey.QuickCalls[0] = {1, 4};
        set.OneKey.QuickCalls[1] = {2, 1};
        set.OneKey.QuickCalls[2] = {3, 4};
        set.OneKey.QuickCalls[3] = {3, 2};
    }

    // The kind's file of a copy of the codeplug that `edit` changed.
    ListImportFile FileOf(K kind, const std::function<void(Codeplug&)>& edit) {
        auto source = std::make_unique<Codeplug>(cp);
        if (edit) edit(*source);
        const auto path = files.file("list" + std::to_string(static_cast<int>(kind)) + ".csv");
        EXPECT_EQ(ExportListFile(*source, kind, path).status, ListFileStatus::Written);
        return {kind, path};
    }

    // The notes after the summary line.
    std::vector<std::string> Notes() const {
        std::vector<std::string> notes;
        if (ui.messages.empty()) return notes;
        std::istringstream lines(ui.messages.back().text);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) notes.push_back(line);
        return notes;
    }

    TempDir files;
    ScriptedUiHost ui;
};

// The codes after the second are gone from the code list.
void KeepTwoFiveToneCodes(Codeplug& cp) {
    for (std::size_t n = 3; n <= 4; ++n) cp.RadioSet.Tone5.Codes[n] = Tone5Infomation{};
}
void KeepTwoTwoToneCodes(Codeplug& cp) {
    for (std::size_t n = 3; n <= 4; ++n) cp.RadioSet.Tone2.EncodeList[n] = Tone2Infomation{};
}
void KeepTwoDtmfCodes(Codeplug& cp) {
    for (std::size_t n = 2; n < 4; ++n) cp.RadioSet.DTMF.DTMFCodes[n] = DTMFInfomation{};
}

TEST_F(CodeRefsTest, EachNumberAShortenedCodeListNoLongerHoldsIsRepointedWithOneNote) {
    const std::string kept = T(29110);   // the channels
    const std::string quick = T(29122);  // the quick calls
    const auto channel = [&](int number, const char* name, const std::string& what, int given) {
        return kept + " " + std::to_string(number) + " \"" + name + "\": the " + what + " code number " +
               std::to_string(given) + " names no code in use; " + what + " code 1 is used instead.";
    };
    struct Case {
        const char* what;
        std::vector<std::pair<K, std::function<void(Codeplug&)>>> files;
        std::function<void(Codeplug&)> expectedChange;  // the code numbers that change
        std::vector<std::string> notes;                 // "@<kind>" stands for the path of the kind's file
    };
    const Case cases[] = {
        {"5-Tone codes",
         {{K::FiveToneCode, KeepTwoFiveToneCodes}},
         [](Codeplug& c) {
             c.ChannelList[2].RPGRCODE_5T = 0;
             c.ChannelList[3].RPGRCODE_5T = 0;
             c.RadioSet.Alert.Tone_ID = 0;
             c.RadioSet.OneKey.QuickCalls[2].Call_ID = 0;
         },
         {channel(3, "C", "5-Tone", 3), channel(4, "D", "5-Tone", 4),
          "Alarm settings: the 5-Tone code number 4 names no code in use; 5-Tone code 1 is used instead.",
          quick + " 3: the 5-Tone code number 4 names no code in use; none is used."}},
        {"DTMF codes",
         {{K::DtmfCode, KeepTwoDtmfCodes}},
         [](Codeplug& c) {
             c.ChannelList[2].DTMFCode = 0;
             c.ChannelList[3].DTMFCode = 0;
             c.RadioSet.OneKey.QuickCalls[0].Call_ID = 0;
         },
         {channel(3, "C", "DTMF", 3), channel(4, "D", "DTMF", 4),
          quick + " 1: the DTMF code number 4 names no code in use; none is used."}},
        {"2-Tone codes",
         {{K::TwoToneCode, KeepTwoTwoToneCodes}},
         [](Codeplug& c) {
             c.ChannelList[2].RPGRCODE_2T = 0;
             c.ChannelList[3].RPGRCODE_2T = 0;
         },
         {channel(3, "C", "2-Tone", 3), channel(4, "D", "2-Tone", 4)}},
        {"quick calls",
         {{K::QuickCall, [](Codeplug& c) { c.RadioSet.OneKey.QuickCalls[1].Call_ID = 9; }}},
         [](Codeplug& c) { c.RadioSet.OneKey.QuickCalls[1].Call_ID = 0; },
         {"@12, line 3, column 3 (\"T30312\"): the 2-Tone code number 9 names no code in use; none is used."}},
        // The numbers the channel file gives are noted where it gives them, once.
        {"channels and 5-Tone codes",
         {{K::Channel, nullptr}, {K::FiveToneCode, KeepTwoFiveToneCodes}},
         [](Codeplug& c) {
             c.ChannelList[2].RPGRCODE_5T = 0;
             c.ChannelList[3].RPGRCODE_5T = 0;
             c.RadioSet.Alert.Tone_ID = 0;
             c.RadioSet.OneKey.QuickCalls[2].Call_ID = 0;
         },
         {"@0, line 4, column 17 (\"T20032\"): the 5-Tone code number 3 names no code in use; 5-Tone code 1 is "
          "used instead.",
          "@0, line 5, column 17 (\"T20032\"): the 5-Tone code number 4 names no code in use; 5-Tone code 1 is "
          "used instead.",
          "Alarm settings: the 5-Tone code number 4 names no code in use; 5-Tone code 1 is used instead.",
          quick + " 3: the 5-Tone code number 4 names no code in use; none is used."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        std::vector<ListImportFile> list;
        for (const auto& [kind, edit] : c.files) list.push_back(FileOf(kind, edit));
        auto imported = std::make_unique<Codeplug>(cp);
        ASSERT_TRUE(RunListImport(list, nullptr, *imported));

        auto expected = std::make_unique<Codeplug>(cp);
        c.expectedChange(*expected);
        for (std::size_t i = 0; i < 4; ++i) {
            const ChannelData& got = imported->ChannelList[i];
            const ChannelData& want = expected->ChannelList[i];
            EXPECT_EQ(got.DTMFCode, want.DTMFCode) << i;
            EXPECT_EQ(got.RPGRCODE_2T, want.RPGRCODE_2T) << i;
            EXPECT_EQ(got.RPGRCODE_5T, want.RPGRCODE_5T) << i;
        }
        // Every list but the imported ones as it was, the code numbers aside.
        auto staged = std::make_unique<StagedLists>();
        staged->cp = *imported;
        for (const auto& file : list) CopyStagedList(*staged, *expected, file.kind);
        EXPECT_EQ(ListDifferences(*imported, *expected), "");

        std::vector<std::string> notes = c.notes;
        for (auto& note : notes) {
            if (note[0] != '@') continue;
            const std::size_t end = note.find(',');
            const auto kind = static_cast<K>(std::stoi(note.substr(1, end - 1)));
            note = files.file("list" + std::to_string(static_cast<int>(kind)) + ".csv").string() + note.substr(end);
        }
        EXPECT_EQ(Notes(), notes);
    }
}

// No code in use at all: a 0-based number is left on the first, which names none, and the note says so.
TEST_F(CodeRefsTest, ANumberIntoAnEmptiedCodeListSaysNoneIsInUse) {
    const std::vector<ListImportFile> list{
        FileOf(K::DtmfCode, [](Codeplug& c) { c.RadioSet.DTMF.DTMFCodes.fill(DTMFInfomation{}); })};
    ASSERT_TRUE(RunListImport(list, nullptr, cp));
    EXPECT_EQ(cp.ChannelList[1].DTMFCode, 0);
    const std::vector<std::string> notes = Notes();
    ASSERT_EQ(notes.size(), 4u);  // channels 2 to 4 and the quick call
    EXPECT_EQ(notes[0], T(29110) + " 2 \"B\": the DTMF code number 2 names no code in use; none is in use, so "
                                   "number 1 is stored.");
}

}  // namespace
