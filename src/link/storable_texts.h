#pragma once

// The texts the radio keeps one byte per character, checked before anything is sent or written: a
// character without a one-byte code (core/single_byte_text.h) would otherwise fail the image build
// with a packer's bare error, or reach the radio as a stand-in.

#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"

struct UnstorableText {
    int32_t setting = 0;  // the language key naming the setting ("%1": the record number)
    int32_t record = 0;   // 1-based; 0 for a setting of its own
    std::string characters;
};

// Every single-byte text the image build would write, in the order the builders write them, that
// holds a character the radio cannot store.
std::vector<UnstorableText> FindUnstorableTexts(const Codeplug& cp);

// One message naming each such text, its record and its characters.
std::string UnstorableTextsMessage(const std::vector<UnstorableText>& found);

// Shows that message and answers true when the codeplug holds such a text; false (and nothing shown)
// when the radio can store every one.
bool RefuseUnstorableTexts(const Codeplug& cp);
