#include "list_io/shared/byte_sink.h"

namespace {

// List files and the index are written whole, each in one piece, which goes straight to the file:
// no buffer is made and filled for nothing.
constexpr std::size_t kBufferSize = 0;

}  // namespace

AtomicFileSink::AtomicFileSink(const std::filesystem::path& file) : writer_(file, kBufferSize) {}

bool AtomicFileSink::Write(std::string_view bytes) { return !finished_ && writer_.Write(bytes); }

bool AtomicFileSink::Prepare() { return !finished_ && writer_.Prepare(); }

bool AtomicFileSink::Finish() {
    if (finished_) return false;
    finished_ = true;
    return writer_.Commit();
}

std::unique_ptr<ByteSink> OpenAtomicFileSink(const std::filesystem::path& file) {
    if (file.empty() || !file.has_filename()) return nullptr;
    return std::make_unique<AtomicFileSink>(file);
}
