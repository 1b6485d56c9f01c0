#pragma once

// The lexical form every list file shares: each field in double quotes, fields joined by single
// commas, each line ended by CR LF, text in code page 936. A double quote inside a value is doubled
// and a CR or LF inside a value becomes a blank, so every value reads back as one field of one line.

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "list_io/byte_sink.h"

// Whether a line ends with a comma after its last field (an empty trailing field).
enum class TrailingComma { No, Yes };

// What a ListFieldWriter appends: the file's bytes (code page 936, each line ended by CR LF), or the
// program's UTF-8 text of lines without their ends.
enum class ListLineForm { File, Text };

// Appends fields, line after line, straight to one buffer: no string is built for a field or a line.
// A character outside code page 936 is written as "?" and noted; it never stops the file.
class ListFieldWriter {
  public:
    ListFieldWriter(std::string& out, ListLineForm form) : out_(out), form_(form) {}

    // A field of one value.
    template <class Value>
    void Add(const Value& value) {
        BeginField();
        AppendPart(value);
        EndField();
    }

    // A field of several parts (the members of a member list), each quoted as a whole value is.
    void BeginField() {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
    }
    void AppendPart(std::string_view utf8);
    void AppendPart(std::u16string_view units);
    template <std::integral Number>
    void AppendPart(Number number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        out_.append(digits, end);  // digits and a sign are the same in both forms
    }
    void EndField() { out_ += '"'; }

    // A part whose bytes depend on nothing but `key` while this writer lives (the text of an enumerated
    // value, a member's name by its index, within one file): `write()` appends it through this writer
    // the first time, and after that the bytes it wrote are appended again. Keys are the caller's; one
    // key must always stand for the same part.
    template <class WritePart>
    void AppendKept(uint64_t key, WritePart write) {
        if (AppendKeptBytes(key)) return;
        const std::size_t at = out_.size();
        write();
        Keep(key, at);
    }
    // A field of one such text: `text()` gives it the first time.
    template <class MakeText>
    void AddKept(uint64_t key, MakeText text) {
        BeginField();
        AppendKept(key, [&] { AppendPart(std::string_view(text())); });
        EndField();
    }

    // Ends the line; the next field starts a new one.
    void EndLine(TrailingComma trailing);

    // A character had to be written as "?".
    bool substituted() const { return substituted_; }

  private:
    // Appends a part of a value that holds no quote or line break.
    void AppendPlain(std::string_view utf8);
    void AppendQuoted(char c);
    // Appends a run of units other than ASCII in code page 936.
    void AppendCp936Run(std::u16string_view run);
    // What each character of the code page's range was found to be, by unit.
    using Cp936Units = std::array<uint16_t, 0x10000>;
    // Appends the bytes kept for the key; false when none are. A substitution in them was noted when
    // they were made.
    bool AppendKeptBytes(uint64_t key) {
        if (kept_.empty()) return false;
        const KeptField& field = kept_[KeptSlot(key)];
        if (field.key != key || field.size == 0) return false;
        out_.append(keptBytes_.data() + field.at, field.size);
        return true;
    }
    // Keeps what was appended from `at` on for the key.
    void Keep(uint64_t key, std::size_t at);
    static constexpr int kKeptSlotBits = 8;
    static std::size_t KeptSlot(uint64_t key) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - kKeptSlotBits));
    }

    struct KeptField {
        uint64_t key = 0;
        uint32_t at = 0;  // in keptBytes_
        uint32_t size = 0;
    };

    std::string& out_;
    ListLineForm form_;
    // A few hundred slots, each holding the last key that fell on it: a cache, not a map, so a slot
    // taken by another key only makes that part again.
    std::vector<KeptField> kept_;
    std::string keptBytes_;
    std::string utf8_;  // a run of non-ASCII units in UTF-8, reused from field to field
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
