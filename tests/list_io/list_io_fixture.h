#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "list_io/reading/list_import_conflicts.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

// The lines of the shipped English language file for the keys first to last (a section's keys only).
std::string ShippedEnglishTexts(int first, int last);

// Every language text the list files use is written as its own key ("T20001"), so a heading or a
// value shows which key it came from.
class ListIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string ini = "[OTHER]\n";
        const auto add = [&ini](int first, int last) {
            for (int key = first; key <= last; ++key) ini += std::to_string(key) + "=T" + std::to_string(key) + "\n";
        };
        add(1602, 1602);
        add(2402, 2435);
        add(3102, 3102);
        add(10000, 11999);
        add(20000, 22010);
        add(29100, 29132);
        add(29210, 29211);
        add(29900, 29999);
        add(30300, 30386);
        add(30603, 30603);
        add(99006, 99015);
        add(99200, 99201);
        add(99220, 99220);
        add(299402, 299402);
        // The report's phrases read as the shipped English ones: the tests compare whole notes.
        ini += ShippedEnglishTexts(99202, 99219) + ShippedEnglishTexts(99221, 99249) +
               ShippedEnglishTexts(99400, 99450) + ShippedEnglishTexts(99640, 99645);
        ini += "[OPTION]\n";
        add(60000, 60400);
        dirs.programDir().write("language/english.ini", ini);
        SetLanguage(1);
        AllowSameName = 0;
        OptionBlock = {};
        // Both families at once, so the fixture's UHF and VHF channels pass the import's band check.
        BandText = "UHF{400 - 480 MHz}VHF{136 - 174 MHz}";
        ASSERT_TRUE(SetBandLimits());
    }
    void TearDown() override {
        AllowSameName = 0;
        OptionBlock = {};
        BandCode = 0;
        BandText = GetBandText(0);
        EXPECT_TRUE(SetBandLimits());
    }

    ScopedConfigDirs dirs;
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
};

// The same with the three shipped language files in place of the key file, for tests that read and
// write files in every language.
class ShippedLanguagesTest : public ListIoTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A user who keeps the names a file repeats: goes on at the same-name question, renames nothing and
// does not look at the conflict log.
class KeepingNamesUi : public ScriptedUiHost {
  public:
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
        if (buttons == MsgButtons::Ok) return ScriptedUiHost::ShowMessage(text, buttons, icon, title);
        messages.push_back({std::string(text), buttons, icon, std::string(title)});
        return text == GetConflictPrompt(ImportConflict::SameName) ? MsgAnswer::Yes : MsgAnswer::No;
    }
};

// The text the key file holds for a key.
inline std::string T(int key) { return "T" + std::to_string(key); }

inline DTMFInfomation DtmfCode(std::string_view code, int16_t length) {
    DTMFInfomation entry;
    entry.Code = code;
    entry.Length = length;
    return entry;
}

inline SelfCodeData RadioId(int16_t number, int32_t code, std::string_view name) {
    SelfCodeData id;
    id.ID = number;
    id.Valid = 1;
    id.Code = code;
    id.Name = name;
    return id;
}

// A small codeplug with records in every list kind: gaps, absent references, members beyond their
// lists, Chinese names, quotes and commas in texts, and member names holding "|".
void FillListFixture(Codeplug& cp);

// A codeplug filled to capacity (sample codeplug) whose references all name what a list file can
// carry, so a set export reads back into the same lists.
void FillForRoundTrip(Codeplug& src);

// The lists in which two codeplugs differ (" channels zones ..."), "" when they are equal: a failure's
// message.
std::string ListDifferences(const Codeplug& a, const Codeplug& b);
