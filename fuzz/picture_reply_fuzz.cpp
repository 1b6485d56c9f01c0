// Feeds arbitrary 24-byte block replies to the picture read's recogniser, at any position of the
// transfer (the block awaited, the last one, one past the end), then takes the picture over: whatever
// the radio sends, nothing is read or written outside the picture area and BootImage.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/program_state.h"
#include "link/memory_map.h"
#include "link/protocol.h"
#include "tools/boot_image.h"
#include "tools/picture_transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    CurCommKind = kCommReadPicture;
    // The block awaited: every one of the 2,560, before the first and one past the last.
    const int blocks = static_cast<int>(kBootImageSize / 16);
    PicOffset = ((data[0] | data[1] << 8) % (blocks + 2) - 1) * 16;
    std::span<const uint8_t> rest(data + 2, size - 2);
    while (!rest.empty()) {
        const std::size_t length = std::min(rest.size(), kBlockFrameLen);
        if (CheckPicReply(rest.first(length))) PicOffset += 16;
        rest = rest.subspan(length);
    }
    CopyBootImageFromMemory();
    CurCommKind = kCommIdle;
    return 0;
}
