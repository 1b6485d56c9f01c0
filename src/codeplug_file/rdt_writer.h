#pragma once

// Builds the bytes of a ".rdt" codeplug file from a snapshot.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "codeplug_file/contact_stream.h"
#include "core/codeplug.h"
#include "platform/unfilled_allocator.h"

using RdtFileBytes = std::vector<uint8_t, UnfilledAllocator<uint8_t>>;

// The whole file: version mark, language tag, settings record, entry counts and lists. The tag
// ("English" or "GBK") also chooses the packing of the contacts. nullopt when the contacts cannot
// be packed (a number out of range, or more text than the stream holds): nothing is to be written.
// With `withProgress` the file progress counts one item per record.
std::optional<RdtFileBytes> BuildRdtFile(const Codeplug& snapshot, std::string_view tag, bool withProgress);

// Everything after the language tag, for comparing two codeplugs as a file would hold them.
std::vector<uint8_t> BuildComparableRdtBody(const Codeplug& cp);

// The packing a language tag selects.
ContactPacking PackingForTag(std::string_view tag);
