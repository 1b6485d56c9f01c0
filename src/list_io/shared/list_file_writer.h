#pragma once

// The lexical form every list file shares: each field in double quotes, fields joined by single
// commas, each line ended by CR LF, text in code page 936. A double quote inside a value is doubled
// and a CR or LF inside a value becomes a blank, so every value reads back as one field of one line.

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "list_io/shared/byte_sink.h"
#include "list_io/shared/printable_units.h"

// Whether a line ends with a comma after its last field (an empty trailing field).
enum class TrailingComma { No, Yes };

// What a ListFieldWriter appends: the file's bytes (code page 936, each line ended by CR LF), or the
// program's UTF-8 text of lines without their ends.
enum class ListLineForm { File, Text };

// The bytes of a list file while it is written: room is made ahead and filled in place, and the
// memory is kept from file to file and never zero-filled.
class ListFileBuffer {
  public:
    std::string_view bytes() const { return {data_.get(), static_cast<std::size_t>(end_ - data_.get())}; }
    // Empties it; the memory stays for the next file.
    void Clear() { end_ = data_.get(); }
    // Room for `capacity` bytes in all, made at once.
    void Reserve(std::size_t capacity);

  private:
    friend class ListFieldWriter;
    // The writer asks for room and moves the end with the fewest steps: the ends are kept as pointers.
    std::unique_ptr<char[]> data_;
    char* end_ = nullptr;    // after the last byte written
    char* limit_ = nullptr;  // after the room made
};

// A record's fixed text field (FixedText): written from its whole units, blanks and NULs included.
template <class Field>
concept FixedTextField = requires(const Field& field) {
    { field.textUnits() } -> std::same_as<std::u16string_view>;
    { field.units().data() } -> std::convertible_to<const char16_t*>;
};

// Appends fields, line after line, straight to one buffer: no string is built for a field or a line.
// A character outside code page 936 is written as "?" and noted; it never stops the file.
class ListFieldWriter {
  public:
    // Appends to a string, which holds exactly what was written after every call.
    ListFieldWriter(std::string& out, ListLineForm form) : text_(&out), form_(form) {}
    // Writes the file form into a buffer: the quick way a whole file is written.
    explicit ListFieldWriter(ListFileBuffer& out) : buffer_(&out), form_(ListLineForm::File) {}
    // Writes either form into a buffer, which its user may empty between lines.
    ListFieldWriter(ListFileBuffer& out, ListLineForm form) : buffer_(&out), form_(form) {}

