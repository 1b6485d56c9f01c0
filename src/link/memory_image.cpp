#include "link/memory_image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/band.h"
#include "core/fixed_text.h"
#include "core/list_checks.h"
#include "core/list_clipboard.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "core/ui_host.h"
#include "link/image_converters.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/protocol.h"

bool ImageReady = false;
bool MarkPassBlocks = true;
bool EpmMode = false;

namespace {

std::function<void()> epmClearHook;

uint8_t* Image() { return CommData().data(); }

void RunBuilder(ImageBuilder slot, const Codeplug& cp) {
    const ImageBuilderFn builder = GetImageBuilder(slot);
    if (builder == nullptr) return;
    try {
        builder(cp);
    } catch (...) {
        // A builder that traps nothing of its own: its image is as unusable as a trapped failure's.
        ImageReady = false;
    }
}

bool RunReader(ImageReader slot, Codeplug& staging) {
    const ImageReaderFn reader = GetImageReader(slot);
    if (reader == nullptr) return true;
    try {
        return reader(staging);
    } catch (...) {
        return false;
    }
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::span<uint8_t, kCommDataSize> CommData() {
    // Anonymous pages read as zero until written, so a run that moves a few thousand blocks touches
    // only those.
    static uint8_t* const image = [] {
        void* pages =
            ::mmap(nullptr, kCommDataSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        return static_cast<uint8_t*>(pages);
    }();
    return std::span<uint8_t, kCommDataSize>(image, kCommDataSize);
}

void ClearCommData() {
    // Handing the pages back zeroes them without touching 128 MiB; the fallback writes zeros only
    // should the kernel refuse.
    if (::madvise(Image(), kCommDataSize, MADV_DONTNEED) != 0) std::memset(Image(), 0, kCommDataSize);
    if (EpmMode) {
        EpmBlockMap().Clear();
        if (epmClearHook) {
            const auto hook = epmClearHook;
            hook();
        }
    }
}

std::span<uint8_t> ImageBytes(uint32_t address, std::size_t count) {
    if (!IsInImage(address, static_cast<int64_t>(count))) throw std::out_of_range("image range");
    return CommData().subspan(address, count);
}

bool IsCodeplugTransferred() { return CommObjects[1] > 0; }

void SetEpmClearHook(std::function<void()> hook) { epmClearHook = std::move(hook); }

bool IsPackCategoryOn(int16_t flag) {
    if (MarkPassBlocks) return true;
    return EpmMode && flag > 0;
}

void RunImageBuild(std::string_view errorText, int32_t listKey, const std::function<void()>& build) {
    try {
        PackImagePlace(listKey, 0, {}, build);
    } catch (const ImageValueError& error) {
        ImageReady = false;
        NoteImageFault(error.place);
        Ui().ShowMessage(errorText);
    } catch (...) {
        ImageReady = false;
        Ui().ShowMessage(errorText);
    }
}

void SetCommDataAll(Codeplug& cp) {
    ImageReady = true;
    ClearImageFault();
    if (IsCodeplugTransferred()) {
        CompactContacts(cp);
        for (std::size_t i = 0; i < kImageBuilderCount; ++i) {
            const auto slot = static_cast<ImageBuilder>(i);
            if (slot != ImageBuilder::Contact) RunBuilder(slot, cp);
        }
    }
    RunBuilder(ImageBuilder::Contact, cp);
}

bool GetAllFromCommData(Codeplug& staging) {
    const bool codeplug = IsCodeplugTransferred();
    for (const ImageReader slot :
         {ImageReader::Channel, ImageReader::Person, ImageReader::Zone, ImageReader::OneKey, ImageReader::GCall}) {
        if (codeplug && !RunReader(slot, staging)) return false;
    }
    if (!RunReader(ImageReader::Contact, staging)) return false;
    if (!codeplug) return true;
    for (const ImageReader slot :
         {ImageReader::Option, ImageReader::Tone5, ImageReader::Tone2, ImageReader::Dtmf, ImageReader::Scan,
          ImageReader::Alarm, ImageReader::EmgCode, ImageReader::AesKey, ImageReader::Roam}) {
        if (!RunReader(slot, staging)) return false;
    }
    try {
        CheckListLinks(staging);
    } catch (...) {
        return false;
    }
    return RunReader(ImageReader::GpsZone, staging);
}

bool ApplyRadioBand() {
    if (IsKnownBandCode(RadioBandCode) && !RadioBandText.empty() && AdoptBand(RadioBandCode, RadioBandText)) {
        return true;
    }
    Ui().ShowMessage(kBandErrorText);
    return false;
}

void CompactContacts(Codeplug& cp) {
    auto& contacts = cp.ContactList;
    const int32_t count = static_cast<int32_t>(contacts.size());
    for (int32_t a = 0; a < count; ++a) {
        if (!IsPresent(contacts[static_cast<std::size_t>(a)])) {
            for (int32_t i = a + 1; i < count; ++i) {
                if (!IsPresent(contacts[static_cast<std::size_t>(i)])) continue;
                std::swap(contacts[static_cast<std::size_t>(a)], contacts[static_cast<std::size_t>(i)]);
                contacts[static_cast<std::size_t>(a)].ID = a + 1;
                contacts[static_cast<std::size_t>(i)].ID = i + 1;
                RelinkContact(cp, a, i);
                RelinkClipboardContact(a, i);
                break;
            }
        }
        // No present contact follows: the rest stays as it is.
        if (!IsPresent(contacts[static_cast<std::size_t>(a)])) return;
    }
}

void RelinkContact(Codeplug& cp, int32_t newPosition, int32_t oldPosition) {
    for (auto& channel : cp.ChannelList) {
        if (IsPresent(channel)) RelinkContactIn(channel, newPosition, oldPosition);
    }
    ForEachStoredSlot(cp.GroupCallList, [&](GCall& group) {
        if (IsPresent(group)) RelinkContactIn(group, newPosition, oldPosition);
    });
    RelinkOneTouchContact(cp, newPosition, oldPosition);
}

bool IsBitmapBitSet(uint32_t bitmap, int position) {
    if (position < 0) return false;
    const int64_t address = int64_t{bitmap} + position / 8;
    if (!IsInImage(address, 1)) return false;
    return (Image()[address] >> (position % 8) & 1) != 0;
}

void SetBitmapBit(uint32_t bitmap, int position) {
    if (position < 0) throw std::out_of_range("bitmap position");
    const int64_t address = int64_t{bitmap} + position / 8;
    if (!IsInImage(address, 1)) throw std::out_of_range("image range");
    Image()[address] |= static_cast<uint8_t>(1U << (position % 8));
}

std::optional<uint32_t> ContactRecordNumber(int position) {
    if (position < 0 || position >= kContactPositions) return std::nullopt;
    const uint32_t entry = ContactIndexAddress(static_cast<uint32_t>(position));
    const uint8_t* bytes = Image() + entry;
    if (bytes[3] > 0x7F) return std::nullopt;
    const uint32_t number =
        uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    if (number >= static_cast<uint32_t>(kContactPositions)) return std::nullopt;
    return number;
}

int HexDigitValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    throw std::invalid_argument("not a hexadecimal digit");
}

void PutDigitCode(uint32_t address, const DTMFInfomation& code) {
    const auto field = ImageBytes(address, 16);
    const std::u16string digits = Utf8ToUtf16(TrimNullStr(code.Code.raw()));
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (static_cast<int>(i) < code.Length) {
            // A length beyond the text names a digit that is not there.
            if (i >= digits.size()) throw std::invalid_argument("code shorter than its length");
            field[i] = static_cast<uint8_t>(HexDigitValue(digits[i]));
        } else {
            field[i] = 0xFF;
        }
    }
}

void GetDigitCode(uint32_t address, DTMFInfomation& code) {
    const auto field = ImageBytes(address, 16);
    std::string digits;
    for (const uint8_t byte : field) {
        if (byte > 0x0F) break;
        digits.push_back(kHexDigits[byte]);
    }
    code.Code = digits;
    code.Length = static_cast<int16_t>(digits.size());
}

void PutHexText(uint32_t address, std::string_view text) {
    const std::u16string digits = Utf8ToUtf16(text);
    const std::size_t pairs = std::min<std::size_t>(digits.size() / 2, 32);
    const std::size_t odd = digits.size() % 2;
    const auto field = ImageBytes(address, pairs + odd);
    for (std::size_t i = 0; i < pairs; ++i) {
        field[i] = static_cast<uint8_t>(HexDigitValue(digits[2 * i]) * 16 + HexDigitValue(digits[2 * i + 1]));
    }
    if (odd != 0) field[pairs] = static_cast<uint8_t>(HexDigitValue(digits.back()));
}

std::string GetHexText(uint32_t address, int digitCount) {
    if (digitCount <= 0) return {};
    const auto count = static_cast<std::size_t>(digitCount);
    const auto field = ImageBytes(address, count / 2 + count % 2);
    std::string text;
    for (std::size_t i = 0; i < count / 2; ++i) {
        text.push_back(kHexDigits[field[i] >> 4]);
        text.push_back(kHexDigits[field[i] & 0x0F]);
    }
    if (count % 2 != 0) {
        const uint8_t last = field[count / 2];
        if (last >= 0x10) text.push_back(kHexDigits[last >> 4]);
        text.push_back(kHexDigits[last & 0x0F]);
    }
    return text;
}

void ResetMemoryImage() {
    ClearCommData();
    EpmBlockMap().Clear();
    ImageReady = false;
    MarkPassBlocks = true;
    EpmMode = false;
    epmClearHook = nullptr;
    RestoreImageConverters();
}
