#include "list_io/list_file_writer.h"

#include <algorithm>

#include "core/unicode.h"
#include "platform/codepage.h"

namespace {

bool IsRewritten(char16_t c) { return c == u'"' || c == u'\r' || c == u'\n'; }

// ASCII that needs no rewriting: the same in UTF-16, UTF-8 and code page 936, and the most of every file.
bool IsPlain(char16_t c) { return c < 0x80 && !IsRewritten(c); }
bool IsPlainByte(char c) { return IsPlain(static_cast<unsigned char>(c)); }

constexpr std::size_t kKeptSlots = 256;

std::size_t KeptSlot(uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 56); }

}  // namespace

void ListFieldWriter::AppendPlain(std::string_view utf8) {
    if (form_ == ListLineForm::Text) {
        out_.append(utf8);
    } else if (!AppendCp936(utf8, out_)) {
        substituted_ = true;
    }
}

void ListFieldWriter::AppendQuoted(char c) { out_.append(c == '"' ? "\"\"" : " "); }

void ListFieldWriter::AppendPart(std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(), IsPlainByte)) {
        out_.append(utf8);
        return;
    }
    // Plain runs go whole; only quotes and line breaks are rewritten. They are ASCII, which never
    // stands inside a multi-byte character, so a run never splits one.
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!IsRewritten(utf8[i])) continue;
        AppendPlain(utf8.substr(run, i - run));
        AppendQuoted(utf8[i]);
        run = i + 1;
    }
    AppendPlain(utf8.substr(run));
}

void ListFieldWriter::AppendPart(std::u16string_view units) {
    // Plain ASCII, the common case, is narrowed in one pass; anything else starts over below.
    const std::size_t at = out_.size();
    out_.resize(at + units.size());
    char* narrowed = out_.data() + at;
    for (const char16_t c : units) {
        if (!IsPlain(c)) break;
        *narrowed++ = static_cast<char>(c);
    }
    if (narrowed == out_.data() + out_.size()) return;
    out_.resize(at);
    // ASCII is the same in UTF-16, UTF-8 and code page 936 and goes straight in; a run of other units
    // (a surrogate pair stays within one) goes through UTF-8.
    const auto isAscii = [](char16_t c) { return c < 0x80; };
    while (!units.empty()) {
        const auto other = std::find_if_not(units.begin(), units.end(), isAscii);
        for (auto c = units.begin(); c != other; ++c) {
            if (IsRewritten(*c)) {
                AppendQuoted(static_cast<char>(*c));
            } else {
                out_ += static_cast<char>(*c);
            }
        }
        const auto ascii = std::find_if(other, units.end(), isAscii);
        if (other != ascii) {
            utf8_.clear();
            AppendUtf8(std::u16string_view(other, ascii), utf8_);
            AppendPlain(utf8_);
        }
        units.remove_prefix(static_cast<std::size_t>(ascii - units.begin()));
    }
}

bool ListFieldWriter::AppendKept(uint64_t key) {
    if (kept_.empty()) return false;
    const KeptField& field = kept_[KeptSlot(key)];
    if (!field.used || field.key != key) return false;
    out_.append(keptBytes_, field.at, field.size);
    return true;
}

void ListFieldWriter::Keep(uint64_t key, std::size_t at) {
    if (kept_.empty()) kept_.resize(kKeptSlots);
    KeptField& field = kept_[KeptSlot(key)];
    field = {key, keptBytes_.size(), out_.size() - at, true};
    keptBytes_.append(out_, at, std::string::npos);
}

void ListFieldWriter::EndLine(TrailingComma trailing) {
    if (trailing == TrailingComma::Yes) out_ += ',';
    if (form_ == ListLineForm::File) out_ += "\r\n";
    first_ = true;
}

bool ListFileWriter::WriteLine(std::string_view utf8Line) {
    if (!ok_) return false;
    buffer_.clear();
    if (!AppendCp936(utf8Line, buffer_)) substituted_ = true;
    buffer_ += "\r\n";
    ok_ = sink_.Write(buffer_);
    return ok_;
}
