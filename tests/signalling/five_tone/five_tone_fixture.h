#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

// A language file whose 5-Tone texts show their keys ("O60085" for OPTION 60085), a reset 5-Tone
// record and a host that records the messages.
class FiveToneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteLanguage(
            "[OTHER]\n1755=Off\n3102=User\n99288=Reset the special call?\n"
            "[OPTION]\n60057=O60057\n60058=O60058\n60059=O60059\n60073=O60073\n60084=O60084\n"
            "60085=O60085\n60086=O60086\n60087=O60087\n60088=O60088\n"
            "[MSG]\n900C=Five digits\n");
        InitFiveToneDefault(cp);
    }
    void TearDown() override { SetLanguage(1); }

    void WriteLanguage(const std::string& ini) {
        dirs.programDir().write("language/english.ini", ini);
        SetLanguage(1);
    }

    Tone5Data& Stored() { return cp.RadioSet.Tone5; }

    ScopedConfigDirs dirs;
    ScriptedUiHost host;
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
};
