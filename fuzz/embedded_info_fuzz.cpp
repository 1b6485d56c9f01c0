// Puts arbitrary bytes into the embedded production information area of the memory image, as a
// radio-information read leaves them, and parses it into RadioInfo: texts that never end, erased
// bytes and codes that are no digits read within the area.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/program_records.h"
#include "link/memory_image.h"
#include "link/radio_information.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto area = ImageBytes(kRadioInfoArea, kRadioInfoAreaSize);
    const std::size_t taken = std::min<std::size_t>(size, area.size());
    std::copy_n(data, taken, area.begin());
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(taken), area.end(), uint8_t{0xFF});
    GetEMGFromCommData();
    return 0;
}
