// Feeds arbitrary bytes to the codeplug file reader: it must refuse or accept them without
// reading out of bounds, whatever the counts, lengths and numbers say.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "codeplug_file/rdt_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One staging copy for all inputs: building a fresh one per input would dominate the run.
    static auto staging = std::make_unique<Codeplug>();
    const std::span<const uint8_t> bytes(data, size);
    RadioSetData settings;
    ReadRdtSettings(bytes, settings);
    ReadRdtCodeplug(bytes, *staging, true, false);
    return 0;
}
