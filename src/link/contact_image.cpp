#include "link/contact_image.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/epm_categories.h"
#include "core/freq_codec.h"
#include "core/image_text.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "link/memory_image.h"
#include "link/passes.h"

namespace {

constexpr int32_t kContactListText = 12005;

static_assert(kContactCapacity == static_cast<std::size_t>(kContactPositions));

// The production export's contact category.
constexpr std::size_t kContactCategory = 5;

// Offsets inside a contact record.
constexpr std::size_t kCallTypeAt = 0;
constexpr std::size_t kNameAt = 1;
constexpr std::size_t kCityAt = 19;
constexpr std::size_t kCallIdAt = 35;
constexpr std::size_t kRingAt = 39;
constexpr std::size_t kCallSignAt = 40;
constexpr std::size_t kProvAt = 49;
constexpr std::size_t kCountryAt = 66;
constexpr std::size_t kRemarksAt = 83;

bool IsVibrationFitted() { return OptionBlock.Bytes[OptionBlockData::kVibration] != 0; }

// Without the vibration accessory only the ring options below 2 exist.
int RingOption(int ring) { return !IsVibrationFitted() && ring >= 2 ? 0 : ring; }

}  // namespace

std::array<uint8_t, kContactRecordSize> PackContactRecord(const DigiContactData& contact) {
    std::array<uint8_t, kContactRecordSize> record{};
    const std::span<uint8_t> bytes(record);
    bytes[kCallTypeAt] = CheckedByte(contact.Call_Type, "Call_Type");
    PutStrAnsi(bytes.subspan(kNameAt, 16), contact.Name.text());
    PutStrAnsi(bytes.subspan(kCityAt, 15), contact.City.text());
    // An ID outside eight digits has no stored form; it must not go out erased.
    if (contact.Code < 0 || !PutBcd8(bytes.subspan<kCallIdAt, 4>(), static_cast<uint32_t>(contact.Code))) {
        throw ImageValueError("Code", "call ID does not fit eight digits");
    }
    bytes[kRingAt] = CheckedByte(RingOption(contact.Ring), "Ring");
    PutStrAnsi(bytes.subspan(kCallSignAt, 8), contact.CallSign.text());
    PutStrAnsi(bytes.subspan(kProvAt, 16), contact.Prov.text());
    PutStrAnsi(bytes.subspan(kCountryAt, 16), contact.Country.text());
    PutStrAnsi(bytes.subspan(kRemarksAt, 16), contact.Remarks.text());
    return record;
}

bool UnpackContactRecord(std::span<const uint8_t> record, DigiContactData& contact) {
    if (record.size() < kContactRecordSize) return false;
    const std::optional<uint32_t> code = GetBcd8(record.subspan<kCallIdAt, 4>());
    if (!code) return false;
    contact.Call_Type = record[kCallTypeAt];
    contact.Name = GetStrAnsi(record.subspan(kNameAt, 18));
    contact.City = GetStrAnsi(record.subspan(kCityAt, 16));
    contact.Code = static_cast<int32_t>(*code);
    contact.Ring = static_cast<int16_t>(RingOption(record[kRingAt]));
    contact.CallSign = GetStrAnsi(record.subspan(kCallSignAt, 9));
    contact.Prov = GetStrAnsi(record.subspan(kProvAt, 17));
    contact.Country = GetStrAnsi(record.subspan(kCountryAt, 17));
    contact.Remarks = GetStrAnsi(record.subspan(kRemarksAt, 17));
    return true;
}

void SetCommDataByContact(const Codeplug& cp) {
    if (!IsCodeplugTransferred()) return;
    RunImageBuild(kContactBuildErrorText, kContactListText, [&] {
        const auto image = CommData();
        std::fill_n(image.begin() + kContactBitmap, kContactBitmapWriteSize, uint8_t{0xFF});
        const bool category = IsPackCategoryOn(EpmWriteFlags[kContactCategory]);
        for (uint32_t j = 0; j < kContactCapacity; ++j) {
            const DigiContactData& contact = cp.ContactList[j];
            const uint32_t entry = ContactIndexAddress(j);
            const uint32_t bitmapByte = kContactBitmap + j / 8;
            if (!IsPresent(contact)) {
                std::fill_n(image.begin() + entry, kContactIndexEntrySize, uint8_t{0xFF});
                MarkUsedBlocks(entry, kContactIndexEntrySize);
                MarkUsedBlocks(bitmapByte, 1);
                continue;
            }
            std::array<uint8_t, kContactRecordSize> record{};
            PackImagePlace(kContactListText, static_cast<int32_t>(j + 1), contact.Name,
                           [&] { record = PackContactRecord(contact); });
            if (category) {
                MarkUsedBlocks(entry, kContactIndexEntrySize);
                MarkUsedBlocks(bitmapByte, 1);
            }
            for (uint32_t k = 0; k < kContactIndexEntrySize; ++k) image[entry + k] = static_cast<uint8_t>(j >> (8 * k));
            // Clearing, not subtracting: a second build must not borrow from the other bits.
            image[bitmapByte] &= static_cast<uint8_t>(~(1u << (j % 8)));
            const uint32_t address = ContactRecordAddress(j);
            std::copy(record.begin(), record.end(), image.begin() + address);
            if (category) MarkUsedBlocks(address, kContactRecordSize);
        }
    });
}

bool GetContactFromCommData(Codeplug& staging) {
    if (!IsCodeplugTransferred()) return true;
    // Decoded aside, so a record that fails leaves the staging list as it was.
    auto contacts = staging.ContactList;
    std::vector<int32_t> present;
    const auto image = CommData();
    for (int b = 0; b < kContactPositions; ++b) {
        DigiContactData& contact = contacts[static_cast<std::size_t>(b)];
        // The record the read fetched: the one the entry names, and only when it names one of the list.
        const std::optional<uint32_t> number = ContactRecordNumber(b);
        const bool used = number.has_value() && !IsBitmapBitSet(kContactBitmap, b);
        contact.Valid = used ? 1 : 0;
        if (!used) continue;
        if (!UnpackContactRecord(image.subspan(ContactRecordAddress(*number), kContactRecordSize), contact)) {
            return false;
        }
        present.push_back(b);
    }
    staging.ContactList = std::move(contacts);
    for (const int32_t b : present) ChangeContactRef(staging, b, b);
    return true;
}
