#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

fs::perms Permissions(const fs::path& file) { return fs::status(file).permissions() & fs::perms::mask; }

TEST(ReadFileBytes, ReadsAtMostTheLimitAndTellsALongerFile) {
    // Longer than one read of the reader, so that the limit and the end fall inside a later read.
    std::string big(40000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
    struct Case {
        const char* name;
        std::string content;
        std::size_t limit;
        std::string bytes;
        bool truncated;
    };
    const Case cases[] = {
        {"no limit", "ab\0c\r\n"s, SIZE_MAX, "ab\0c\r\n"s, false},
        {"empty file", "", SIZE_MAX, "", false},
        {"empty file, limit zero", "", 0, "", false},
        {"limit zero", "abc", 0, "", true},
        {"shorter than the limit", "abc", 4, "abc", false},
        {"exactly the limit", "abcd", 4, "abcd", false},
        {"one byte past the limit", "abcde", 4, "abcd", true},
        {"big, no limit", big, SIZE_MAX, big, false},
        {"big, exactly the limit", big, big.size(), big, false},
        {"big, one byte short", big, big.size() - 1, big.substr(0, big.size() - 1), true},
        {"big, limit past the first read", big, 16385, big.substr(0, 16385), true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("a.bin", c.content);
        const auto result = ReadFileBytes(dir.file("a.bin"), c.limit);
        EXPECT_EQ(result.status, FileReadStatus::Ok);
        EXPECT_EQ(result.bytes, c.bytes);
        EXPECT_EQ(result.truncated, c.truncated);
    }
}

TEST(ReadFileBytes, GivesTheStatOfTheFileItRead) {
    TempDir dir;
    dir.write("a.bin", "12345");
    const auto result = ReadFileBytes(dir.file("a.bin"), 2);
    ASSERT_EQ(result.status, FileReadStatus::Ok);
    struct stat expected {};
    ASSERT_EQ(::stat(dir.file("a.bin").c_str(), &expected), 0);
    EXPECT_EQ(result.info.st_ino, expected.st_ino);
    EXPECT_EQ(result.info.st_dev, expected.st_dev);
    EXPECT_EQ(result.info.st_size, 5);
}

TEST(ReadFileBytes, TellsAMissingFileFromOneThatCannotBeRead) {
    TempDir dir;
    dir.write("file", "x");
    fs::create_symlink("nowhere", dir.file("dangling"));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    struct Case {
        const char* name;
        fs::path path;
        FileReadStatus status;
    };
    const Case cases[] = {
        {"missing", dir.file("missing"), FileReadStatus::Missing},
        {"missing folder", dir.file("no/such/file"), FileReadStatus::Missing},
        {"link to nothing", dir.file("dangling"), FileReadStatus::Missing},
        {"a folder", dir.path(), FileReadStatus::Failed},
        {"below a file", dir.file("file") / "x", FileReadStatus::Failed},
        // Neither waits for a writer nor reads without end: refused at once.
        {"a FIFO", dir.file("fifo"), FileReadStatus::Failed},
        {"an endless device", "/dev/zero", FileReadStatus::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ReadFileBytes(c.path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_FALSE(result.truncated);
    }
}

// What a test puts in the file's place between the reader's look at it and its open.
std::function<void(const fs::path&)> swapBeforeOpen;

class SwapBeforeOpen {
  public:
    explicit SwapBeforeOpen(std::function<void(const fs::path&)> swap) {
        swapBeforeOpen = std::move(swap);
        SetBeforeFileOpenHook([](const fs::path& file) { swapBeforeOpen(file); });
    }
    SwapBeforeOpen(const SwapBeforeOpen&) = delete;
    SwapBeforeOpen& operator=(const SwapBeforeOpen&) = delete;
    ~SwapBeforeOpen() {
        SetBeforeFileOpenHook(nullptr);
        swapBeforeOpen = nullptr;
    }
};

TEST(ReadFileBytes, ChecksWhatWasOpenedWhenItDoesNotReadAsTheFileItLookedAt) {
    // The reader trusts its look at the named file only while the opened one gives exactly the bytes
    // that look promised. Anything else put in its place meanwhile is either read as it is (a regular
    // file) or refused without waiting and without taking more than the named file's size from it.
    const std::string original = "0123456789";
    struct Case {
        const char* name;
        std::string fifoBytes;  // with a writer holding the FIFO open; empty: a plain file swap
        bool fifo;
        const char* linkTo;       // a symbolic link to this in the file's place; nullptr: none
        const char* replacement;  // a regular file of these bytes in its place; nullptr: none
        std::size_t limit;
        FileReadStatus status;
        std::string bytes;
        bool truncated;
    };
    const Case cases[] = {
        {"a longer file", "", false, nullptr, "0123456789abcdef", SIZE_MAX, FileReadStatus::Ok, "0123456789abcdef",
         false},
        {"a shorter file", "", false, nullptr, "0123", SIZE_MAX, FileReadStatus::Ok, "0123", false},
        {"a longer file past the limit", "", false, nullptr, "0123456789abcdef", 12, FileReadStatus::Ok,
         "0123456789ab", true},
        {"a FIFO without data", "", true, nullptr, nullptr, SIZE_MAX, FileReadStatus::Failed, "", false},
        {"a FIFO with fewer bytes", "01", true, nullptr, nullptr, SIZE_MAX, FileReadStatus::Failed, "", false},
        {"a FIFO with more bytes", std::string(100, 'f'), true, nullptr, nullptr, SIZE_MAX, FileReadStatus::Failed,
         "", false},
        {"an endless device", "", false, "/dev/zero", nullptr, SIZE_MAX, FileReadStatus::Failed, "", false},
        {"an empty device", "", false, "/dev/null", nullptr, SIZE_MAX, FileReadStatus::Failed, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("a.bin", original);
        int writer = -1;
        const SwapBeforeOpen swap([&](const fs::path& file) {
            const fs::path other = dir.file("other");
            if (c.fifo) {
                ASSERT_EQ(::mkfifo(other.c_str(), 0600), 0);
                writer = ::open(other.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);  // a writer that never ends
                ASSERT_GE(writer, 0);
                ASSERT_EQ(::write(writer, c.fifoBytes.data(), c.fifoBytes.size()),
                          static_cast<ssize_t>(c.fifoBytes.size()));
            } else if (c.linkTo != nullptr) {
                fs::create_symlink(c.linkTo, other);
            } else {
                dir.write("other", c.replacement);
            }
            fs::rename(other, file);
        });
        const uint64_t before = FileBytesRead();
        const auto result = ReadFileBytes(dir.file("a.bin"), c.limit);
        if (writer >= 0) ::close(writer);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.bytes, c.bytes);
        EXPECT_EQ(result.truncated, c.truncated);
        if (c.status == FileReadStatus::Ok) {
            struct stat expected {};
            ASSERT_EQ(::stat(dir.file("a.bin").c_str(), &expected), 0);
            EXPECT_EQ(result.info.st_ino, expected.st_ino) << "the stat of the file read";
            EXPECT_EQ(result.info.st_size, expected.st_size);
        } else {
            EXPECT_LE(FileBytesRead() - before, original.size() + 1);
        }
    }
}

TEST(ReadFileBytes, RefusesWhatIsNotARegularFileAlsoWhenItReadsAsTheFileItLookedAt) {
    // Something put in the file's place that happens to give as many bytes as the file held, or
    // as many as the limit asks for, is no file either.
    struct Case {
        const char* name;
        const char* original;
        bool fifo;              // a FIFO in the file's place
        std::string fifoBytes;  // what a writer holding the FIFO open has put in it
        bool writer;            // a writer holds the FIFO open
        const char* linkTo;     // else a symbolic link to this
        std::size_t limit;
    };
    const Case cases[] = {
        {"a FIFO with exactly the file's bytes", "0123456789", true, "abcdefghij", true, nullptr, SIZE_MAX},
        {"a FIFO with more bytes than the limit", "0123456789", true, std::string(100, 'f'), true, nullptr, 4},
        {"a FIFO without a writer for an empty file", "", true, "", false, nullptr, SIZE_MAX},
        {"an endless device read up to the limit", "0123456789", false, "", false, "/dev/zero", 4},
        {"an empty device for an empty file", "", false, "", false, "/dev/null", SIZE_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("a.bin", c.original);
        int writer = -1;
        const SwapBeforeOpen swap([&](const fs::path& file) {
            const fs::path other = dir.file("other");
            if (c.fifo) {
                ASSERT_EQ(::mkfifo(other.c_str(), 0600), 0);
                if (c.writer) {
                    writer = ::open(other.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                    ASSERT_GE(writer, 0);
                    ASSERT_EQ(::write(writer, c.fifoBytes.data(), c.fifoBytes.size()),
                              static_cast<ssize_t>(c.fifoBytes.size()));
                }
            } else {
                fs::create_symlink(c.linkTo, other);
            }
            fs::rename(other, file);
        });
        const uint64_t before = FileBytesRead();
        const auto result = ReadFileBytes(dir.file("a.bin"), c.limit);
        if (writer >= 0) ::close(writer);
        EXPECT_EQ(result.status, FileReadStatus::Failed);
        EXPECT_EQ(result.bytes, "");
        EXPECT_FALSE(result.truncated);
        EXPECT_LE(FileBytesRead() - before, std::string_view(c.original).size() + 1);
    }
}

TEST(ReadWholeFileBytes, RefusesAFileThatGrewPastTheLimitBeforeItWasOpened) {
    TempDir dir;
    dir.write("a.bin", "0123");
    const SwapBeforeOpen swap([&](const fs::path& file) {
        dir.write("other", std::string(1000, 'x'));
        fs::rename(dir.file("other"), file);
    });
    const uint64_t before = FileBytesRead();
    const auto result = ReadWholeFileBytes(dir.file("a.bin"), 10);
    EXPECT_EQ(result.status, FileReadStatus::Failed);
    EXPECT_TRUE(result.truncated);
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_LE(FileBytesRead() - before, 5u) << "no more than the first look promised, and one byte";
}

TEST(ReadWholeFileBytes, ReadsAFileUpToTheLimitAndRefusesALargerOneByItsSize) {
    TempDir dir;
    dir.write("a.bin", "abcd");
    const auto whole = ReadWholeFileBytes(dir.file("a.bin"), 4);
    EXPECT_EQ(whole.status, FileReadStatus::Ok);
    EXPECT_EQ(whole.bytes, "abcd");
    EXPECT_FALSE(whole.truncated);

    // Sparse files: no disk space, but reading one would take all the time and memory it claims.
    for (const uint64_t size : {uint64_t{5}, uint64_t{1} << 40}) {
        SCOPED_TRACE(size);
        dir.write("big.bin", "");
        ASSERT_EQ(::truncate(dir.file("big.bin").c_str(), static_cast<off_t>(size)), 0);
        const uint64_t before = FileBytesRead();
        const auto result = ReadWholeFileBytes(dir.file("big.bin"), 4);
        EXPECT_EQ(result.status, FileReadStatus::Failed);
        EXPECT_TRUE(result.truncated);
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_EQ(FileBytesRead(), before) << "not a byte read";
    }
}

// The read into room not zeroed first answers as the plain whole-file read, byte for byte.
TEST(ReadWholeFileUnfilled, GivesWhatReadWholeFileBytesGives) {
    TempDir dir;
    struct Case {
        const char* label;
        std::string content;  // the file's bytes; none for a missing file
        bool exists;
        std::size_t limit;
    };
    const Case cases[] = {
        {"empty", "", true, 4},
        {"shorter than the limit", "abc", true, 8},
        {"at the limit", "abcd", true, 4},
        {"past the limit", "abcde", true, 4},
        {"larger than a first read", std::string(100000, 'z') + "end", true, 200000},
        {"missing", "", false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(dir.file("a.bin"));
        if (c.exists) dir.write("a.bin", c.content);
        const auto plain = ReadWholeFileBytes(dir.file("a.bin"), c.limit);
        const auto unfilled = ReadWholeFileUnfilled(dir.file("a.bin"), c.limit);
        EXPECT_EQ(unfilled.status, plain.status);
        EXPECT_EQ(unfilled.truncated, plain.truncated);
        EXPECT_EQ(std::string(unfilled.bytes.begin(), unfilled.bytes.end()), plain.bytes);
        if (c.exists && c.content.size() <= c.limit) {
            EXPECT_EQ(plain.status, FileReadStatus::Ok);
            EXPECT_EQ(plain.bytes, c.content);
        }
    }
}

// A file replaced by a shorter, longer or empty one between the look at its size and its open: the
// room made for the size it had must not give a byte the new file does not hold (room not zeroed
// would give whatever it held before).
TEST(ReadWholeFileUnfilled, GivesOnlyTheBytesOfAFileThatChangedSizeBeforeItWasOpened) {
    struct Case {
        const char* label;
        std::string original;
        std::string replacement;
        FileReadStatus status;
    };
    const Case cases[] = {
        {"shorter", std::string(5000, 'o'), "0123", FileReadStatus::Ok},
        {"empty", std::string(5000, 'o'), "", FileReadStatus::Ok},
        {"longer", "0123", std::string(40000, 'n') + "end", FileReadStatus::Ok},
        {"longer past the limit", "0123", std::string(70000, 'n'), FileReadStatus::Failed},
    };
    constexpr std::size_t kLimit = 65536;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const SwapBeforeOpen swap([&](const fs::path& file) {
            dir.write("other", c.replacement);
            fs::rename(dir.file("other"), file);
        });
        dir.write("a.bin", c.original);
        const auto unfilled = ReadWholeFileUnfilled(dir.file("a.bin"), kLimit);
        dir.write("a.bin", c.original);
        const auto plain = ReadWholeFileBytes(dir.file("a.bin"), kLimit);
        EXPECT_EQ(unfilled.status, c.status);
        EXPECT_EQ(plain.status, c.status);
        const std::string expected = c.status == FileReadStatus::Ok ? c.replacement : "";
        EXPECT_EQ(std::string(unfilled.bytes.begin(), unfilled.bytes.end()), expected);
        EXPECT_EQ(plain.bytes, expected);
        EXPECT_EQ(unfilled.truncated, plain.truncated);
    }
}

TEST(WriteFileAtomically, CreatesOrReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.file("new.bin"), "a\0b\n"s));
    EXPECT_EQ(dir.read("new.bin"), "a\0b\n"s);

    dir.write("old.bin", "a longer old content");
    ASSERT_TRUE(WriteFileAtomically(dir.file("old.bin"), "short"));
    EXPECT_EQ(dir.read("old.bin"), "short");
    ASSERT_TRUE(WriteFileAtomically(dir.file("old.bin"), ""));
    EXPECT_EQ(dir.read("old.bin"), "");

    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"new.bin", "old.bin"}));
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheOldFile) {
    // Each differs from what a new file gets under the usual umask.
    for (const auto mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read | fs::perms::others_exec,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write}) {
        TempDir dir;
        dir.write("a.bin", "old");
        fs::permissions(dir.file("a.bin"), mode);
        ASSERT_TRUE(WriteFileAtomically(dir.file("a.bin"), "new"));
        EXPECT_EQ(Permissions(dir.file("a.bin")), mode);
        EXPECT_EQ(dir.read("a.bin"), "new");
        EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"a.bin"}));
    }
}

