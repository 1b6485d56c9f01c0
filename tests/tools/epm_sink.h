#pragma once

// A sink for production data files that keeps no more than the file's head: it reads the lines as
// they stream by and keeps the header and summary lines, the line count, the marked blocks of the
// map and the image bytes that are not 0. Runs of "0" lines are skipped a page at a time.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list_io/shared/byte_sink.h"

class EpmDigestSink : public ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        if (failAfter_ && written_ + bytes.size() > *failAfter_) return false;
        written_ += bytes.size();
        while (!bytes.empty()) {
            if (carry_.empty() && InNumbers()) SkipZeroRuns(bytes);
            if (bytes.empty()) break;
            const auto end = bytes.find('\n');
            if (end == std::string_view::npos) {
                carry_.append(bytes);
                break;
            }
            carry_.append(bytes.substr(0, end + 1));
            bytes.remove_prefix(end + 1);
            Line(carry_);
            carry_.clear();
        }
        return true;
    }
    bool Finish() override {
        finished = true;
        return carry_.empty();
    }

    // Fails every write once `bytes` would be exceeded.
    void FailAfter(std::size_t bytes) { failAfter_ = bytes; }

    int64_t lines = 0;
    std::size_t size() const { return written_; }
    std::vector<std::string> head;                // the count line and the summary lines, CR LF cut off
    std::vector<uint32_t> markedBlocks;           // map lines holding 1
    std::vector<std::pair<uint32_t, int>> image;  // image lines other than 0: address, value
    std::vector<std::string> odd;                 // lines that are no proper number in their section
    std::string lastLine;
    bool finished = false;

  private:
    static constexpr int64_t kMapLines = 8388608;
    static constexpr std::size_t kRun = 4096;

    bool InNumbers() const { return summaryLines_ >= 0 && lines > summaryLines_; }

    void SkipZeroRuns(std::string_view& bytes) {
        static const std::string zeros = [] {
            std::string run;
            for (std::size_t i = 0; i < kRun; ++i) run += "0\r\n";
            return run;
        }();
        while (bytes.size() >= zeros.size() && std::memcmp(bytes.data(), zeros.data(), zeros.size()) == 0) {
            // A run must not cross from the map into the image.
            const int64_t first = lines - 1 - summaryLines_;
            if (first < kMapLines && first + static_cast<int64_t>(kRun) > kMapLines) return;
            lines += kRun;
            lastLine = "0";
            bytes.remove_prefix(zeros.size());
        }
    }

    void Line(const std::string& withEnd) {
        ++lines;
        std::string text = withEnd;
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
            text.resize(text.size() - 2);
        } else {
            odd.push_back(text);
        }
        lastLine = text;
        if (summaryLines_ < 0) {
            head.push_back(text);
            summaryLines_ = 10 * std::stoll(text.substr(0, text.find(',')));
            return;
        }
        if (lines - 1 <= summaryLines_) {
            head.push_back(text);
            return;
        }
        const int64_t index = lines - 2 - summaryLines_;
        const bool number =
            !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
        const int value = number ? std::stoi(text) : -1;
        if (index < kMapLines) {
            if (value == 1) markedBlocks.push_back(static_cast<uint32_t>(index));
            if (value != 0 && value != 1) odd.push_back(text);
        } else {
            if (value > 0 && value < 256) image.emplace_back(static_cast<uint32_t>(index - kMapLines), value);
            if (value < 0 || value > 255) odd.push_back(text);
        }
    }

    std::string carry_;
    int64_t summaryLines_ = -1;
    std::size_t written_ = 0;
    std::optional<std::size_t> failAfter_;
};
