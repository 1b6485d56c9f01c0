#include "list_io/list_file_writer.h"

#include <algorithm>
#include <memory>

#include "core/unicode.h"
#include "platform/codepage.h"

namespace {

bool IsRewritten(char16_t c) { return c == u'"' || c == u'\r' || c == u'\n'; }

// ASCII that needs no rewriting: the same in UTF-16, UTF-8 and code page 936, and the most of every file.
bool IsPlain(char16_t c) { return c < 0x80 && !IsRewritten(c); }
bool IsPlainByte(char c) { return IsPlain(static_cast<unsigned char>(c)); }

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The code page 936 form of a character other than ASCII and surrogates, as AppendCp936 writes it: a
// byte of 0x80 and above, a lead and a trail byte (lead first), a substitution, or any other form
// (written the general way each time).
constexpr uint16_t kUnknownCode = 0;
constexpr uint16_t kSubstitutedCode = 1;
constexpr uint16_t kOtherFormCode = 2;

uint16_t EncodeUnit(char16_t c) {
    std::string utf8;
    AppendUtf8(std::u16string_view(&c, 1), utf8);
    std::string bytes;
    if (!AppendCp936(utf8, bytes)) return kSubstitutedCode;
    const auto byte = [&bytes](std::size_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(bytes[i])); };
    if (bytes.size() == 1 && byte(0) >= 0x80) return byte(0);
    if (bytes.size() == 2 && byte(0) >= 0x80) return static_cast<uint16_t>(byte(0) << 8 | byte(1));
    return kOtherFormCode;
}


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
    // Plain ASCII, the most of every file, is narrowed a chunk at a time and goes straight in.
    constexpr std::size_t kChunk = 64;
    char narrowed[kChunk];
    while (!units.empty()) {
        const std::size_t size = std::min(units.size(), kChunk);
        std::size_t plain = 0;
        while (plain < size && IsPlain(units[plain])) {
            narrowed[plain] = static_cast<char>(units[plain]);
            ++plain;
        }
        out_.append(narrowed, plain);
        units.remove_prefix(plain);
        if (plain == size) continue;
        if (units.front() < 0x80) {
            AppendQuoted(static_cast<char>(units.front()));
            units.remove_prefix(1);
            continue;
        }
        // A run of other units up to the next ASCII one (a surrogate pair stays within it).
        const auto ascii = std::find_if(units.begin(), units.end(), [](char16_t c) { return c < 0x80; });
        const std::u16string_view run(units.begin(), ascii);
        if (form_ == ListLineForm::Text) {
            AppendUtf8(run, out_);
        } else {
            AppendCp936Run(run);
        }
        units.remove_prefix(run.size());
    }
}

void ListFieldWriter::AppendCp936Run(std::u16string_view run) {
    thread_local std::unique_ptr<Cp936Units> known;
    if (known == nullptr) known = std::make_unique<Cp936Units>();
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char16_t c = run[i];
        if (IsSurrogate(c)) {
            // Pairs and strays alike take the general way, from here to the end of the run.
            utf8_.clear();
            AppendUtf8(run.substr(i), utf8_);
            AppendPlain(utf8_);
            return;
        }
        uint16_t& code = (*known)[c];
        if (code == kUnknownCode) code = EncodeUnit(c);
        if (code == kSubstitutedCode) {
            out_ += '?';
            substituted_ = true;
        } else if (code == kOtherFormCode) {
            utf8_.clear();
            AppendUtf8(run.substr(i, 1), utf8_);
            AppendPlain(utf8_);
        } else if (code <= 0xFF) {
            out_ += static_cast<char>(code);
        } else {
            const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
            out_.append(pair, 2);
        }
    }
}

void ListFieldWriter::Keep(uint64_t key, std::size_t at) {
    if (kept_.empty()) kept_.resize(std::size_t{1} << kKeptSlotBits);
    // Nothing is kept for an empty part (making it again costs no more than finding it), nor beyond
    // what the offsets can name.
    const std::size_t size = out_.size() - at;
    if (size == 0 || keptBytes_.size() + size > UINT32_MAX) return;
    kept_[KeptSlot(key)] = {key, static_cast<uint32_t>(keptBytes_.size()), static_cast<uint32_t>(size)};
    keptBytes_.append(out_, at, size);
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