TEST(WriteFileAtomically, ReplacesTheFileALinkPointsTo) {
    TempDir dir;
    dir.write("data/real.bin", "old");
    fs::permissions(dir.file("data/real.bin"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("data/real.bin", dir.file("link.bin"));
    fs::create_symlink("link.bin", dir.file("link-to-link.bin"));

    ASSERT_TRUE(WriteFileAtomically(dir.file("link.bin"), "one"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.bin")));
    EXPECT_EQ(dir.read("data/real.bin"), "one");
    EXPECT_EQ(Permissions(dir.file("data/real.bin")), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(WriteFileAtomically(dir.file("link-to-link.bin"), "two"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link-to-link.bin")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.bin")));
    EXPECT_EQ(dir.read("data/real.bin"), "two");

    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"data", "link-to-link.bin", "link.bin"}));
    EXPECT_EQ(Entries(dir.file("data")), (std::vector<std::string>{"real.bin"}));
}

TEST(WriteFileAtomically, FailsWithoutLeavingAnythingBehind) {
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.file("no/such/file.bin"), "x"));
    EXPECT_FALSE(fs::exists(dir.file("no")));

    // A folder in the file's place is not replaced.
    dir.write("folder/inside.bin", "kept");
    EXPECT_FALSE(WriteFileAtomically(dir.file("folder"), "x"));
    EXPECT_EQ(dir.read("folder/inside.bin"), "kept");

    dir.write("file", "kept");
    EXPECT_FALSE(WriteFileAtomically(dir.file("file") / "below.bin", "x"));
    EXPECT_EQ(dir.read("file"), "kept");

    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"file", "folder"}));
    EXPECT_EQ(Entries(dir.file("folder")), (std::vector<std::string>{"inside.bin"}));
}

