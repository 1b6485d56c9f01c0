#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_export/app_db_export.h"
#include "app_export/app_db_schema.h"
#include "app_export_fixture.h"
#include "support/sample_codeplug.h"
#include "support/write_failures.h"

namespace {

namespace fs = std::filesystem;

using AppDbExportTest = AppExportTest;

// Every table's rows, table by table, in insertion order.
std::vector<DbRow> Dump(const fs::path& file) {
    std::vector<DbRow> all;
    for (const auto& table : AppDbTables()) {
        all.push_back({std::string(table.name)});
        for (auto& row : Query(file, "SELECT * FROM " + std::string(table.name) + " ORDER BY rowid")) {
            all.push_back(std::move(row));
        }
    }
    return all;
}

TEST_F(AppDbExportTest, RowCountsOfAFullAndAnEmptyCodeplug) {
    auto full = std::make_unique<Codeplug>();
    FillCodeplug(*full);
    ASSERT_TRUE(ExportAppDatabase(*full, DbFile("full.db3")));
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile("empty.db3")));

    // Only the channels are filtered by their valid flag; every other list goes out whole.
    const struct {
        std::string_view table;
        int64_t full;
        int64_t empty;
    } cases[] = {
        {"ChannelData", 256, 0},
        {"ChannelData_ScanList", 2048, 0},
        {"ZoneData", 16, 16},
        {"ZoneData_Chs", 256, 256},
        {"ModeSetting", 1, 1},
        {"ModeSetting_PF", 10, 10},
        {"Opt_Freq_Time", 15, 15},
        {"APRS_Information", 1, 1},
        {"APRS_Information_DigiAprsSlot", 8, 8},
        {"APRS_Information_DigiUpChan", 8, 8},
        {"Scan", 16, 16},
        {"Scan_Zone_Index", 512, 512},
        {"Scan_CH_Index", 512, 512},
        {"DigiContactData", 1000, 1000},
        {"GCall", 250, 250},
        {"g_callList", 16000, 16000},
        {"Wander_Channel", 250, 250},
        {"RomaZone", 64, 64},
        {"RomaZone_RomaCH_Index", 4096, 4096},
        {"EMG_Code32", 255, 255},
        {"EMG_Code", 32, 32},
        {"QiuckCall", 4, 4},
        {"StatusInformation", 32, 32},
        {"OneKey", 18, 18},
        {"SelfCodeData", 250, 250},
        {"SMSData", 100, 100},
        {"CommunicationUnit", 128, 128},
        {"Tone2Data", 1, 1},
        {"Tone2Infomation", 24, 24},
        {"tone2_Decode", 16, 16},
        {"Tone5Data", 1, 1},
        {"Tone5Infomation2", 16, 16},
        {"Tone5Infomation", 102, 102},
        {"Tone5DefineToneSet", 16, 16},
        {"DTMFData", 1, 1},
        {"DTMFInfomation", 20, 20},
        {"Alert_Information", 1, 1},
        {"Alert_DigiContactData_Information", 1, 1},
        {"Alert_RB", 5, 5},
        {"Alert_Freq_Time", 70, 70},
        {"machine", 1, 1},
        {"android_metadata", 1, 1},
        {"RadioInformation", 0, 0},
        {"FMData", 0, 0},
    };
    ASSERT_EQ(std::size(cases), AppDbTables().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(CountRows(DbFile("full.db3"), c.table), c.full);
        EXPECT_EQ(CountRows(DbFile("empty.db3"), c.table), c.empty);
        // Keys number the rows 1, 2, 3 ... in the order they went in.
        const std::string key = c.table == "Tone5DefineToneSet" ? "id" : "fid";
        if (c.full > 0 && c.table != "machine" && c.table != "android_metadata") {
            const auto keys = Query(DbFile("full.db3"), "SELECT min(" + key + "), max(" + key + "), count(DISTINCT " +
                                                            key + ") FROM " + std::string(c.table));
            EXPECT_EQ(keys[0], (DbRow{int64_t{1}, c.full, c.full}));
        }
    }
    EXPECT_EQ(Query(DbFile("full.db3"), "PRAGMA integrity_check"), (std::vector<DbRow>{{std::string("ok")}}));
    // The sample's names include Chinese ones, which arrive as they are.
    EXPECT_EQ(Query(DbFile("full.db3"), "SELECT Name FROM ChannelData WHERE fid = 8"),
              (std::vector<DbRow>{{full->ChannelList[7].Name.text()}}));
    EXPECT_EQ(full->ChannelList[7].Name.text(), "频道7");
    EXPECT_EQ(Query(DbFile("full.db3"), "SELECT ZoneName FROM ZoneData WHERE fid = 3"),
              (std::vector<DbRow>{{std::string("区域 3")}}));
}

