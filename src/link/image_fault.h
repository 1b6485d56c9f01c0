#pragma once

// Where a stored value has no form in the radio image: a builder that refuses a value says which
// list, record and field it is, so that the refused write can name them to the user.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

struct ImageFaultPlace {
    int32_t listKey = 0;  // language key (section OTHER) of the list's title
    int32_t number = 0;   // 1-based record number; 0 for a list's settings, which are no record
    std::string name;     // the record's name, where it has one
    std::string field;

    bool operator==(const ImageFaultPlace&) const = default;
};

// A stored value the image cannot hold. The builder names the field where it throws; the list and
// record are added on the way out by the scopes below.
class ImageValueError : public std::runtime_error {
  public:
    ImageValueError(std::string_view field, const char* what) : std::runtime_error(what) {
        place.field = field;
    }
    ImageFaultPlace place;
};

// Runs pack; an ImageValueError from it that names no list yet is given this list and record. The
// name is a text or a text field, read only when a value is refused.
template <class Name = std::string_view, class Pack>
void PackImagePlace(int32_t listKey, int32_t number, const Name& name, Pack&& pack) {
    try {
        pack();
    } catch (ImageValueError& error) {
        if (error.place.listKey == 0) {
            error.place.listKey = listKey;
            error.place.number = number;
            if constexpr (std::is_convertible_v<const Name&, std::string_view>) {
                error.place.name = std::string_view(name);
            } else {
                error.place.name = name.text();
            }
        }
        throw;
    }
}

// Runs pack; a value it refuses without naming the field (a length, range or digit error of a
// packing helper) is named as `field`.
template <class Pack>
void PackField(std::string_view field, Pack&& pack) {
    try {
        pack();
    } catch (const ImageValueError&) {
        throw;
    } catch (const std::logic_error& error) {
        throw ImageValueError(field, error.what());
    }
}

// A field value for its one image byte; one outside 0-255 throws, so the build fails instead of
// storing a cut value.
inline uint8_t CheckedByte(int value, std::string_view field) {
    if (value < 0 || value > 0xFF) throw ImageValueError(field, "value does not fit its byte");
    return static_cast<uint8_t>(value);
}

// One field of a byte shared by several: its value and the bits it has.
struct PackedBits {
    int value;
    int width;
    std::string_view field;
};

// The fields of a shared byte, lowest bits first, added at their places as the image has always
// taken them. A sum outside 0-255 throws naming the first field outside its bits (or the first one).
uint8_t PackedByte(std::initializer_list<PackedBits> fields);

// The place of the first value refused since the last image build began; nothing when the build
// failed for another reason or did not fail.
const std::optional<ImageFaultPlace>& LastImageFault();
void ClearImageFault();
void NoteImageFault(const ImageFaultPlace& place);

// The user's message for a refused value: list, record (number and name) and field.
std::string ImageFaultText(const ImageFaultPlace& place);