    // A field of one value.
    template <class Value>
    void Add(const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            AddInteger(value);
        } else if constexpr (std::is_convertible_v<const Value&, std::u16string_view>) {
            AddUnits(value);
        } else if constexpr (FixedTextField<Value>) {
            AddFieldUnits<std::tuple_size_v<std::remove_cvref_t<decltype(value.units())>>>(value.units().data());
        } else {
            BeginField();
            AppendPart(value);
            EndField();
        }
    }

    // A field of several parts (the members of a member list), each quoted as a whole value is.
    void BeginField() {
        char* at = PutSeparator(Room(2));
        *at++ = '"';
        Fill(at);
    }
    void AppendPart(std::string_view utf8);
    void AppendPart(std::u16string_view units);
    template <std::integral Number>
    void AppendPart(Number number) {
        char* at = Room(kMaxIntegerChars);
        Fill(std::to_chars(at, at + kMaxIntegerChars, number).ptr);  // digits and a sign are the same in both forms
    }
    void EndField() { Put('"'); }

    // A part of a fixed field's text (CutNullUnits of its units) in one go, when its units are all
    // printable and none is `also`; false, and nothing written, for any other field.
    template <char also, class Field>
        requires FixedTextField<Field>
    bool AppendPrintableField(const Field& field) {
        constexpr std::size_t kSize = std::tuple_size_v<std::remove_cvref_t<decltype(field.units())>>;
        char* at = Room(kSize);
        char* end = PutPrintableField<kSize, also>(field.units().data(), at);
        Fill(end != nullptr ? end : at);  // a string is cut back to what it held
        return end != nullptr;
    }

    // The "|" between two members of a member list.
    void AppendMemberSeparator() { Put('|'); }

    // A part of number characters only (digits, a sign, a point, an exponent): the same bytes in both
    // forms, never quoted. `put(at)` writes at most `maxChars` of them at `at` and gives their end, so
    // each number goes straight into the line.
    template <class PutNumber>
    void AppendNumberPart(std::size_t maxChars, PutNumber put) {
        Fill(put(Room(maxChars)));
    }
    template <class PutNumber>
    void AddNumber(std::size_t maxChars, PutNumber put) {
        char* at = PutSeparator(Room(maxChars + 3));
        *at++ = '"';
        at = put(at);
        *at++ = '"';
        Fill(at);
    }

    // A part whose bytes depend on nothing but `key` while this writer lives (the text of an enumerated
    // value, a member's name by its index, within one file): `write()` appends it through this writer
    // the first time, and after that the bytes it wrote are appended again. Keys are the caller's; one
    // key must always stand for the same part.
    template <class WritePart>
    void AppendKept(uint64_t key, WritePart write) {
        if (AppendKeptBytes(key)) return;
        const std::size_t at = Size();
        write();
        Keep(key, at);
    }
    // A field of one such text: `text()` gives it the first time. The quotes are kept with the text,
    // so a field met again is one append.
    template <class MakeText>
    void AddKept(uint64_t key, MakeText text) {
        if (AddKeptField(key)) return;
        BeginSeparator();
        AppendKept(key, [&] {
            Put('"');
            AppendPart(std::string_view(text()));
            Put('"');
        });
    }

    // The field kept for the key by AddKept, when there is one: false, and nothing written, when not.
    bool AddKeptField(uint64_t key) {
        const KeptField* field = FindKept(key);
        if (field == nullptr) return false;
        // The separator and the kept bytes in one go: the commonest field of a file.
        char* at = PutSeparator(Room(field->size + kCopyChunk));
        Fill(CopyKept(*field, at));
        return true;
    }

    // Ends the line; the next field starts a new one.
    void EndLine(TrailingComma trailing) {
        char* at = Room(3);
        if (trailing == TrailingComma::Yes) *at++ = ',';
        if (form_ == ListLineForm::File) {
            *at++ = '\r';
            *at++ = '\n';
        }
        Fill(at);
        first_ = true;
    }

    // Whole lines another writer of the same form wrote before (their ends included), appended as they
    // are; `substituted` tells whether a character in them was written as "?".
    void AppendLines(std::string_view bytes, bool substituted) {
        Put(bytes);
        first_ = true;
        substituted_ = substituted_ || substituted;
    }

    // A character had to be written as "?".
    bool substituted() const { return substituted_; }

  private:
    static constexpr std::size_t kMaxIntegerChars = 21;  // a sign and 20 digits

    template <std::integral Number>
    void AddInteger(Number number) {
        // A separator, two quotes and the digits with a sign.
        char* at = PutSeparator(Room(3 + kMaxIntegerChars));
        *at++ = '"';
        at = std::to_chars(at, at + kMaxIntegerChars, number).ptr;
        *at++ = '"';
        Fill(at);
    }
    void AddUnits(std::u16string_view units);
    // A field of the text a fixed field's units hold (CutNullUnits). Inline for the common field of
    // printable units, whose size each column knows.
    template <std::size_t N>
    void AddFieldUnits(const char16_t* field) {
        // A separator, the quotes and a byte for each unit of the field at most.
        char* at = PutSeparator(Room(N + 3));
        *at++ = '"';
        if (char* end = PutPrintableField<N>(field, at)) {
            *end++ = '"';
            Fill(end);
            return;
        }
        AddFieldText(std::u16string_view(field, N), at);
    }
    // The rest of such a field the general way, from its opening quote (which ends at `at`) on.
    void AddFieldText(std::u16string_view field, char* at);

    // Room for `size` bytes at the end, to be written in place and then ended by Fill; nothing else
    // is written in between. A buffer with room enough answers here, without a call.
    char* Room(std::size_t size) {
        if (buffer_ != nullptr && static_cast<std::size_t>(buffer_->limit_ - buffer_->end_) >= size) return buffer_->end_;
        return MakeRoom(size);
    }
    char* MakeRoom(std::size_t size);
    // The bytes up to `end` were written.
    void Fill(char* end) {
        if (buffer_ != nullptr) [[likely]] {
            buffer_->end_ = end;
        } else {
            FillText(end);
        }
    }
    // Fill for a string, out of line: every field inlines Fill, and a whole file goes to a buffer.
    void FillText(char* end);
    std::size_t Size() const { return buffer_ != nullptr ? buffer_->bytes().size() : text_->size(); }
    const char* Data() const { return buffer_ != nullptr ? buffer_->data_.get() : text_->data(); }
    void Put(char c) {
        char* at = Room(1);
        *at++ = c;
        Fill(at);
    }
    void Put(std::string_view bytes) {
        char* at = Room(bytes.size());
        std::copy(bytes.begin(), bytes.end(), at);
        Fill(at + bytes.size());
    }
    // The comma before every field but a line's first, at `at`; gives the end.
    char* PutSeparator(char* at) {
        if (!first_) *at++ = ',';
        first_ = false;
        return at;
    }
    void BeginSeparator() { Fill(PutSeparator(Room(1))); }
    // Appends a part of a value that holds no quote or line break.
    void AppendPlain(std::string_view utf8);
    void AppendQuoted(char c);
    // Appends the units from the first that is not plain ASCII on.
    void AppendRest(std::u16string_view units);
    // AppendRest in the file form: ASCII and code page 936 in one pass.
    void AppendRestToFile(std::u16string_view units);
    // What each character of the code page's range was found to be, by unit.
    using Cp936Units = std::array<uint16_t, 0x10000>;
    // Appends the bytes kept for the key; false when none are. A substitution in them was noted when
    // they were made.
    bool AppendKeptBytes(uint64_t key) {
        const KeptField* field = FindKept(key);
        if (field == nullptr) return false;
        Fill(CopyKept(*field, Room(field->size + kCopyChunk)));
        return true;
    }
    // Keeps what was appended from `at` on for the key.
    void Keep(uint64_t key, std::size_t at);
    // Where a key's search starts among kept_'s slots.
    std::size_t KeptSlot(uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> keptShift_);
    }

    struct KeptField {
        uint64_t key = 0;
        uint32_t at = 0;  // in keptBytes_
        uint32_t size = 0;
    };
    // FindKept past the slot, which another key took.
    const KeptField* FindKeptAfter(uint64_t key, std::size_t slot) const;
    // Puts a field in the first free slot from its key's own on.
    void Place(const KeptField& field);
    static constexpr int kFirstKeptBits = 8;
    const KeptField* FindKept(uint64_t key) const {
        if (kept_.empty()) return nullptr;
        const std::size_t slot = KeptSlot(key);
        const KeptField& field = kept_[slot];
        if (field.key == key && field.size != 0) return &field;  // mostly at once
        return field.size != 0 ? FindKeptAfter(key, slot) : nullptr;
    }
    // Kept parts are a few bytes each ("Off", "Analog"): they are copied a whole chunk at a time, which
    // takes no call. keptBytes_ ends in a chunk of padding, so reading whole chunks never leaves it,
    // and the room made for a part has a chunk to spare. Gives the end of the part.
    static constexpr std::size_t kCopyChunk = 16;
    char* CopyKept(const KeptField& field, char* at) const {
        const char* from = keptBytes_.data() + field.at;
        for (std::size_t done = 0; done < field.size; done += kCopyChunk) std::memcpy(at + done, from + done, kCopyChunk);
        return at + field.size;
    }

    // Where the bytes go: one of the two.
    std::string* text_ = nullptr;
    ListFileBuffer* buffer_ = nullptr;
    ListLineForm form_;
    // The kept parts by key: a key taken, the slots after its own that others took are tried in turn
    // up to a free one. At most half the slots are taken, and the slots double before more are, so
    // every part is made once per file: a file has a few dozen enumerated texts and tones, and at most
    // one name per group list.
    std::vector<KeptField> kept_;
    std::size_t keptCount_ = 0;
    int keptShift_ = 64;  // 64 less the bits of kept_'s size
    std::vector<char> keptBytes_;  // the kept parts one after another, then kCopyChunk bytes of padding
    std::string utf8_;     // a run of non-ASCII units in UTF-8, reused from field to field
    std::string encoded_;  // a run's code page bytes on their way into a buffer
    bool first_ = true;
    bool substituted_ = false;
};

// Writes lines to a sink in code page 936. A character outside the code page is written as "?" and
// noted; it never stops the file.
class ListFileWriter {
  public:
    explicit ListFileWriter(ByteSink& sink) : sink_(sink) {}

    // False once the sink failed; nothing more is written then.
    bool WriteLine(std::string_view utf8Line);

    bool ok() const { return ok_; }
    bool substituted() const { return substituted_; }

  private:
    ByteSink& sink_;
    std::string buffer_;
    bool ok_ = true;
    bool substituted_ = false;
};
