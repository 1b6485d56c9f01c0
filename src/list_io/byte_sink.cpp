#include "list_io/byte_sink.h"

#include <utility>

#include "platform/file_io.h"

AtomicFileSink::AtomicFileSink(std::filesystem::path file) : file_(std::move(file)) {}

bool AtomicFileSink::Write(std::string_view bytes) {
    if (finished_) return false;
    bytes_.append(bytes);
    return true;
}

bool AtomicFileSink::Finish() {
    if (finished_) return false;
    finished_ = true;
    return WriteFileAtomically(file_, bytes_);
}

std::unique_ptr<ByteSink> OpenAtomicFileSink(const std::filesystem::path& file) {
    if (file.empty() || !file.has_filename()) return nullptr;
    return std::make_unique<AtomicFileSink>(file);
}
