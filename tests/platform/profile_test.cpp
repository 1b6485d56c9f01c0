#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/streaming_file_writer.h"
#include "support/lock_holder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct ReadCase {
    const char* name;
    std::string content;
    const char* section;
    const char* key;
    const char* expected;
};

TEST(ProfileRead, FindsValuesTheWayTheFormatDefines) {
    const ReadCase cases[] = {
        {"plain", "[Main]\nName=Radio\n", "Main", "Name", "Radio"},
        {"names ignore case", "[MAIN]\nNAME=Radio\n", "main", "name", "Radio"},
        {"names ignore blanks", "  [ Main ]  \n  Name  =  Radio  \n", " Main", "Name ", "Radio"},
        {"value keeps inner blanks", "[s]\nk=  a  b  \n", "s", "k", "a  b"},
        {"double quotes removed", "[s]\nk= \"  two  \" \n", "s", "k", "  two  "},
        {"single quotes removed", "[s]\nk='  x '\n", "s", "k", "  x "},
        {"mismatched quotes kept", "[s]\nk=\"abc'\n", "s", "k", "\"abc'"},
        {"lone quote kept", "[s]\nk=\"\n", "s", "k", "\""},
        {"empty value is not missing", "[s]\nk=\n", "s", "k", ""},
        {"value holding '='", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"';' inside a value is text", "[s]\nk=v ; note\n", "s", "k", "v ; note"},
        {"comment skipped", "[s]\n;k=commented\n  ; k=indented\nk=real\n", "s", "k", "real"},
        {"only a comment", "[s]\n;k=commented\n", "s", "k", "DEF"},
        {"missing section", "[s]\nk=v\n", "t", "k", "DEF"},
        {"missing key", "[s]\nk=v\n", "s", "j", "DEF"},
        {"key of the next section", "[a]\nx=1\n[b]\nk=2\n", "a", "k", "DEF"},
        {"key before any section", "k=0\n[s]\nj=1\n", "s", "k", "DEF"},
        {"first key wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        {"first section wins", "[s]\nk=1\n[s]\nk=2\n", "s", "k", "1"},
        {"repeated section is not searched", "[s]\nk=1\n[s]\nj=2\n", "s", "j", "DEF"},
        {"CR LF line ends", "[s]\r\nk=v\r\nj=w\r\n", "s", "k", "v"},
        {"byte order mark", "\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "v"},
        {"no final line end", "[s]\nk=v", "s", "k", "v"},
        {"header without ']'", "[s\nk=v\n", "s", "k", "v"},
        {"UTF-8 names and value", "[语言]\n名称=中文频道\n", "语言", "名称", "中文频道"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        dir.write("a.ini", c.content);
        EXPECT_EQ(ProfileReadString(dir.file("a.ini"), c.section, c.key, "DEF"), c.expected) << c.name;
        EXPECT_EQ(ProfileFile::Parse(c.content).Get(c.section, c.key).value_or("DEF"), c.expected) << c.name;
    }
}

// Thousands of keys in several sections, each looked up in another case: every one is found with the
// value of its first line, and a copy of the profile answers after the original is gone.
TEST(ProfileRead, FindsEveryKeyOfALargeFile) {
    const char* sections[] = {"OTHER", "Option", "msg", ""};
    std::string content = "k=before any section\n";
    for (const char* section : sections) {
        content += std::string("[") + section + "]\n";
        for (int key = 0; key < 3000; ++key) {
            content += "Key" + std::to_string(key) + "=" + section + std::to_string(key) + "\n";
        }
        content += "KEY7=later\n[" + std::string(section) + "]\nkey8=repeated section\n";
    }
    std::optional<ProfileFile> copy;
    {
        const ProfileFile profile = ProfileFile::Parse(content);
        copy = profile;
    }
    for (const char* section : sections) {
        std::string lower = section;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (int key = 0; key < 3000; ++key) {
            ASSERT_EQ(copy->Get(lower, "kEY" + std::to_string(key)).value_or("-"), section + std::to_string(key))
                << section << " " << key;
        }
        EXPECT_FALSE(copy->Get(section, "Key3000"));
    }
    EXPECT_FALSE(copy->Get("none", "Key1"));
}

TEST(ProfileRead, GivesTheDefaultWhenTheFileCannotBeRead) {
    TempDir dir;
    EXPECT_EQ(ProfileReadString(dir.file("missing.ini"), "s", "k", "DEF"), "DEF");
    EXPECT_EQ(ProfileReadString(dir.path(), "s", "k", "DEF"), "DEF");  // a folder
    EXPECT_EQ(ProfileReadString(dir.file("no/such/folder.ini"), "s", "k", ""), "");
}

TEST(ProfileFileCache, AnswersWhatTheFileHoldsNow) {
    TempDir dir;
    const auto file = dir.file("a.ini");
    const auto oldTime = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto write = [&](std::string_view content) {
        dir.write("a.ini", content);
        fs::last_write_time(file, oldTime);
    };
    // Reuses a parsed file as soon as it was read, so that each change below must be seen by its stamp.
    ProfileFileCache cache(std::chrono::nanoseconds::zero());
    auto value = [&](const fs::path& path) { return std::string(cache.Get(path).Get("s", "k").value_or("-")); };

    write("[s]\nk=one\n");
    EXPECT_EQ(value(file), "one");
    EXPECT_EQ(value(file), "one");

    write("[s]\nk=three\n");  // another size, the same modification time
    EXPECT_EQ(value(file), "three");

    write("[s]\nk=seven\n");  // the same size, another modification time
    fs::last_write_time(file, oldTime + std::chrono::seconds(1));
    EXPECT_EQ(value(file), "seven");

    dir.write("b.ini", "[s]\nk=eight\n");  // another file moved over it, the same size and time
    fs::last_write_time(dir.file("b.ini"), oldTime + std::chrono::seconds(1));
    fs::rename(dir.file("b.ini"), file);
    EXPECT_EQ(value(file), "eight");

    dir.write("c.ini", "[s]\nk=other\n");  // another path
    EXPECT_EQ(value(dir.file("c.ini")), "other");
    EXPECT_EQ(value(file), "eight");

    fs::remove(file);
    EXPECT_EQ(value(file), "-");
    EXPECT_EQ(value(dir.path()), "-");  // a folder
    write("[s]\nk=back\n");
    EXPECT_EQ(value(file), "back");
}

// What callers build from a profile is kept while the generation stays.
TEST(ProfileFileCache, TheGenerationChangesWhenTheFileIsParsedAgain) {
    TempDir dir;
    const auto file = dir.file("a.ini");
    ProfileFileCache cache(std::chrono::nanoseconds::zero());
    dir.write("a.ini", "[s]\nk=one\n");
    cache.Get(file);
    const auto first = cache.Generation();
    cache.Get(file);
    EXPECT_EQ(cache.Generation(), first);
    dir.write("a.ini", "[s]\nk=three\n");
    cache.Get(file);
    const auto changed = cache.Generation();
    EXPECT_NE(changed, first);
    fs::remove(file);
    cache.Get(file);
    EXPECT_NE(cache.Generation(), changed);
    const auto missing = cache.Generation();
    cache.Get(file);
    EXPECT_NE(cache.Generation(), missing);  // nothing is kept for a file that cannot be read
}

TEST(ProfileFileCache, RereadsAFileChangedWithinTheSameInstant) {
    TempDir dir;
    const auto file = dir.file("a.ini");
    ProfileFileCache cache;
    // Rewritten in place with the same size, as fast as possible: size and file times may all match.
    for (const char* text : {"aaa", "bbb", "ccc", "ddd"}) {
        dir.write("a.ini", std::string("[s]\nk=") + text + "\n");
        EXPECT_EQ(cache.Get(file).Get("s", "k").value_or("-"), text);
    }
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(ProfileWrite, ChangesOnlyTheKeyItWrites) {
    const WriteCase cases[] = {
        {"value replaced in place, the rest kept",
         "; settings\r\n[a]\r\nx=1\r\n  K = old  \r\ny=2\r\n\r\n[b]\r\nk=other\r\n", "A", "k", "new",
         "; settings\r\n[a]\r\nx=1\r\nK=new\r\ny=2\r\n\r\n[b]\r\nk=other\r\n"},
        {"missing key goes after the last key of its section", "[a]\nx=1\n; about b\n\n[b]\ny=2\n", "a", "z", "3",
         "[a]\nx=1\nz=3\n; about b\n\n[b]\ny=2\n"},
        {"missing key in the last section, no final line end", "[a]\nx=1", "a", "z", "3", "[a]\nx=1\nz=3\n"},
        {"missing key in an empty section", "[a]\n\n[b]\n", "a", "z", "3", "[a]\nz=3\n\n[b]\n"},
        {"missing section appended", "[a]\nx=1\n", "b", "y", "2", "[a]\nx=1\n\n[b]\ny=2\n"},
        {"missing section follows the file's line ends", "[a]\r\nx=1", "b", "y", "2",
         "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n"},
        {"missing section after a blank line", "[a]\nx=1\n\n", "b", "y", "2", "[a]\nx=1\n\n[b]\ny=2\n"},
        {"empty file", "", "s", "k", "v", "[s]\nk=v\n"},
        {"only the first of repeated sections", "[s]\nk=1\n[s]\nk=2\nj=3\n", "s", "j", "9",
         "[s]\nk=1\nj=9\n[s]\nk=2\nj=3\n"},
        {"commented key not touched", "[s]\n;k=old\n", "s", "k", "new", "[s]\nk=new\n;k=old\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "2", "\xEF\xBB\xBF[s]\nk=2\n"},
        {"blanks around the names dropped", "", " s ", " k ", " v", "[s]\nk= v\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        dir.write("a.ini", c.before);
        EXPECT_TRUE(ProfileWriteString(dir.file("a.ini"), c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(dir.read("a.ini"), c.after) << c.name;
    }
}

TEST(ProfileWrite, CreatesTheFileAndReadsBack) {
    TempDir dir;
    const auto file = dir.file("new.ini");
    ASSERT_TRUE(ProfileWriteString(file, "Channel", "Name", "中文频道"));
    ASSERT_TRUE(ProfileWriteString(file, "Channel", "Power", "High"));
    ASSERT_TRUE(ProfileWriteString(file, "Channel", "name", "\"  padded  \""));
    EXPECT_EQ(dir.read("new.ini"), "[Channel]\nName=\"  padded  \"\nPower=High\n");
    EXPECT_EQ(ProfileReadString(file, "channel", "NAME", ""), "  padded  ");
}

TEST(ProfileWrite, WritesThroughALink) {
    TempDir dir;
    dir.write("real.ini", "[s]\nk=1\n");
    fs::create_symlink("real.ini", dir.file("link.ini"));
    ASSERT_TRUE(ProfileWriteString(dir.file("link.ini"), "s", "k", "2"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(dir.read("real.ini"), "[s]\nk=2\n");
}

TEST(ProfileWrite, FailsWithoutChangingAnything) {
    TempDir dir;
    EXPECT_FALSE(ProfileWriteString(dir.file("no/such/folder.ini"), "s", "k", "v"));
    EXPECT_FALSE(fs::exists(dir.file("no")));
    EXPECT_FALSE(ProfileWriteString(dir.path(), "s", "k", "v"));  // a folder, not a file

    struct Unstorable {
        const char* section;
        const char* key;
        const char* value;
    };
    const Unstorable cases[] = {
        {"s", "k", "two\nlines"}, {"s", "k", "cr\r"}, {"s", "a=b", "v"}, {"s", "", "v"},     {"s", "  ", "v"},
        {"s", ";k", "v"},         {"s", "[k", "v"},   {"a]b", "k", "v"}, {"a\nb", "k", "v"},
    };
    const std::string before = "[s]\nk=1\n";
    dir.write("a.ini", before);
    for (const auto& c : cases) {
        EXPECT_FALSE(ProfileWriteString(dir.file("a.ini"), c.section, c.key, c.value))
            << "[" << c.section << "] " << c.key << "=" << c.value;
    }
    EXPECT_EQ(dir.read("a.ini"), before);
}

TEST(ProfileWrite, TwoProcessesWritingOneFileAtOnceLoseNoKey) {
    constexpr int kKeysEach = 200;
    TempDir dir;
    const auto file = dir.file("shared.ini");
    const auto writeKeys = [&file](const std::string& prefix) {
        int failed = 0;
        for (int i = 0; i < kKeysEach; ++i) {
            if (!ProfileWriteString(file, "s", prefix + std::to_string(i), std::to_string(i))) ++failed;
        }
        return failed;
    };
    SetFlushToDisk(false);  // the turns are the point, not the disk
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // both start writing together once the parent says so
        ::close(go[1]);
        char byte = 0;
        const bool started = ::read(go[0], &byte, 1) == 1;
        ::_exit(started && writeKeys("child") == 0 ? 0 : 1);
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ::close(go[1]);
    EXPECT_EQ(writeKeys("parent"), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    SetFlushToDisk(true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's writes all succeed";

    const auto profile = ProfileFile::Parse(dir.read("shared.ini"));
    int lost = 0;
    for (const std::string prefix : {"parent", "child"}) {
        for (int i = 0; i < kKeysEach; ++i) {
            if (profile.Get("s", prefix + std::to_string(i)) != std::to_string(i)) ++lost;
        }
    }
    EXPECT_EQ(lost, 0) << "of " << 2 * kKeysEach << " keys";
    EXPECT_TRUE(fs::exists(ProfileLockFile(file)));
    EXPECT_EQ(ProfileLockFile(file), dir.file(".shared.ini.lock"));
}

TEST(ProfileWrite, TellsWhyAWriteFailed) {
    TempDir dir;
    EXPECT_EQ(ProfileWriteString(dir.file("no/such/folder.ini"), "s", "k", "v").why, "No such file or directory");
    EXPECT_EQ(ProfileWriteString(dir.path(), "s", "k", "v").why,
              "the file is marked read-only or is not a regular file");
    EXPECT_EQ(ProfileWriteString(dir.file("a.ini"), "s", "k", "two\nlines").why,
              "the name or the value does not fit on one line of a settings file");
    dir.write("ro.ini", "[s]\nk=1\n");
    fs::permissions(dir.file("ro.ini"), fs::perms::owner_read);
    EXPECT_EQ(ProfileWriteString(dir.file("ro.ini"), "s", "k", "2").why,
              "the file is marked read-only or is not a regular file");
    EXPECT_EQ(dir.read("ro.ini"), "[s]\nk=1\n");
    EXPECT_TRUE(ProfileWriteString(dir.file("ok.ini"), "s", "k", "v").why.empty());
}

TEST(ProfileWrite, AMissingFileStartsFromTheGivenOne) {
    TempDir dir;
    dir.write("shipped.ini", "[language]\nSkin=1\nIsFirstRun=1\n");
    ASSERT_TRUE(ProfileWriteString(dir.file("user.ini"), "language", "IsFirstRun", "0", dir.file("shipped.ini")));
    EXPECT_EQ(dir.read("user.ini"), "[language]\nSkin=1\nIsFirstRun=0\n");
    // Once there, the file itself is changed; without a readable start a missing file starts empty.
    ASSERT_TRUE(ProfileWriteString(dir.file("user.ini"), "language", "Skin", "2", dir.file("shipped.ini")));
    EXPECT_EQ(dir.read("user.ini"), "[language]\nSkin=2\nIsFirstRun=0\n");
    ASSERT_TRUE(ProfileWriteString(dir.file("other.ini"), "s", "k", "v", dir.file("none.ini")));
    EXPECT_EQ(dir.read("other.ini"), "[s]\nk=v\n");
    EXPECT_EQ(dir.read("shipped.ini"), "[language]\nSkin=1\nIsFirstRun=1\n");
}

TEST(ProfileWrite, ALockHeldElsewhereEndsTheWaitAndLaterWritesFailAtOnceUntilOneGetsItsTurn) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kWait = std::chrono::milliseconds(300);
    const ScopedLockWait wait(kWait);
    for (const auto state : {LockHolder::State::Running, LockHolder::State::Stopped}) {
        SCOPED_TRACE(state == LockHolder::State::Running ? "a process holding the lock" : "a stopped process");
        TempDir dir;
        const auto file = dir.file("mysetup.ini");
        dir.write("mysetup.ini", "[language]\ncomPort=/dev/ttyS0\n");
        const auto timed = [&](std::string_view value) {
            const auto start = Clock::now();
            auto result = ProfileWriteString(file, "language", "comPort", value);
            return std::pair(std::move(result), Clock::now() - start);
        };

        auto holder = std::make_unique<LockHolder>(ProfileLockFile(file), state);
        ASSERT_TRUE(holder->holding());
        const auto [first, firstTime] = timed("/dev/ttyUSB0");
        EXPECT_FALSE(first.written);
        EXPECT_NE(first.why.find(ProfileLockFile(file).string()), std::string::npos) << first.why;
        EXPECT_GE(firstTime, kWait);
        // The wait has run out once: the next write does not wait again.
        const auto [second, secondTime] = timed("/dev/ttyUSB1");
        EXPECT_FALSE(second.written);
        EXPECT_EQ(second.why, first.why);
        EXPECT_LT(secondTime, kWait);
        EXPECT_EQ(dir.read("mysetup.ini"), "[language]\ncomPort=/dev/ttyS0\n");

        holder.reset();
        EXPECT_TRUE(timed("/dev/ttyUSB2").first.written);
        EXPECT_EQ(dir.read("mysetup.ini"), "[language]\ncomPort=/dev/ttyUSB2\n");
        // After a write that had its turn, a lock held again is waited for again, for the bound.
        holder = std::make_unique<LockHolder>(ProfileLockFile(file), state);
        const auto [third, thirdTime] = timed("/dev/ttyUSB3");
        EXPECT_FALSE(third.written);
        EXPECT_GE(thirdTime, kWait);
    }
}

TEST(ProfileFileSize, AFileLargerThanASettingsFileIsNeitherReadNorWritten) {
    TempDir dir;
    std::string large = "[language]\ncomPort=/dev/ttyS0\n";
    large += std::string(kMaxSettingsFileSize, ';');
    large += "\n";
    dir.write("large.ini", large);
    EXPECT_EQ(ProfileReadString(dir.file("large.ini"), "language", "comPort", "DEF"), "DEF");
    const auto result = ProfileWriteString(dir.file("large.ini"), "language", "comPort", "/dev/ttyUSB0");
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.tooLarge);
    EXPECT_EQ(dir.read("large.ini"), large);
    // A shipped start that large is not taken either: the new file starts empty.
    ASSERT_TRUE(ProfileWriteString(dir.file("user.ini"), "language", "IsFirstRun", "0", dir.file("large.ini")));
    EXPECT_EQ(dir.read("user.ini"), "[language]\nIsFirstRun=0\n");

    // Exactly the limit is still a settings file.
    std::string limit = "[s]\nk=v\n";
    limit += std::string(kMaxSettingsFileSize - limit.size(), ';');
    dir.write("limit.ini", limit);
    EXPECT_EQ(ProfileReadString(dir.file("limit.ini"), "s", "k", "DEF"), "v");
    EXPECT_TRUE(ProfileWriteString(dir.file("limit.ini"), "s", "k", "w").written);
}

}  // namespace
