#include "codeplug_file/contact_stream.h"

#include <algorithm>
#include <string_view>

#include "core/record_access.h"
#include "core/record_bytes.h"
#include "core/unicode.h"
#include "platform/codepage.h"

namespace {

constexpr std::size_t kHeaderBytes = 6;
constexpr uint8_t kUnknownCharacter = '?';

// The text as the stream stores it: trailing blanks removed, cut at the first NUL.
template <std::size_t N>
std::string StoredText(const FixedText<N>& field) {
    return field.text();
}

// 7-bit codes go least significant bit first, filling each byte from bit 0 upwards; `bit` is
// the position in the last byte and carries over from one text of the entry to the next.
void PutSevenBitText(std::vector<uint8_t>& out, int& bit, std::string_view utf8) {
    const auto put = [&](uint8_t code) {
        if (bit == 0) out.push_back(0);
        out.back() |= static_cast<uint8_t>(code << bit);
        if (bit >= 2) out.push_back(static_cast<uint8_t>(code >> (8 - bit)));
        bit = (bit + 7) % 8;
    };
    // Every character outside printable ASCII, double-byte ones included, becomes "?".
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        if (unit >= 0xDC00 && unit <= 0xDFFF) continue;  // second half of a pair: one character, one "?"
        put(unit >= 1 && unit <= 126 ? static_cast<uint8_t>(unit) : kUnknownCharacter);
    }
    put(0);
}

// The text in code page 936 and its ending NUL, as Utf8ToCp936 gives it for the text's UTF-8 form.
// The conversions' room is kept from text to text: a full list packs 6,000 of them.
void PutCp936Text(std::vector<uint8_t>& out, std::u16string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
        out.insert(out.end(), text.begin(), text.end());
    } else {
        thread_local std::string utf8;
        thread_local std::string bytes;
        utf8.clear();
        bytes.clear();
        AppendUtf8(text, utf8);
        AppendCp936(utf8, bytes);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    out.push_back(0);
}