// Checks, when the success message shows, that the file is complete and in place.
class FileCheckingUiHost : public ScriptedUiHost {
  public:
    explicit FileCheckingUiHost(fs::path file) : file_(std::move(file)) {}
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
        if (text == kAppExportDoneText) rowsAtMessage = CountRows(file_, "DigiContactData");
        return ScriptedUiHost::ShowMessage(text, buttons, icon, title);
    }
    int64_t rowsAtMessage = -1;

  private:
    fs::path file_;
};

TEST_F(AppDbExportTest, ProgressThenTheSuccessMessageOnceTheFileIsComplete) {
    FileCheckingUiHost checking(DbFile());
    std::vector<int> progress;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile(), [&](int percent) { progress.push_back(percent); }));
    EXPECT_EQ(progress,
              (std::vector<int>{20, 21, 23, 24, 26, 29, 59, 61, 62, 63, 64, 65, 70, 72, 76, 78, 81, 86, 91, 96}));
    ASSERT_EQ(checking.messages.size(), 1u);
    EXPECT_EQ(checking.messages[0].text, "Export Data to App is Ok");
    EXPECT_EQ(checking.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(checking.rowsAtMessage, 1000);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AppDbExportTest, ReplacesAnEarlierFileAndGivesTheSameRowsEachTime) {
    FillCodeplug(*cp);
    files.write("app.db3", "an earlier file that is not a database");
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));
    const auto first = Dump(DbFile());
    const std::string firstBytes = files.read("app.db3");
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));
    EXPECT_EQ(Dump(DbFile()), first);  // never appended to the earlier database
    EXPECT_EQ(files.read("app.db3"), firstBytes);
    EXPECT_EQ(FolderEntries(files.path()), (std::vector<std::string>{"app.db3"}));
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(AppDbExportTest, FailureIsReportedAndLeavesTheFolderAsItWas) {
    const std::string failureText = GetLanguageText(99126);
    ASSERT_FALSE(failureText.empty());
    files.write("old.db3", "the earlier export");
    files.write("taken.db3/inside", "a folder where the file should go");
    // 0444: without any write bit the file is read-only even to a superuser running the tests.
    files.write("locked.db3", "an export marked read-only");
    fs::permissions(files.file("locked.db3"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const struct {
        std::string_view name;
        fs::path target;
        bool failInProgress;
        std::string_view reason;
    } cases[] = {
        {"missing folder", files.file("missing/app.db3"), false, "No such file or directory"},
        {"folder in the way", files.file("taken.db3"), false, "Permission denied"},
        {"failure while the rows go in", files.file("old.db3"), true, "stopped at 59"},
        {"read-only file", files.file("locked.db3"), false, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        const auto failAt59 = [&](int percent) {
            if (c.failInProgress && percent == 59) throw std::runtime_error("stopped at 59");
        };
        EXPECT_FALSE(ExportAppDatabase(*cp, c.target, failAt59));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(failureText), std::string::npos);
        EXPECT_NE(ui.messages[0].text.find(c.target.string()), std::string::npos) << ui.messages[0].text;
        EXPECT_NE(ui.messages[0].text.find(c.reason), std::string::npos) << ui.messages[0].text;
        EXPECT_FALSE(ui.Showed(kAppExportDoneText));
        EXPECT_EQ(FolderEntries(files.path()), (std::vector<std::string>{"locked.db3", "old.db3", "taken.db3"}));
        EXPECT_EQ(files.read("old.db3"), "the earlier export");
        EXPECT_EQ(files.read("locked.db3"), "an export marked read-only");
        EXPECT_EQ(files.read("taken.db3/inside"), "a folder where the file should go");
    }
}

// Lowers the largest file this process may write while it lives, so that a longer write fails.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(AppDbExportTest, AWriteThatFailsKeepsTheEarlierFile) {
    // Unlike a folder without write permission, a file size limit holds for the superuser too.
    files.write("app.db3", "the earlier export");
    bool exported = true;
    {
        FileSizeLimit limit(16 * 1024);
        exported = ExportAppDatabase(*cp, DbFile());
    }
    EXPECT_FALSE(exported);
    EXPECT_EQ(files.read("app.db3"), "the earlier export");
    EXPECT_EQ(FolderEntries(files.path()), (std::vector<std::string>{"app.db3"}));  // no temporary file left
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetLanguageText(99126) + "\n" + DbFile().string() + "\n" + std::strerror(EFBIG));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(ui.Showed(kAppExportDoneText));

    // Once the file fits, the same export goes through.
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));
    EXPECT_EQ(CountRows(DbFile(), "g_callList"), 16000);
}

