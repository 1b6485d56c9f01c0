#include "tools/recording_file.h"

#include <string_view>

#include "core/language.h"
#include "core/record_bytes.h"
#include "core/recording_bytes.h"
#include "core/ui_host.h"
#include "platform/file_io.h"

namespace {

constexpr int32_t kFileErrorText = 99113;

}  // namespace

std::vector<uint8_t> RecordingFileBytes(const RecordingEntry& entry) {
    std::vector<uint8_t> bytes;
    EncodeRecord(entry.record, bytes);
    PutRecordingBytes(bytes, entry.bytes);
    return bytes;
}

bool SaveRecordingFile(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = RecordingFileBytes(EditRecording);
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (WriteFileAtomically(file, view)) return true;
    Ui().ShowMessage(GetLanguageText(kFileErrorText));
    return false;
}
