// A codeplug as a radio read or a ".rdt" file can leave it goes through a set export and an import into
// itself unchanged: 2-Tone entries of one tone, 40-digit 5-Tone and 16-digit DTMF codes, Chinese names,
// a transmit frequency outside the band. The one normalisation: a code number that names no code in
// use (up to 256, what a byte leaves) points at one that is, with a note.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

class EdgeRoundTrip : public ListIoTest, public ::testing::WithParamInterface<int16_t> {
  protected:
    ScriptedUiHost ui;
};

TEST_P(EdgeRoundTrip, EveryKindComesBackAsWrittenButForCodeNumbersThatNameNoCode) {
    AllowSameName = GetParam();
    auto work = std::make_unique<Codeplug>();
    FillForRoundTrip(*work);
    auto& set = work->RadioSet;
    // Entry and code 1, which every channel of the fixture names.
    set.Tone2.EncodeList[1] = Tone2Infomation{};
    set.Tone2.EncodeList[1].ID = 1;
    set.Tone2.EncodeList[1].Valid = 1;
    set.Tone2.EncodeList[1].FirstTone = 1000;  // a single tone: no second one
    set.Tone2.EncodeList[1].ToneShow = "Single";  // one byte a character: the radio stores no Chinese here
    auto& five = set.Tone5.Codes[1];
    five.ID = 1;
    five.Valid = 1;
    five.Tones = "0123456789ABCDEF01234567890123456789ABCD";
    five.ToneCount = 40;
    five.ToneLong = 70;
    set.DTMF.DTMFCodes[4] = DtmfCode("0123456789ABCDEF", 16);
    ChannelData& far = work->ChannelList[11];
    far.Dup = 1;
    far.Offset_Fre = 90.0;  // transmits above the band
    ChannelData& numbers = work->ChannelList[10];
    numbers.DTMFCode = 255;    // number 256: no such code
    numbers.RPGRCODE_2T = 2;   // entry 3: none
    numbers.RPGRCODE_5T = 0;   // code 1, the 40-digit one
    work->ContactList[0].Name = "张三";
    work->ZoneList[0].ZoneName = "区域一";

    TempDir first;
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(*work, first.file("all.LST")).ok());
    ASSERT_TRUE(RunListSetImport(first.file("all.LST"), {}, *work));
    ASSERT_FALSE(ui.messages.empty());
    const std::string& report = ui.messages.back().text;
    EXPECT_EQ(report.rfind("Import Complete! ", 0), 0u) << report;
    // The channel held it before and the cell reads as the export wrote it: nothing to tell.
    EXPECT_EQ(report.find("outside the band"), std::string::npos) << report;
    EXPECT_NE(report.find("the DTMF code number 256 names no code in use"), std::string::npos) << report;
    EXPECT_NE(report.find("the 2-Tone code number 3 names no code in use"), std::string::npos) << report;
    EXPECT_EQ(report.find("the 5-Tone code number"), std::string::npos) << report;
    EXPECT_NE(report.find(T(99220)), std::string::npos) << "a set's roaming channels are not read";

    TempDir second;
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(*work, second.file("all.LST")).ok());
    for (const auto& entry : ListSetTable) {
        if (!HasListFile(entry.kind)) continue;
        SCOPED_TRACE(entry.fileName);
        if (entry.kind != K::Channel) {
            EXPECT_EQ(second.read(entry.fileName), first.read(entry.fileName));
            continue;
        }
        // The channel file differs in the two code numbers of channel 11 alone.
        const std::string before = Cp936ToUtf8(first.read(entry.fileName));
        const std::string after = Cp936ToUtf8(second.read(entry.fileName));
        const std::vector<std::string> headings = CsvFields(before.substr(0, before.find("\r\n")));
        const auto lineOf = [](const std::string& text, const std::string& number) {
            const std::size_t start = text.find("\r\n\"" + number + "\",") + 2;
            return CsvFields(text.substr(start, text.find("\r\n", start) - start));
        };
        std::vector<std::string> expected = lineOf(before, "11");
        const std::vector<std::string> got = lineOf(after, "11");
        for (std::size_t i = 0; i < headings.size(); ++i) {
            if (headings[i] == T(20030) || headings[i] == T(20031)) {
                EXPECT_EQ(expected[i], headings[i] == T(20030) ? "256" : "3");
                expected[i] = got[i];
                const int16_t now = headings[i] == T(20030) ? work->ChannelList[10].DTMFCode
                                                            : work->ChannelList[10].RPGRCODE_2T;
                EXPECT_EQ(got[i], std::to_string(now + 1));
            }
        }
        EXPECT_EQ(got, expected);
        EXPECT_GT(work->RadioSet.DTMF.DTMFCodes[static_cast<std::size_t>(work->ChannelList[10].DTMFCode)].Length, 0);
        EXPECT_EQ(after.substr(0, after.find("\r\n\"11\",")), before.substr(0, before.find("\r\n\"11\",")));
        EXPECT_EQ(after.substr(after.find("\r\n\"12\",")), before.substr(before.find("\r\n\"12\",")));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSameNameValues, EdgeRoundTrip, ::testing::Values(int16_t{0}, int16_t{1}),
                         [](const auto& param) { return param.param > 0 ? "SameNameAllowed" : "SameNameRefused"; });

}  // namespace
