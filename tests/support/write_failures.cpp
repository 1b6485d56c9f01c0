#include "support/write_failures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/streaming_file_writer.h"
#include "support/as_ordinary_user.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

void ExpectOneNamingMessage(const std::vector<std::string>& texts, const fs::path& file, const std::string& why) {
    ASSERT_EQ(texts.size(), 1u) << (texts.empty() ? std::string() : texts.front());
    EXPECT_NE(texts[0].find(file.string()), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(why), std::string::npos) << texts[0];
}

}  // namespace

void ExpectWriteFailuresNameTheFileAndWhy(const std::function<void(const fs::path&)>& save, std::string_view fileName) {
    TempDir dir;
    // Others may look into the folders (the ordinary user of MessagesWhereModesBind), not write them.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.path(), readOnly | fs::perms::owner_write);
    {
        SCOPED_TRACE("a read-only folder");
        fs::create_directory(dir.file("read-only"));
        fs::permissions(dir.file("read-only"), readOnly);
        const auto file = dir.file("read-only") / fileName;
        const auto texts = MessagesWhereModesBind([&] { save(file); });
        fs::permissions(dir.file("read-only"), fs::perms::owner_all);
        ExpectOneNamingMessage(texts, file, std::strerror(EACCES));
        EXPECT_TRUE(FolderEntries(dir.file("read-only")).empty());
    }
    {
        SCOPED_TRACE("a full disk");
        const auto file = dir.file("full") / fileName;
        dir.write("full/" + std::string(fileName), "the earlier file");
        ScriptedUiHost ui;
        SetFileWriteErrorForTests(ENOSPC);
        save(file);
        SetFileWriteErrorForTests(0);
        std::vector<std::string> texts;
        for (const auto& message : ui.messages) texts.push_back(message.text);
        ExpectOneNamingMessage(texts, file, std::strerror(ENOSPC));
        EXPECT_EQ(dir.read("full/" + std::string(fileName)), "the earlier file");
        EXPECT_EQ(FolderEntries(dir.file("full")), std::vector<std::string>{std::string(fileName)});
    }
}
