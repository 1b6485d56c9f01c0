#include "list_io/shared/list_file_writer.h"

#include <algorithm>
#include <memory>

#include "core/fixed_text.h"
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

void ListFileBuffer::Reserve(std::size_t capacity) {
    if (capacity <= static_cast<std::size_t>(limit_ - data_.get())) return;
    const std::size_t size = bytes().size();
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(data_.get(), size, data.get());
    data_ = std::move(data);
    end_ = data_.get() + size;
    limit_ = data_.get() + capacity;
}

char* ListFieldWriter::MakeRoom(std::size_t size) {
    if (buffer_ != nullptr) {
        // Doubling keeps a file that outgrows every guess to a few copies.
        const auto capacity = static_cast<std::size_t>(buffer_->limit_ - buffer_->data_.get());
        buffer_->Reserve(std::max(buffer_->bytes().size() + size, 2 * capacity));
        return buffer_->end_;
    }
    const std::size_t at = text_->size();
    text_->resize(at + size);
    return text_->data() + at;
}

void ListFieldWriter::FillText(char* end) { text_->resize(static_cast<std::size_t>(end - text_->data())); }

void ListFieldWriter::AppendPlain(std::string_view utf8) {
    if (form_ == ListLineForm::Text) {
        Put(utf8);
        return;
    }
    bool complete = true;
    if (text_ != nullptr) {
        complete = AppendCp936(utf8, *text_);
    } else {
        encoded_.clear();
        complete = AppendCp936(utf8, encoded_);
        Put(encoded_);
    }
    if (!complete) substituted_ = true;
}

void ListFieldWriter::AppendQuoted(char c) { Put(c == '"' ? std::string_view("\"\"") : std::string_view(" ")); }

void ListFieldWriter::AppendPart(std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(), IsPlainByte)) {
        Put(utf8);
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

namespace {

// Copies the plain ASCII units from the start of `units` to `at`, one byte each; gives how many.
std::size_t PutPlainUnits(std::u16string_view units, char* at) {
    std::size_t plain = 0;
    while (plain < units.size() && IsPlain(units[plain])) {
        at[plain] = static_cast<char>(units[plain]);
        ++plain;
    }
    return plain;
}

}  // namespace

void ListFieldWriter::AppendPart(std::u16string_view units) {
    // Plain ASCII, the most of every file, goes straight in, a byte for each unit.
    char* at = Room(units.size());
    const std::size_t plain = PutPlainUnits(units, at);
    Fill(at + plain);
    if (plain < units.size()) AppendRest(units.substr(plain));
}

void ListFieldWriter::AddUnits(std::u16string_view units) {
    // The whole field in one go when it is plain ASCII: a separator, the quotes and the units.
    char* at = PutSeparator(Room(units.size() + 3));
    *at++ = '"';
    const std::size_t plain = PutPlainUnits(units, at);
    at += plain;
    if (plain == units.size()) {
        *at++ = '"';
        Fill(at);
        return;
    }
    Fill(at);
    AppendRest(units.substr(plain));
    EndField();
}

void ListFieldWriter::AddFieldText(std::u16string_view field, char* at) {
    Fill(at);  // what was copied is dropped: the text is written the general way
    AppendPart(CutNullUnits(field));
    EndField();
}

void ListFieldWriter::AppendRest(std::u16string_view units) {
    if (form_ == ListLineForm::File) {
        AppendRestToFile(units);
        return;
    }
    while (!units.empty()) {
        if (units.front() < 0x80) {
            const std::size_t plain = IsPlain(units.front()) ? 0 : 1;
            if (plain == 1) AppendQuoted(static_cast<char>(units.front()));
            units.remove_prefix(plain);
            char* at = Room(units.size());
            const std::size_t more = PutPlainUnits(units, at);
            Fill(at + more);
            units.remove_prefix(more);
            continue;
        }
        // A run of other units up to the next ASCII one, in UTF-8.
        const auto ascii = std::find_if(units.begin(), units.end(), [](char16_t c) { return c < 0x80; });
        const std::u16string_view run(units.begin(), ascii);
        utf8_.clear();
        AppendUtf8(run, utf8_);
        Put(utf8_);
        units.remove_prefix(run.size());
    }
}

void ListFieldWriter::AppendRestToFile(std::u16string_view units) {
    thread_local std::unique_ptr<Cp936Units> known;
    if (known == nullptr) known = std::make_unique<Cp936Units>();
    // One pass over the units into room made once: at most two bytes for each unit that is ASCII or
    // that the table answers (a doubled quote, a lead and a trail byte).
    char* at = Room(2 * units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (IsPlain(c)) {
                *at++ = static_cast<char>(c);
            } else if (c == u'"') {
                *at++ = '"';
                *at++ = '"';
            } else {
                *at++ = ' ';  // a line break
            }
            continue;
        }
        if (IsSurrogate(c)) {
            // Pairs and strays alike take the general way, from here to the next ASCII unit.
            std::size_t end = i;
            while (end < units.size() && units[end] >= 0x80) ++end;
            Fill(at);
            utf8_.clear();
            AppendUtf8(units.substr(i, end - i), utf8_);
            AppendPlain(utf8_);
            at = Room(2 * (units.size() - end));
            i = end - 1;
            continue;
        }
        uint16_t& code = (*known)[c];
        if (code == kUnknownCode) code = EncodeUnit(c);
        if (code == kSubstitutedCode) {
            *at++ = '?';
            substituted_ = true;
        } else if (code == kOtherFormCode) {
            Fill(at);
            utf8_.clear();
            AppendUtf8(units.substr(i, 1), utf8_);
            AppendPlain(utf8_);
            at = Room(2 * (units.size() - i));
        } else if (code <= 0xFF) {
            *at++ = static_cast<char>(code);
        } else {
            *at++ = static_cast<char>(code >> 8);
            *at++ = static_cast<char>(code & 0xFF);
        }
    }
    Fill(at);
}

