// The texts the radio keeps one byte per character, through a read and the next write: on an English
// and a Chinese system every byte 0x20-0xFE a field holds comes back as a character that the write
// turns into that byte again, so a read followed by a write sends what was read.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/fixed_text.h"
#include "core/image_text.h"
#include "link/five_tone_image.h"
#include "link/image_test_support.h"
#include "link/memory_map.h"
#include "link/option_image.h"
#include "link/password.h"
#include "link/two_tone_image.h"
#include "support/scripted_ui_host.h"

namespace {

struct Field {
    const char* name;
    uint32_t address;
    std::size_t size;
};

// Every single-byte text field but the password, at its place in the image.
const Field kFields[] = {
    {"APRS comment", kAprsComment, 60},
    {"destination callsign", kAprsSettings + 22, 6},
    {"own callsign", kAprsSettings + 29, 6},
    {"path", kAprsSettings + 36, 20},
    {"symbol table", kAprsSettings + 57, 1},
    {"symbol", kAprsSettings + 58, 1},
    {"Bluetooth PIN", kOptionSettings + 159, 6},
    {"5-Tone code name", Tone5CodeAddress(0) + 24, 7},
    {"5-Tone information code name", Tone5InfoCodeAddress(0) + 16, 7},
    {"2-Tone encode name", Tone2EncodeAddress(0) + 8, 8},
    {"2-Tone decode name", Tone2DecodeAddress(0) + 5, 16},
};

// Field-sized runs through the bytes 0x20-0xFE (0x00 and 0xFF end a text). A blank never ends a run:
// trailing blanks are not part of a stored text. A field of one character starts past the blank, which
// alone is an empty text.
std::vector<Bytes> Runs(std::size_t size) {
    const unsigned first = size == 1 ? 0x21 : 0x20;
    const unsigned count = 0xFF - first;
    std::vector<Bytes> runs;
    for (unsigned start = 0; start < count; start += static_cast<unsigned>(size)) {
        Bytes run;
        for (std::size_t k = 0; k < size; ++k) run.push_back(static_cast<uint8_t>(first + (start + k) % count));
        if (run.back() == 0x20) run.back() = 'x';
        runs.push_back(run);
    }
    return runs;
}

class SingleByteFieldsTest : public ImageTest {
  protected:
    void TearDown() override {
        SysLcidText = "409";
        ImageTest::TearDown();
    }

    // The entries of the signalling names in use, so that their names are written and read.
    static Codeplug WithEntriesInUse() {
        Codeplug cp;
        cp.RadioSet.Tone5.Codes[1].Valid = 1;
        cp.RadioSet.Tone2.EncodeList[1].Valid = 1;
        cp.Tone2DecodeList[0].Valid = 1;
        return cp;
    }

    static void BuildAll(const Codeplug& cp) {
        ImageReady = true;
        SetCommDataByOption(cp);
        SetCommDataBy5Tone(cp);
        SetCommDataBy2Tone(cp);
    }

    ScriptedUiHost ui_;
};

TEST_F(SingleByteFieldsTest, EveryByteOfEveryFieldIsWrittenBackAsItWasRead) {
    for (const char* lcid : {"409", "804"}) {
        SysLcidText = lcid;
        for (const Field& field : kFields) {
            for (const Bytes& run : Runs(field.size)) {
                ResetMemoryImage();
                BuildAll(WithEntriesInUse());
                Poke(field.address, run);
                Codeplug read = WithEntriesInUse();
                ASSERT_TRUE(GetOptionFromCommData(read) && Get5ToneFromCommData(read) && Get2ToneFromCommData(read));

                ResetMemoryImage();
                BuildAll(read);
                ASSERT_TRUE(ImageReady) << lcid << " " << field.name << ": " << ::testing::PrintToString(run);
                EXPECT_EQ(ImageAt(field.address, field.size), run) << lcid << " " << field.name;
            }
        }
    }
    EXPECT_TRUE(ui_.messages.empty());
}

// The password travels in the password block, read and written through the same codec.
TEST_F(SingleByteFieldsTest, EveryByteOfThePasswordIsWrittenBackAsItWasRead) {
    for (const char* lcid : {"409", "804"}) {
        SysLcidText = lcid;
        for (const Bytes& run : Runs(kPassWordLength)) {
            FixedText<4> password;
            password = CutNullStr(GetStrRaw(run));
            Bytes written(kPassWordLength, 0xAA);
            PutStrRaw(written, password.text());
            EXPECT_EQ(written, run) << lcid;
        }
    }
}

}  // namespace
