#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "settings/option_row_engine.h"
#include "support/temp_dir.h"

// Every language text the option rows use is written as its own key ("T39006"), so an item shows which
// key it came from. The codeplug starts empty, the option block all zero, in the default edition.
class OptionRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string ini = "[OTHER]\n";
        const auto add = [&ini](int first, int last) {
            for (int key = first; key <= last; ++key) ini += std::to_string(key) + "=T" + std::to_string(key) + "\n";
        };
        add(20550, 20552);
        add(30050, 30233);
        add(39005, 39085);
        add(39204, 39210);
        add(99289, 99289);
        WriteLanguage(ini);
        OptionBlock = {};
        FreeLanguage = true;
        EditionName.clear();
    }
    void TearDown() override {
        OptionBlock = {};
        ResetProgramState();
    }

    void WriteLanguage(const std::string& ini) {
        dirs.programDir().write("language/english.ini", ini);
        SetLanguage(1);
    }

    OptionRowContext Context() const { return CurrentOptionRowContext(cp); }

    // Fills the lists from the current context and runs the show step on `option`.
    OptionRowsState Show() {
        OptionRowsState state = FillOptionRows(Context());
        ShowOptionRows(state, option);
        return state;
    }

    ScopedConfigDirs dirs;
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
    ModeSetting option;
};

// The text the key file holds for a key.
inline std::string T(int key) { return "T" + std::to_string(key); }

// The text of the item a row has selected, "<none>" when it has none.
inline std::string SelectedText(const OptionRowsState& state, int row) {
    const int position = state.selected[static_cast<std::size_t>(row)];
    if (position == kNoSelection) return "<none>";
    return state.items[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)].text;
}
