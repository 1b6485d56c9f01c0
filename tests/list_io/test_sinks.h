#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "list_io/shared/byte_sink.h"

// Keeps what is written in memory.
class StringSink : public ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        bytes_.append(bytes);
        return true;
    }
    bool Finish() override {
        finished_ = true;
        return true;
    }
    const std::string& bytes() const { return bytes_; }
    bool finished() const { return finished_; }

  private:
    std::string bytes_;
    bool finished_ = false;
};

// Passes the first `budget` bytes on to the sink it wraps, then fails every write, as a full disk does.
class FailingSink : public ByteSink {
  public:
    FailingSink(std::unique_ptr<ByteSink> inner, std::size_t budget) : inner_(std::move(inner)), budget_(budget) {}
    bool Write(std::string_view bytes) override {
        if (failed_) return false;
        if (bytes.size() > budget_) {
            inner_->Write(bytes.substr(0, budget_));
            budget_ = 0;
            failed_ = true;
            return false;
        }
        budget_ -= bytes.size();
        return inner_->Write(bytes);
    }
    bool Prepare() override { return !failed_ && inner_->Prepare(); }
    bool Finish() override { return !failed_ && inner_->Finish(); }
    // The failure a full disk gives.
    std::string Problem() const override { return failed_ ? std::strerror(ENOSPC) : inner_->Problem(); }

  private:
    std::unique_ptr<ByteSink> inner_;
    std::size_t budget_;
    bool failed_ = false;
};

// Opens real file sinks, but a file that `fails` picks fails after `budget` bytes.
inline SinkOpener FailingOpener(std::function<bool(const std::filesystem::path&)> fails, std::size_t budget) {
    return [fails = std::move(fails), budget](const std::filesystem::path& file) -> std::unique_ptr<ByteSink> {
        auto sink = OpenAtomicFileSink(file);
        if (sink == nullptr || !fails(file)) return sink;
        return std::make_unique<FailingSink>(std::move(sink), budget);
    };
}
