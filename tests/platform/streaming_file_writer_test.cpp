// The streaming atomic writer: the file appears whole or not at all.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The temporary file is made beside the file a link points to, wherever that lies, so the rename
// stays within one folder and the link's folder keeps nothing but the link.
TEST(StreamingFileWriterTest, ALinkToAnotherFolderReplacesTheFileThere) {
    TempDir dir;
    dir.write("real/file.txt", "old");
    fs::create_directories(dir.file("links"));
    fs::create_symlink(dir.file("real/file.txt"), dir.file("links/file.txt"));
    StreamingFileWriter writer(dir.file("links/file.txt"));
    ASSERT_TRUE(writer.Write("new"));
    EXPECT_EQ(FolderEntries(dir.file("links")).size(), 1u);
    EXPECT_EQ(FolderEntries(dir.file("real")).size(), 2u);  // the file and the temporary one
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(fs::is_symlink(dir.file("links/file.txt")));
    EXPECT_EQ(dir.read("real/file.txt"), "new");
    EXPECT_EQ(FolderEntries(dir.file("links")), std::vector<std::string>{"file.txt"});
    EXPECT_EQ(FolderEntries(dir.file("real")), std::vector<std::string>{"file.txt"});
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

TEST(StreamingFileWriterTest, ReplacesAFileWhenItsModeLetsTheUserWriteAndKeepsTheMode) {
    TempDir dir;
    // The owner's bits, others' bits without the owner's, and none at all.
    for (const mode_t mode : {0644, 0600, 0200, 0464, 0446, 0444, 0000}) {
        const fs::path file = dir.file("out.txt");
        dir.write("out.txt", "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        const bool mayWrite = (mode & 0222) != 0 && ::access(file.c_str(), W_OK) == 0;
        StreamingFileWriter writer(file);
        EXPECT_EQ(writer.ok(), mayWrite) << std::oct << mode;
        if (mayWrite) {
            EXPECT_TRUE(writer.Write("new") && writer.Commit()) << std::oct << mode;
        }
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        ::chmod(file.c_str(), 0600);
        EXPECT_EQ(dir.read("out.txt"), mayWrite ? "new" : "old") << std::oct << mode;
        fs::remove(file);
    }
}

bool Save(const fs::path& file, std::string_view bytes) {
    StreamingFileWriter writer(file);
    return writer.Write(bytes) && writer.Commit();
}

// Everything below the folder: "name=bytes" for a file, "name->target" for a link, "name/" for a folder.
std::vector<std::string> TreeOf(const fs::path& folder) {
    std::vector<std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink()) {
            tree.push_back(name + "->" + fs::read_symlink(entry.path()).string());
        } else if (entry.is_directory()) {
            tree.push_back(name + "/");
        } else {
            ::chmod(entry.path().c_str(), 0600);  // a read-only file is read all the same
            std::ifstream in(entry.path(), std::ios::binary);
            tree.push_back(name + "=" + std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

// Where a save lands for each way of naming the file, in a batch or not: the folder of the file is
// the one its name gives, unless the name is a link, whose target's folder takes the temporary file
// and the replacement; a read-only target is refused through a link too; a link to nothing is
// replaced by the file; a name without a folder is in the current one.
TEST(StreamingFileWriterTest, EachWayOfNamingTheFileSavesWhereTheOldSaveDid) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // name, bytes
        std::vector<std::pair<std::string, std::string>> links;  // name, target
        const char* readOnly;                                    // a file made read-only, or nullptr
        const char* saved;                                       // the name saved, from the folder
        bool bare;                                               // saved from within the folder, by that name
        bool ok;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"a file", {{"f.txt", "old"}}, {}, nullptr, "f.txt", false, true, {"f.txt=new"}},
        {"a new file in a folder", {{"sub/other", "x"}}, {}, nullptr, "sub/f.txt", false, true,
         {"sub/", "sub/f.txt=new", "sub/other=x"}},
        {"a file named without its folder", {{"f.txt", "old"}}, {}, nullptr, "f.txt", true, true, {"f.txt=new"}},
        {"a link beside its file", {{"real.txt", "old"}}, {{"link.txt", "real.txt"}}, nullptr, "link.txt", false, true,
         {"link.txt->real.txt", "real.txt=new"}},
        {"a link named without its folder", {{"real.txt", "old"}}, {{"link.txt", "real.txt"}}, nullptr, "link.txt",
         true, true, {"link.txt->real.txt", "real.txt=new"}},
        {"a link into another folder", {{"real/f.txt", "old"}}, {{"links/f.txt", "../real/f.txt"}}, nullptr,
         "links/f.txt", false, true, {"links/", "links/f.txt->../real/f.txt", "real/", "real/f.txt=new"}},
        {"a link to a link", {{"real/f.txt", "old"}}, {{"a.txt", "b.txt"}, {"b.txt", "real/f.txt"}}, nullptr, "a.txt",
         false, true, {"a.txt->b.txt", "b.txt->real/f.txt", "real/", "real/f.txt=new"}},
        {"a link to a read-only file", {{"real/f.txt", "old"}}, {{"f.txt", "real/f.txt"}}, "real/f.txt", "f.txt",
         false, false, {"f.txt->real/f.txt", "real/", "real/f.txt=old"}},
        {"a link to nothing", {}, {{"f.txt", "nowhere/f.txt"}}, nullptr, "f.txt", false, true, {"f.txt=new"}},
    };
    const fs::path start = fs::current_path();
    for (const Case& c : cases) {
        for (const bool batched : {false, true}) {
            TempDir dir;
            for (const auto& [name, bytes] : c.files) dir.write(name, bytes);
            for (const auto& [name, target] : c.links) {
                fs::create_directories(dir.file(name).parent_path());
                fs::create_symlink(target, dir.file(name));
            }
            if (c.readOnly != nullptr) ::chmod(dir.file(c.readOnly).c_str(), 0444);
            if (c.bare) fs::current_path(dir.path());
            bool ok = false;
            {
                std::optional<SaveBatch> batch;
                if (batched) batch.emplace();
                ok = Save(c.bare ? fs::path(c.saved) : dir.file(c.saved), "new");
            }
            fs::current_path(start);
            EXPECT_EQ(ok, c.ok) << c.what << (batched ? " in a batch" : "");
            EXPECT_EQ(TreeOf(dir.path()), c.after) << c.what << (batched ? " in a batch" : "");
        }
    }
}

// While a save is open its temporary file is ".<name>.<pid>-<n>.tmp" in the folder of the file it
// replaces (a link's target's folder), named the same with the folder held open by a batch or not,
// for a name with a folder, one without and one from the root's side; a save dropped leaves nothing.
TEST(StreamingFileWriterTest, TheTemporaryFileLiesBesideTheFileItReplaces) {
    struct Case {
        const char* what;
        const char* saved;     // the name saved, from the folder
        bool bare;             // saved from within the folder, by that name
        const char* link;      // a link to make at `saved`, or nullptr
        const char* folder;    // where the temporary file must lie, from the folder
        const char* replaced;  // the name of the file replaced
    };
    const std::vector<Case> cases = {
        {"a file in the folder", "f.txt", false, nullptr, "", "f.txt"},
        {"a file in a folder below", "sub/g.txt", false, nullptr, "sub", "g.txt"},
        {"a file named without its folder", "f.txt", true, nullptr, "", "f.txt"},
        {"a file named through a doubled separator", "sub//g.txt", false, nullptr, "sub", "g.txt"},
        {"a link into another folder", "links/f.txt", false, "../real/r.txt", "real", "r.txt"},
    };
    // Back in the folder the test started in however a pass ends, a failed assertion included.
    struct WorkingFolderKept {
        fs::path start = fs::current_path();
        ~WorkingFolderKept() {
            std::error_code error;
            fs::current_path(start, error);
        }
    };
    const std::string owner = "." + std::to_string(::getpid()) + "-";
    for (const Case& c : cases) {
        for (const bool batched : {false, true}) {
            const std::string what = std::string(c.what) + (batched ? " in a batch" : "");
            TempDir dir;
            fs::create_directories(dir.file("sub"));
            fs::create_directories(dir.file("real"));
            if (c.link != nullptr) {
                dir.write(std::string("real/") + c.replaced, "old");
                fs::create_directories(dir.file(c.saved).parent_path());
                fs::create_symlink(c.link, dir.file(c.saved));
            }
            const WorkingFolderKept kept;
            if (c.bare) fs::current_path(dir.path());
            const std::vector<std::string> before = TreeOf(dir.path());
            {
                std::optional<SaveBatch> batch;
                if (batched) batch.emplace();
                StreamingFileWriter writer(c.bare ? fs::path(c.saved) : fs::path(dir.path().string() + "/" + c.saved));
                ASSERT_TRUE(writer.ok()) << what;
                ASSERT_TRUE(writer.Write("part")) << what;
                std::vector<std::string> temporaries;
                for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
                    const std::string name = entry.path().filename().string();
                    if (name.ends_with(".tmp")) temporaries.push_back(entry.path().lexically_relative(dir.path()).string());
                }
                ASSERT_EQ(temporaries.size(), 1u) << what;
                const std::string expected =
                    (std::string(c.folder).empty() ? "" : std::string(c.folder) + "/") + "." + c.replaced + owner;
                EXPECT_TRUE(temporaries[0].starts_with(expected)) << what << ": " << temporaries[0];
            }
            EXPECT_EQ(TreeOf(dir.path()), before) << what << ": a dropped save leaves nothing";
        }
    }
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

// A batch leaves out the permission change for a file that already has what it needs; the files end
// exactly as saves one by one leave them, whatever the umask and whichever file comes first.
TEST(SaveBatchTest, FilesKeepTheirPermissionsAsSavesOneByOneLeaveThem) {
    struct Case {
        const char* name;
        enum { New, File, Link, Folder } kind;
        mode_t mode;  // of the existing file (or the file the link points to)
    };
    const std::vector<Case> cases = {
        {"new.txt", Case::New, 0},           {"usual.txt", Case::File, 0644},   {"own.txt", Case::File, 0600},
        {"group.txt", Case::File, 0664},     {"odd.txt", Case::File, 0751},     {"readonly.txt", Case::File, 0444},
        {"link.txt", Case::Link, 0640},      {"folder.txt", Case::Folder, 0},   {"usual2.txt", Case::File, 0644},
        {"open.txt", Case::File, 0666},      {"own2.txt", Case::File, 0600},
    };
    struct Outcome {
        bool saved;
        mode_t mode;
        std::string bytes;
        bool operator==(const Outcome&) const = default;
    };
    // Lays out the cases in a fresh folder, saves each (in a batch or not), and tells what became of them.
    const auto run = [&](const std::vector<Case>& order, bool batched) {
        TempDir dir;
        for (const auto& c : order) {
            const fs::path file = dir.file(c.name);
            if (c.kind == Case::File) {
                dir.write(c.name, "old");
                ::chmod(file.c_str(), c.mode);
            } else if (c.kind == Case::Link) {
                dir.write(std::string("target-") + c.name, "old");
                ::chmod(dir.file(std::string("target-") + c.name).c_str(), c.mode);
                fs::create_symlink(std::string("target-") + c.name, file);
            } else if (c.kind == Case::Folder) {
                fs::create_directory(file);
            }
        }
        std::vector<Outcome> outcomes;
        {
            std::optional<SaveBatch> batch;
            if (batched) batch.emplace();
            for (const auto& c : order) outcomes.push_back({Save(dir.file(c.name), "new"), 0, ""});
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            const fs::path file = dir.file(order[i].name);
            struct stat info {};
            if (::stat(file.c_str(), &info) == 0) outcomes[i].mode = info.st_mode & 07777;
            if (fs::is_regular_file(file)) {
                ::chmod(file.c_str(), 0600);
                outcomes[i].bytes = dir.read(order[i].name);
            }
        }
        return outcomes;
    };
    const mode_t oldMask = ::umask(022);
    for (const mode_t mask : {022, 077, 002, 0}) {
        ::umask(mask);
        for (const bool reversed : {false, true}) {
            std::vector<Case> order = cases;
            if (reversed) std::reverse(order.begin(), order.end());
            const auto oneByOne = run(order, false);
            EXPECT_EQ(run(order, true), oneByOne) << std::oct << mask << (reversed ? " reversed" : "");
            // And what one by one gives is the old permissions, or the usual ones for a new file.
            for (std::size_t i = 0; i < order.size(); ++i) {
                const Case& c = order[i];
                const bool refused = c.kind == Case::Folder || (c.kind != Case::New && (c.mode & 0222) == 0);
                EXPECT_EQ(oneByOne[i].saved, !refused) << c.name;
                if (c.kind != Case::Folder) {
                    EXPECT_EQ(oneByOne[i].mode, c.kind == Case::New ? (0666 & ~mask) : c.mode) << c.name;
                    EXPECT_EQ(oneByOne[i].bytes, refused ? "old" : "new") << c.name;
                }
            }
        }
    }
    ::umask(oldMask);
}

}  // namespace
