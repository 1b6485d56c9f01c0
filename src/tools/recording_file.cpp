#include "tools/recording_file.h"

#include <string_view>

#include "core/file_failure_message.h"
#include "core/record_bytes.h"
#include "core/recording_bytes.h"
#include "core/ui_host.h"
#include "platform/file_io.h"

std::vector<uint8_t> RecordingFileBytes(const RecordingEntry& entry) {
    std::vector<uint8_t> bytes;
    EncodeRecord(entry.record, bytes);
    PutRecordingBytes(bytes, entry.bytes);
    return bytes;
}

bool SaveRecordingFile(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = RecordingFileBytes(EditRecording);
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string why;
    if (WriteFileAtomically(file, view, why)) return true;
    Ui().ShowMessage(FileNotWrittenMessage(file, why));
    return false;
}
