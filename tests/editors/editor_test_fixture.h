#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/program_state.h"
#include "editors/editor_frame.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

// A fresh codeplug, the shipped English texts (so a message shows what the user reads), the grid
// cursors at 0 and a scripted host that records messages and redrawn rows.
class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(SourceDir() / "data/language", dirs.programDir().file("language"));
        ResetProgramState();
        SetLanguage(1);
        ResetGridState();
    }
    void TearDown() override {
        ResetGridState();
        ResetProgramState();
    }

    // Opens the editor's list on `row` as the main window does before it shows an editor.
    static void OpenOn(ListKind kind, int32_t row) {
        CurListKind = kind;
        CurListRow[static_cast<std::size_t>(kind)] = row;
    }
    static int32_t RowOf(ListKind kind) { return CurListRow[static_cast<std::size_t>(kind)]; }

    // The texts of the messages shown so far.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : host.messages) texts.push_back(message.text);
        return texts;
    }

    ScopedConfigDirs dirs;
    ScriptedUiHost host;
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
};

// The same, with the 400-480 MHz band in force (frequencies typed into a box are checked against it),
// and the band before put back afterwards.
class UhfBandEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        savedBand_ = {BandCode, BandText};
        BandCode = 0;
        BandText = GetBandText(0);
        ASSERT_TRUE(SetBandLimits());
    }
    void TearDown() override {
        BandCode = savedBand_.first;
        BandText = savedBand_.second;
        EXPECT_TRUE(SetBandLimits());
        EditorTest::TearDown();
    }

  private:
    std::pair<int16_t, std::string> savedBand_;
};
