// The streaming atomic writer: the file appears whole or not at all.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/streaming_file_writer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(StreamingFileWriterTest, PiecesOfAnySizeBecomeTheFileOnCommitOnly) {
    TempDir dir;
    dir.write("out.txt", "old contents that are longer than nothing");
    ::chmod(dir.file("out.txt").c_str(), 0640);
    std::string expected;
    {
        StreamingFileWriter writer(dir.file("out.txt"), 16);
        ASSERT_TRUE(writer.ok());
        // Smaller than the buffer, filling it exactly, larger than it, empty.
        for (const std::string& piece : {std::string("abc"), std::string(13, 'x'), std::string(40, 'y'), std::string(),
                                         std::string(16, 'z'), std::string("end")}) {
            ASSERT_TRUE(writer.Write(piece));
            expected += piece;
        }
        EXPECT_EQ(dir.read("out.txt"), "old contents that are longer than nothing") << "untouched until the commit";
        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(dir.read("out.txt"), expected);
    EXPECT_EQ(fs::status(dir.file("out.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST(StreamingFileWriterTest, AWriterDroppedOrFailingLeavesTheTargetAndNoTemporaryFile) {
    TempDir dir;
    dir.write("kept.txt", "kept");
    {
        StreamingFileWriter writer(dir.file("kept.txt"), 4);
        ASSERT_TRUE(writer.Write("a much longer replacement"));
        EXPECT_EQ(FolderEntries(dir.path()).size(), 2u) << "the temporary sibling";
    }
    EXPECT_EQ(dir.read("kept.txt"), "kept");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"kept.txt"});

    StreamingFileWriter nowhere(dir.file("no/folder/out.txt"));
    EXPECT_FALSE(nowhere.ok());
    EXPECT_FALSE(nowhere.Write("x"));
    EXPECT_FALSE(nowhere.Commit());
    EXPECT_FALSE(fs::exists(dir.file("no")));
}

TEST(StreamingFileWriterTest, ALinkKeepsPointingAtTheReplacedFile) {
    TempDir dir;
    dir.write("real.txt", "old");
    fs::create_symlink(dir.file("real.txt"), dir.file("link.txt"));
    StreamingFileWriter writer(dir.file("link.txt"));
    ASSERT_TRUE(writer.Write("new"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(dir.read("real.txt"), "new");
}

TEST(StreamingFileWriterTest, KeepsTheSameRulesAsTheWholeFileSave) {
    TempDir dir;
    dir.write("locked.txt", "locked");
    ::chmod(dir.file("locked.txt").c_str(), 0444);
    StreamingFileWriter locked(dir.file("locked.txt"));
    EXPECT_FALSE(locked.ok()) << "a read-only file is refused";
    EXPECT_FALSE(locked.Write("x"));
    EXPECT_FALSE(locked.Commit());
    EXPECT_EQ(dir.read("locked.txt"), "locked");

    // A temporary sibling left by a process that is gone goes with the next commit.
    dir.write(".out.txt.999999999-0.tmp", "left by a killed save");
    StreamingFileWriter writer(dir.file("out.txt"));
    ASSERT_TRUE(writer.Write("new"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"locked.txt", "out.txt"}));
}

bool Save(const fs::path& file, std::string_view bytes) {
    StreamingFileWriter writer(file);
    return writer.Write(bytes) && writer.Commit();
}

TEST(SaveBatchTest, SweepsEveryFolderOnceWhenTheBatchEnds) {
    TempDir one;
    TempDir two;
    // Left by saves killed mid-write (no process has that id).
    const std::vector<std::string> stale = {".a.txt.999999999-0.tmp", ".b.txt.999999999-4.tmp"};
    for (const auto& name : stale) one.write(name, "left");
    one.write(".other.txt.999999999-0.tmp", "another file's");
    two.write(".c.txt.999999999-1.tmp", "left");
    one.write("locked.txt", "old");
    ::chmod(one.file("locked.txt").c_str(), 0444);
    one.write(".locked.txt.999999999-0.tmp", "left");
    {
        const SaveBatch batch;
        {
            const SaveBatch inner;  // joins the outer batch
            ASSERT_TRUE(Save(one.file("a.txt"), "a"));
        }
        EXPECT_TRUE(fs::exists(one.file(stale[0]))) << "swept only when the outer batch ends";
        ASSERT_TRUE(Save(one.file("b.txt"), "b"));
        ASSERT_TRUE(Save(two.file("c.txt"), "c"));
        EXPECT_FALSE(Save(one.file("locked.txt"), "new"));
        EXPECT_EQ(one.read("b.txt"), "b") << "each file is in place at its commit";
        EXPECT_TRUE(fs::exists(one.file(stale[1])));
    }
    EXPECT_EQ(FolderEntries(one.path()),
              (std::vector<std::string>{".locked.txt.999999999-0.tmp", ".other.txt.999999999-0.tmp", "a.txt", "b.txt",
                                        "locked.txt"}));
    EXPECT_EQ(one.read("locked.txt"), "old");
    EXPECT_EQ(FolderEntries(two.path()), std::vector<std::string>{"c.txt"});

    // Without a batch the commit sweeps at once, as before.
    one.write(".a.txt.999999999-7.tmp", "left");
    ASSERT_TRUE(Save(one.file("a.txt"), "again"));
    EXPECT_FALSE(fs::exists(one.file(".a.txt.999999999-7.tmp")));
}

}  // namespace
