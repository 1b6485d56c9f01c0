// The ".bin" file: the sizes that are taken and refused, and the save that leaves exactly the image.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"
#include "support/write_failures.h"
#include "tools/picture_commands.h"
#include "tools/boot_image.h"
#include "tools/boot_image_file.h"

namespace {

namespace fs = std::filesystem;

std::string Pattern(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) & 0xFF);
    return bytes;
}

class BootImageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetBootImage();
        BootImage.fill(0xA5);
    }
    void TearDown() override { ResetBootImage(); }
    TempDir dir_;
};

TEST_F(BootImageFileTest, FilesOfTheImageSizeOrLongerAreTakenShorterOnesRefused) {
    struct Case {
        std::size_t size;
        BootFileStatus status;
    };
    const Case cases[] = {
        {40959, BootFileStatus::Failed}, {0, BootFileStatus::Failed},  {40960, BootFileStatus::Ok},
        {40961, BootFileStatus::Ok},     {100000, BootFileStatus::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ResetBootImage();
        BootImage.fill(0xA5);
        const auto before = BootImage;
        const std::string bytes = Pattern(c.size, static_cast<int>(c.size));
        dir_.write("picture.bin", bytes);

        EXPECT_EQ(ReadBootImageFile(dir_.file("picture.bin")), c.status);

        if (c.status == BootFileStatus::Ok) {
            EXPECT_TRUE(std::equal(BootImage.begin(), BootImage.end(), bytes.begin(),
                                   [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
            EXPECT_TRUE(BootImageReady);
        } else {
            EXPECT_EQ(BootImage, before);
            EXPECT_FALSE(BootImageReady);
        }
    }
    EXPECT_EQ(ReadBootImageFile(dir_.file("none.bin")), BootFileStatus::Missing);
    EXPECT_EQ(ReadBootImageFile(dir_.path()), BootFileStatus::Failed) << "a folder";
}

TEST_F(BootImageFileTest, SavingReplacesTheFileByExactlyTheImage) {
    for (std::size_t oldSize : {std::size_t{0}, std::size_t{100}, std::size_t{50000}}) {
        SCOPED_TRACE(oldSize);
        if (oldSize > 0) dir_.write("out.bin", std::string(oldSize, 'x'));
        std::string why;
        ASSERT_TRUE(WriteBootImageFile(dir_.file("out.bin"), why));
        const std::string saved = dir_.read("out.bin");
        ASSERT_EQ(saved.size(), 40960u);
        EXPECT_EQ(saved, std::string(40960, static_cast<char>(0xA5)));
        // And it opens again to the same image.
        BootImage.fill(0);
        ASSERT_EQ(ReadBootImageFile(dir_.file("out.bin")), BootFileStatus::Ok);
        EXPECT_EQ(BootImage[40959], 0xA5);
    }
    EXPECT_EQ(FolderEntries(dir_.path()), std::vector<std::string>{"out.bin"}) << "no temporary file left";
}

TEST_F(BootImageFileTest, ASaveThatCannotBeWrittenFailsAndLeavesNothing) {
    std::string why;
    EXPECT_FALSE(WriteBootImageFile(dir_.file("missing/folder/out.bin"), why));
    EXPECT_EQ(why, "No such file or directory");
    if (::geteuid() != 0) {
        fs::create_directory(dir_.file("locked"));
        fs::permissions(dir_.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(WriteBootImageFile(dir_.file("locked/out.bin"), why));
        fs::permissions(dir_.file("locked"), fs::perms::owner_all);
        EXPECT_TRUE(FolderEntries(dir_.file("locked")).empty());
    }
}

// The save command, whose file dialog answers `file`, shows what it shows through the Ui() of the caller.
void SaveBinTo(const fs::path& file) {
    std::vector<std::string> texts;
    {
        ScriptedUiHost ui;
        ui.QueueFileName(file.string());
        SaveBinCommand();
        for (const auto& message : ui.messages) texts.push_back(message.text);
    }
    for (const auto& text : texts) Ui().ShowMessage(text);
}

TEST_F(BootImageFileTest, ASaveThatCannotBeWrittenNamesTheFileAndWhy) { ExpectWriteFailuresNameTheFileAndWhy(SaveBinTo); }

}  // namespace
