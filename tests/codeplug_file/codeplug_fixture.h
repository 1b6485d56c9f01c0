#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/rdt_file.h"
#include "core/band.h"
#include "core/data_reset.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/program_state.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

// A fresh program state in temporary folders, with a new codeplug as the current data.
class CodeplugFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The real language files, so messages read as the user sees them.
        std::filesystem::copy(SourceDir() / "data/language", dirs.programDir().file("language"));
        SetLanguage(1);
        ResetProgramState();
        SysLcidText = "409";
        OsMajor = 10;
        BandCode = 0;
        BandText = GetBandText(0);
        ASSERT_TRUE(SetBandLimits());
        ModelName = "VR70M";
        RegisterDefaultCodeplugLoader();
        InitAllData();
    }
    void TearDown() override { SetInitCodeplugLoader(nullptr); }

    std::string Path(std::string_view name) const { return files.file(name).string(); }

    ScopedConfigDirs dirs;
    TempDir files;
    ScriptedUiHost ui;
};
