#pragma once

// What the command tests share: the transfer fixture (the port pointed at the radio emulator, a
// known codeplug titled "mine.rdt", a scripted UI host) plus a folder for the files the commands
// save and open, and the ways to make the data changed or a save fail.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "link/transfer_fixture.h"
#include "main_window/commands/file_commands.h"
#include "support/temp_dir.h"

class CommandTest : public TransferFixture {
  protected:
    void TearDown() override {
        SilentNew = 0;
        TransferFixture::TearDown();
    }

    // A change the unsaved-changes test sees.
    static void ChangeData() {
        CurrentCodeplug.ChannelList[1].Valid = 1;
        CurrentCodeplug.ChannelList[1].Name = "Changed";
        ASSERT_TRUE(IsDataChanged());
    }

    // Titled in the files folder, so that a save there succeeds.
    void TitleAs(const std::string& name) {
        CurFileName = files_.file(name).string();
        IsNewFile = false;
    }

    // A path no save can write: its folder does not exist.
    std::string UnwritablePath() const { return files_.file("no such folder/lost.rdt").string(); }

    std::vector<std::string> Texts() const { return ui_.texts(); }
    static std::string Msg(int32_t key) { return GetLanguageText(key, "MSG"); }

    TempDir files_;
};
