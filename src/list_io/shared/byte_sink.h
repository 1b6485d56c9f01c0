#pragma once

// Where a list file's bytes go. A file sink writes into a temporary sibling and replaces the file only
// when the whole file is done, so a failure part-way never leaves a cut-off file or a temporary one.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/streaming_file_writer.h"

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // False when the bytes could not be taken; a sink that failed once takes nothing more.
    virtual bool Write(std::string_view bytes) = 0;
    // Makes everything written ready to become the target's content without touching the target yet:
    // files written together are all made ready before the first one replaces its target. False when
    // that failed. A sink that cannot wait takes everything on Finish alone.
    virtual bool Prepare() { return true; }
    // Makes everything written the content of the target. Without a successful Finish the target is
    // left exactly as it was.
    virtual bool Finish() = 0;
    // Why the sink failed, for the user ("No space left on device"); empty when it did not fail or
    // cannot tell.
    virtual std::string Problem() const { return {}; }
};

// Opens the sink for a target file; nullptr when it cannot be opened. Tests pass their own.
using SinkOpener = std::function<std::unique_ptr<ByteSink>(const std::filesystem::path&)>;

// Writes through a StreamingFileWriter (temporary sibling file, renamed over the file on Finish), so
// it keeps the same rules as every other save.
class AtomicFileSink : public ByteSink {
  public:
    explicit AtomicFileSink(const std::filesystem::path& file);
    // The temporary file could be made.
    bool ok() const { return writer_.ok(); }
    bool Write(std::string_view bytes) override;
    bool Prepare() override;
    bool Finish() override;
    std::string Problem() const override { return writer_.problem(); }

  private:
    StreamingFileWriter writer_;
    bool finished_ = false;
};

// nullptr for a path that names no file; a sink whose temporary file could not be made fails every
// write and tells why.
std::unique_ptr<ByteSink> OpenAtomicFileSink(const std::filesystem::path& file);
