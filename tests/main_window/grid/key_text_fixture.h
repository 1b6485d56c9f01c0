#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_records.h"
#include "support/temp_dir.h"

// Every language text the grids use is written as its own key ("T10053"), so a cell shows which key
// it came from; keys outside these ranges are missing from the file and read as "".
class KeyTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string ini = "[OTHER]\n";
        const auto add = [&ini](int first, int last) {
            for (int key = first; key <= last; ++key) ini += std::to_string(key) + "=T" + std::to_string(key) + "\n";
        };
        add(2430, 2431);
        add(10000, 11999);
        add(20089, 20089);
        add(20094, 20094);
        add(20550, 20552);
        add(30062, 30067);
        add(30304, 30304);
        add(39006, 39007);
        dirs.programDir().write("language/english.ini", ini);
        SetLanguage(1);
        OptionBlock = {};
    }
    void TearDown() override { OptionBlock = {}; }

    ScopedConfigDirs dirs;
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
};

// The text the key file holds for a key.
inline std::string T(int key) { return "T" + std::to_string(key); }
