#pragma once

// Constants of the ".rdt" codeplug file.

#include <cstddef>
#include <string_view>

inline constexpr std::string_view kRdtVersionMark = "V1020";
inline constexpr std::string_view kRdtModelName = "VR70M";
inline constexpr std::string_view kRdtDataVersion = "V110";
// The language tag says how the contact stream's texts are packed.
inline constexpr std::string_view kRdtTagEnglish = "English";
inline constexpr std::string_view kRdtTagGbk = "GBK";

inline constexpr std::size_t kRdtMarkSize = 5;
inline constexpr std::size_t kRdtTagSize = 7;
inline constexpr std::size_t kRdtSettingsOffset = kRdtMarkSize + kRdtTagSize;  // 12
inline constexpr std::size_t kRdtSettingsSize = 13017;
inline constexpr std::size_t kRdtCountsOffset = kRdtSettingsOffset + kRdtSettingsSize;  // 13,029
inline constexpr std::size_t kRdtCountCount = 100;
inline constexpr std::size_t kRdtListsOffset = kRdtCountsOffset + 4 * kRdtCountCount;  // 13,429

// A recording's data entry: its flag, the array's dimension count, element count and lower bound,
// then the data.
inline constexpr std::size_t kRdtRecordingEntryHeaderSize = 12;
// The data of all recordings of a file together: the one part of a file that its lists' capacities
// do not bound.
inline constexpr std::size_t kRdtRecordingDataLimit = std::size_t{64} << 20;

// The largest file a codeplug can give: every partly stored list full, the longest contact stream,
// every recording with its data entry and the recordings' data at their limit. A larger file is no
// codeplug file and is refused before it is read.
std::size_t MaxRdtFileSize();

// The largest file a codeplug with `recordings` recordings holding `recordingDataBytes` bytes of data
// can give, every other list full: room a writer can make at once.
std::size_t RdtFileSizeLimit(std::size_t recordings, std::size_t recordingDataBytes);