void ListFieldWriter::Keep(uint64_t key, std::size_t at) {
    // Nothing is kept for an empty part (making it again costs no more than finding it), nor beyond
    // what the offsets can name.
    const std::size_t size = Size() - at;
    if (keptBytes_.empty()) keptBytes_.resize(kCopyChunk);  // the padding
    const std::size_t start = keptBytes_.size() - kCopyChunk;
    if (size == 0 || start + size > UINT32_MAX) return;
    if (2 * (keptCount_ + 1) > kept_.size()) {
        std::vector<KeptField> fields = std::move(kept_);
        const int bits = fields.empty() ? kFirstKeptBits : 64 - keptShift_ + 1;
        keptShift_ = 64 - bits;
        kept_.assign(std::size_t{1} << bits, KeptField{});
        for (const KeptField& field : fields) {
            if (field.size != 0) Place(field);
        }
    }
    Place({key, static_cast<uint32_t>(start), static_cast<uint32_t>(size)});
    ++keptCount_;
    keptBytes_.insert(keptBytes_.begin() + static_cast<std::ptrdiff_t>(start), Data() + at, Data() + at + size);
}

const ListFieldWriter::KeptField* ListFieldWriter::FindKeptAfter(uint64_t key, std::size_t slot) const {
    const std::size_t mask = kept_.size() - 1;
    for (slot = (slot + 1) & mask;; slot = (slot + 1) & mask) {
        const KeptField& field = kept_[slot];
        if (field.size == 0) return nullptr;  // never more than half the slots are taken
        if (field.key == key) return &field;
    }
}

void ListFieldWriter::Place(const KeptField& field) {
    const std::size_t mask = kept_.size() - 1;
    std::size_t slot = KeptSlot(field.key);
    while (kept_[slot].size != 0) slot = (slot + 1) & mask;
    kept_[slot] = field;
}

bool ListFileWriter::WriteLine(std::string_view utf8Line) {
    if (!ok_) return false;
    buffer_.clear();
    if (!AppendCp936(utf8Line, buffer_)) substituted_ = true;
    buffer_ += "\r\n";
    ok_ = sink_.Write(buffer_);
    return ok_;
}