TEST(WriteFileAtomically, LeavesAReadOnlyFileOrAFifoAsItIs) {
    // A file without any write bit is read-only for the save even when the tests run as a superuser,
    // whom the system would let write it.
    TempDir dir;
    for (const auto mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                            fs::perms::owner_read, fs::perms::none}) {
        dir.write("a.bin", "old");
        fs::permissions(dir.file("a.bin"), mode);
        EXPECT_FALSE(WriteFileAtomically(dir.file("a.bin"), "new"));
        fs::permissions(dir.file("a.bin"), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(dir.read("a.bin"), "old");
        EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"a.bin"}));
    }
    // Through a link, the file it points to decides.
    fs::permissions(dir.file("a.bin"), fs::perms::owner_read);
    fs::create_symlink("a.bin", dir.file("link.bin"));
    EXPECT_FALSE(WriteFileAtomically(dir.file("link.bin"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.bin")));
    fs::permissions(dir.file("a.bin"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dir.read("a.bin"), "old");

    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(WriteFileAtomically(dir.file("fifo"), "new"));
    EXPECT_EQ(fs::status(dir.file("fifo")).type(), fs::file_type::fifo);
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"a.bin", "fifo", "link.bin"}));
}

// The id of a process that has ended: a child that exits at once, waited for.
pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(WriteFileAtomically, RemovesTheTemporaryFilesOfEndedSavesOfTheSameFile) {
    TempDir dir;
    dir.write("a.rdt", "old");
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getppid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".a.rdt." + ended + "-0.tmp", true},
        {".a.rdt." + ended + "-17.tmp", true},
        {".a.rdt." + running + "-0.tmp", false},       // a save that may still be running
        {".b.rdt." + ended + "-0.tmp", false},         // another file's
        {".a.rdt.x" + ended + "-0.tmp", false},        // not a name a save gives
        {".a.rdt." + ended + "-0.tmp.keep", false},
        {"a.rdt." + ended + "-0.tmp", false},
    };
    for (const auto& c : cases) dir.write(c.name, "left by a save");
    // The name of a folder stays too, with what it holds.
    dir.write(".a.rdt." + ended + "-1.tmp/inside", "kept");

    // A failed save touches nothing.
    fs::permissions(dir.file("a.rdt"), fs::perms::owner_read);
    EXPECT_FALSE(WriteFileAtomically(dir.file("a.rdt"), "new"));
    for (const auto& c : cases) EXPECT_TRUE(fs::exists(dir.file(c.name))) << c.name;
    fs::permissions(dir.file("a.rdt"), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(WriteFileAtomically(dir.file("a.rdt"), "new"));
    EXPECT_EQ(dir.read("a.rdt"), "new");
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.file(c.name)), !c.removed) << c.name;
    EXPECT_EQ(dir.read(".a.rdt." + ended + "-1.tmp/inside"), "kept");
}

