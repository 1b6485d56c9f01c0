#pragma once

// What the memory image tests share: bytes of the image read and written by address, byte strings
// put together, the block marks the builders leave, a fresh codeplug on the heap, the production
// export with one category off, and the reset every image fixture starts and ends with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/program_state.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/protocol.h"

using Bytes = std::vector<uint8_t>;

// `count` bytes of the image from `address`.
inline Bytes ImageAt(uint32_t address, std::size_t count) {
    return Bytes(CommData().begin() + address, CommData().begin() + address + count);
}

// Bytes into the image from `address`, as a read would leave them.
inline void Poke(uint32_t address, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), CommData().begin() + address);
}

inline void Fill(uint32_t address, std::size_t count, uint8_t value) {
    std::fill_n(CommData().begin() + address, count, value);
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The characters of `text`, without a terminator.
inline Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// `bytes` with zeros up to `size`.
inline Bytes Padded(Bytes bytes, std::size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

// Whether a builder marked the block holding `address` (value 1, not a pass number).
inline bool Marked(uint32_t address) { return PassMap()[address / kBlockSize] == 1; }

// A fresh codeplug, on the heap.
inline std::unique_ptr<Codeplug> NewCodeplug() { return std::make_unique<Codeplug>(); }

// The production export open with one category off: records still go into the image, no block is
// marked.
inline void OpenExportWithCategoryOff(std::size_t category) {
    MarkPassBlocks = false;
    EpmMode = true;
    EpmWriteFlags[category] = 0;
}

// Starts and ends from a reset of the program, the block plan, the image, the link and the export
// categories, with an image ready to be built.
class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ResetPassState();
        ResetMemoryImage();
        ResetLinkState();
        ResetEpmCategories();
        ImageReady = true;
    }
    void TearDown() override {
        ResetPassState();
        ResetMemoryImage();
        ResetLinkState();
        ResetEpmCategories();
        ResetProgramState();
    }
};