bool PutEntry(std::vector<uint8_t>& out, const DigiContactData& c, ContactPacking packing) {
    if (c.Code < 0 || c.Code > 0xFFFFFF || c.ID < 0 || c.ID > 0xFFFFF || c.Call_Type < 0 || c.Call_Type > 3 ||
        c.Ring < 0 || c.Ring > 3) {
        return false;
    }
    out.push_back(static_cast<uint8_t>(c.Code & 0xFF));
    out.push_back(static_cast<uint8_t>((c.Code >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>((c.Code >> 16) & 0xFF));
    out.push_back(static_cast<uint8_t>(c.ID & 0xFF));
    out.push_back(static_cast<uint8_t>((c.ID >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(((c.ID >> 16) & 0x0F) | (c.Call_Type << 4) | (c.Ring << 6)));

    if (packing == ContactPacking::SevenBit) {
        const std::string texts[] = {StoredText(c.Name), StoredText(c.City),    StoredText(c.CallSign),
                                     StoredText(c.Prov), StoredText(c.Country), StoredText(c.Remarks)};
        int bit = 0;
        for (const auto& text : texts) PutSevenBitText(out, bit, text);
    } else {
        for (const std::u16string_view text : {c.Name.textUnits(), c.City.textUnits(), c.CallSign.textUnits(),
                                               c.Prov.textUnits(), c.Country.textUnits(), c.Remarks.textUnits()}) {
            PutCp936Text(out, text);
        }
    }
    return true;
}

// Reads one entry's texts; false when a text runs past the end of the stream.
class EntryReader {
public:
    EntryReader(std::span<const uint8_t> stream, std::size_t pos) : stream_(stream), pos_(pos) {}

    std::size_t position() const { return bit_ > 0 ? pos_ + 1 : pos_; }

    // 7 bits at the current position; nullopt past the end of the stream.
    std::optional<uint8_t> TakeSevenBits() {
        if (pos_ >= stream_.size()) return std::nullopt;
        unsigned value = stream_[pos_] >> bit_;
        if (bit_ >= 2) {
            if (pos_ + 1 >= stream_.size()) return std::nullopt;
            value |= static_cast<unsigned>(stream_[pos_ + 1]) << (8 - bit_);
        }
        pos_ += static_cast<std::size_t>((bit_ + 7) / 8);
        bit_ = (bit_ + 7) % 8;
        return static_cast<uint8_t>(value & 0x7F);
    }

    // The 7-bit text keeps its ending NUL, as the stream holds it.
    std::optional<std::u16string> SevenBitText() {
        std::u16string text;
        for (;;) {
            const auto code = TakeSevenBits();
            if (!code) return std::nullopt;
            text += static_cast<char16_t>(*code);
            if (*code == 0) return text;
        }
    }

    // The code page 936 text, decoded straight into the field (cut to it and padded with blanks).
    template <std::size_t N>
    bool Cp936Text(FixedText<N>& field) {
        const std::size_t start = pos_;
        while (pos_ < stream_.size() && stream_[pos_] != 0) ++pos_;
        if (pos_ >= stream_.size()) return false;
        record_bytes_detail::GetTextInto(stream_.subspan(start, pos_ - start), field.units());
        ++pos_;
        return true;
    }

private:
    std::span<const uint8_t> stream_;
    std::size_t pos_;
    int bit_ = 0;
};

}  // namespace

std::optional<std::vector<uint8_t>> PackContacts(const ContactSlots& contacts,
                                                 ContactPacking packing) {
    std::vector<uint8_t> stream;
    stream.reserve(16 * 1024);
    // A slot the list does not store is unused.
    for (std::size_t k = 0; k < contacts.StoredSize(); ++k) {
        const DigiContactData& contact = contacts[k];
        if (!IsPresent(contact)) continue;
        if (!PutEntry(stream, contact, packing)) return std::nullopt;
    }
    stream.push_back(0);
    if (stream.size() > kContactStreamCapacity) return std::nullopt;
    return stream;
}

UnpackStatus UnpackContacts(std::span<const uint8_t> stream, int32_t count, ContactPacking packing,
                            ContactSlots& contacts) {
    using List = ContactSlots;
    // Entries are read from a buffer of the stream's full capacity, zero after the stored bytes,
    // so a text that runs past the stored length ends on the zeros and the entry counts as the
    // stream ending early; only a text running past the capacity breaks the file.
    std::vector<uint8_t> buffer(kContactStreamCapacity, 0);
    const std::size_t length = std::min(stream.size(), buffer.size());
    std::copy(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length), buffer.begin());

    std::size_t pos = 0;
    for (int32_t i = 0; i < count && List::Contains(i); ++i) {
        if (pos + kHeaderBytes > buffer.size()) return UnpackStatus::Overrun;
        const uint8_t* h = buffer.data() + pos;
        DigiContactData c;
        c.Code = h[0] | (h[1] << 8) | (h[2] << 16);
        c.ID = h[3] | (h[4] << 8) | ((h[5] & 0x0F) << 16);
        c.Call_Type = static_cast<int16_t>((h[5] >> 4) & 3);
        c.Ring = static_cast<int16_t>((h[5] >> 6) & 3);
        c.Valid = 1;

        EntryReader reader(buffer, pos + kHeaderBytes);
        if (packing == ContactPacking::SevenBit) {
            std::optional<std::u16string> texts[6];
            for (auto& text : texts) {
                text = reader.SevenBitText();
                if (!text) return UnpackStatus::Overrun;
            }
            c.Name.assignUnits(*texts[0]);
            c.City.assignUnits(*texts[1]);
            c.CallSign.assignUnits(*texts[2]);
            c.Prov.assignUnits(*texts[3]);
            c.Country.assignUnits(*texts[4]);
            c.Remarks.assignUnits(*texts[5]);
        } else if (!reader.Cp936Text(c.Name) || !reader.Cp936Text(c.City) || !reader.Cp936Text(c.CallSign) ||
                   !reader.Cp936Text(c.Prov) || !reader.Cp936Text(c.Country) || !reader.Cp936Text(c.Remarks)) {
            return UnpackStatus::Overrun;
        }
        contacts[static_cast<std::size_t>(i)] = c;
        pos = reader.position();

        // A complete stream still holds its final zero byte after the last entry.
        if (pos >= length) {
            for (int32_t k = i; k < count && List::Contains(k); ++k) contacts[static_cast<std::size_t>(k)].Valid = 0;
            return UnpackStatus::EndedEarly;
        }
    }
    return UnpackStatus::Complete;
}