// The sweep reads the folder a piece at a time: a folder far larger than one piece, with the stale
// temporary files spread among the others, loses every stale one, wherever its entry falls, and
// nothing else.
TEST(WriteFileAtomically, RemovesTheTemporaryFilesOfEndedSavesInAFolderReadInManyPieces) {
    TempDir dir;
    dir.write("a.rdt", "old");
    const std::string ended = std::to_string(EndedProcessId());
    // Long names: some 230 bytes of entry each, over half a megabyte in all.
    const std::string longName(200, 'n');
    constexpr int kOthers = 2400;
    for (int i = 0; i < kOthers; ++i) {
        if (i % 60 == 0) dir.write(".a.rdt." + ended + "-" + std::to_string(i) + ".tmp", "left by a save");
        dir.write(longName + std::to_string(i), "");
    }

    ASSERT_TRUE(WriteFileAtomically(dir.file("a.rdt"), "new"));
    EXPECT_EQ(dir.read("a.rdt"), "new");
    std::vector<std::string> left;
    std::size_t others = 0;
    for (const std::string& name : Entries(dir.path())) {
        if (name.starts_with(longName)) {
            ++others;
        } else if (name != "a.rdt") {
            left.push_back(name);
        }
    }
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_EQ(others, static_cast<std::size_t>(kOthers));
}