// The installed locale whose decimal separator is a comma, if there is one.
std::string CommaDecimalLocale() {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string found;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8",
                             "es_ES.UTF-8", "it_IT.UTF-8", "pt_BR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            found = name;
            break;
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    return found;
}

TEST_F(AppDbExportTest, DoublesAreStoredAsNumbersUnderACommaDecimalLocale) {
    const std::string commaLocale = CommaDecimalLocale();
    if (commaLocale.empty()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    auto& channel = cp->ChannelList[0];
    channel.Valid = 1;
    channel.RX_Fre = 438.5;
    channel.Offset_Fre = 146.5 + 0.02;
    cp->RadioSet.Tone2.EncodeList[1].SecondTone = 1500.5;
    cp->PrefabSmsList[0].Size = 2.25;

    // Both the C locale, as the window toolkit sets it from the environment, and the C++ one.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedCpp = std::locale::global(std::locale(commaLocale));
    std::setlocale(LC_ALL, commaLocale.c_str());
    const bool exported = ExportAppDatabase(*cp, DbFile());
    std::setlocale(LC_ALL, savedC.c_str());
    std::locale::global(savedCpp);
    ASSERT_TRUE(exported);

    EXPECT_EQ(Query(DbFile(), "SELECT RX_Fre, typeof(RX_Fre), Offset_Fre, typeof(Offset_Fre) FROM ChannelData"),
              (std::vector<DbRow>{{438.5, std::string("real"), 146.52, std::string("real")}}));
    EXPECT_EQ(Query(DbFile(), "SELECT SecondTone, typeof(SecondTone) FROM Tone2Infomation WHERE fid = 1"),
              (std::vector<DbRow>{{1500.5, std::string("real")}}));
    EXPECT_EQ(Query(DbFile(), "SELECT Size, typeof(Size) FROM SMSData WHERE fid = 1"),
              (std::vector<DbRow>{{2.25, std::string("real")}}));
}

TEST_F(AppDbExportTest, AnExportThatCannotBeWrittenNamesTheFileAndWhy) {
    ExpectWriteFailuresNameTheFileAndWhy(
        [this](const std::filesystem::path& file) { EXPECT_FALSE(ExportAppDatabase(*cp, file)); });
}

}  // namespace