TEST(WriteFileAtomically, KeepsATemporaryFileThatASaveElsewhereStillHolds) {
    // Its process id says nothing when the save runs on another machine sharing the folder or in
    // another process id namespace: the lock a save holds on its temporary file tells instead.
    TempDir dir;
    dir.write("a.rdt", "old");
    const std::string name = ".a.rdt." + std::to_string(EndedProcessId()) + "-0.tmp";
    dir.write(name, "being written");
    {
        const int held = ::open(dir.file(name).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        ASSERT_TRUE(WriteFileAtomically(dir.file("a.rdt"), "new"));
        EXPECT_EQ(dir.read(name), "being written");
        ::close(held);
    }
    ASSERT_TRUE(WriteFileAtomically(dir.file("a.rdt"), "newer"));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"a.rdt"});
    EXPECT_EQ(dir.read("a.rdt"), "newer");
}

TEST(CreateFileIfMissing, CreatesAnEmptyFileAndKeepsAnExistingOne) {
    TempDir dir;
    ASSERT_TRUE(CreateFileIfMissing(dir.file("new.bin")));
    EXPECT_EQ(dir.read("new.bin"), "");

    dir.write("old.bin", "kept");
    ASSERT_TRUE(CreateFileIfMissing(dir.file("old.bin")));
    EXPECT_EQ(dir.read("old.bin"), "kept");

    EXPECT_FALSE(CreateFileIfMissing(dir.file("no/such/file.bin")));
    EXPECT_FALSE(CreateFileIfMissing(dir.path()));
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"new.bin", "old.bin"}));
}

}  // namespace
