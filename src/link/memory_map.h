#pragma once

// Where each list and settings area lies in the radio's memory, and the in-use bitmaps that say
// which records exist. Addresses are radio addresses, which index the memory image directly.
// Bitmaps: position p is the bit of value 2^(p mod 8) in the byte at the bitmap + p / 8; every
// bitmap means 1 = used except the contact bitmap, where 0 means used.

#include <cstdint>

// Channels: 256 records of 64 bytes, 128 to a 256 KiB bank.
inline constexpr uint32_t kChannelArea = 0x800000;
inline constexpr uint32_t kChannelRecordSize = 64;
inline constexpr uint32_t kChannelsPerBank = 128;
inline constexpr uint32_t kChannelBitmap = 0x24C1500;
inline constexpr uint32_t kChannelBitmapSize = 32;
inline constexpr int kChannelPositions = 256;
constexpr uint32_t ChannelAddress(uint32_t p) {
    return kChannelArea + (p / kChannelsPerBank) * 0x40000 + (p % kChannelsPerBank) * kChannelRecordSize;
}

// Zones: 16, each a member record and a name record.
inline constexpr uint32_t kZoneMemberArea = 0x1000000;
inline constexpr uint32_t kZoneMemberStride = 512;
inline constexpr uint32_t kZoneMemberSize = 32;
inline constexpr uint32_t kZoneNameArea = 0x2540000;
inline constexpr uint32_t kZoneNameSize = 32;
inline constexpr uint32_t kZoneBitmap = 0x24C1300;
inline constexpr uint32_t kZoneBitmapSize = 2;
inline constexpr int kZonePositions = 16;
constexpr uint32_t ZoneMemberAddress(uint32_t p) { return kZoneMemberArea + kZoneMemberStride * p; }
constexpr uint32_t ZoneNameAddress(uint32_t p) { return kZoneNameArea + kZoneNameSize * p; }

// Roaming channels (250 of 32 bytes) and roaming zones (64 of 128 bytes).
inline constexpr uint32_t kRoamingChannelArea = 0x1040000;
inline constexpr uint32_t kRoamingChannelSize = 32;
inline constexpr uint32_t kRoamingChannelBitmap = 0x1042000;
inline constexpr uint32_t kRoamingChannelBitmapSize = 32;
inline constexpr int kRoamingChannelPositions = 250;
inline constexpr uint32_t kRoamingZoneArea = 0x1043000;
inline constexpr uint32_t kRoamingZoneSize = 128;
inline constexpr uint32_t kRoamingZoneBitmap = 0x1042080;
inline constexpr uint32_t kRoamingZoneBitmapSize = 8;
inline constexpr int kRoamingZonePositions = 64;
constexpr uint32_t RoamingChannelAddress(uint32_t p) { return kRoamingChannelArea + kRoamingChannelSize * p; }
constexpr uint32_t RoamingZoneAddress(uint32_t p) { return kRoamingZoneArea + kRoamingZoneSize * p; }

// Scan lists: 16 records of 512 bytes, 16 to a 256 KiB bank; the radio keeps bytes 0-95 and
// 132-163 of each.
inline constexpr uint32_t kScanListArea = 0x1080000;
inline constexpr uint32_t kScanListStride = 512;
inline constexpr uint32_t kScanListsPerBank = 16;
inline constexpr uint32_t kScanListHeadSize = 96;
inline constexpr uint32_t kScanListTailOffset = 132;
inline constexpr uint32_t kScanListTailSize = 32;
inline constexpr uint32_t kScanListBitmap = 0x24C1340;
inline constexpr uint32_t kScanListBitmapSize = 2;
inline constexpr int kScanListPositions = 16;
constexpr uint32_t ScanListAddress(uint32_t p) {
    return kScanListArea + (p / kScanListsPerBank) * 0x40000 + (p % kScanListsPerBank) * kScanListStride;
}

// 5-Tone: 100 codes of 32 bytes with their bitmap, and two settings blocks.
inline constexpr uint32_t kTone5CodeArea = 0x24C0000;
inline constexpr uint32_t kTone5CodeSize = 32;
inline constexpr uint32_t kTone5CodeBitmap = 0x24C0C80;
inline constexpr uint32_t kTone5CodeBitmapSize = 16;
inline constexpr int kTone5CodePositions = 100;
inline constexpr uint32_t kTone5Settings1 = 0x24C0D00;
inline constexpr uint32_t kTone5Settings1Size = 512;
inline constexpr uint32_t kTone5Settings2 = 0x24C1000;
inline constexpr uint32_t kTone5Settings2Size = 128;
constexpr uint32_t Tone5CodeAddress(uint32_t p) { return kTone5CodeArea + kTone5CodeSize * p; }

// DTMF settings in three blocks.
inline constexpr uint32_t kDtmfSettings1 = 0x24C1080;
inline constexpr uint32_t kDtmfSettings1Size = 16;
inline constexpr uint32_t kDtmfSettings2 = 0x24C1090;
inline constexpr uint32_t kDtmfSettings2Size = 64;
inline constexpr uint32_t kDtmfSettings3 = 0x2500500;
inline constexpr uint32_t kDtmfSettings3Size = 256;

// 2-Tone: 24 encode entries of 16 bytes, 16 decode entries of 32 bytes, each with a bitmap, and a
// settings block.
inline constexpr uint32_t kTone2EncodeArea = 0x24C1100;
inline constexpr uint32_t kTone2EncodeSize = 16;
inline constexpr uint32_t kTone2EncodeBitmap = 0x24C1280;
inline constexpr uint32_t kTone2EncodeBitmapSize = 16;
inline constexpr int kTone2EncodePositions = 24;
inline constexpr uint32_t kTone2Settings = 0x24C1290;
inline constexpr uint32_t kTone2SettingsSize = 16;
inline constexpr uint32_t kTone2DecodeArea = 0x24C2400;
inline constexpr uint32_t kTone2DecodeSize = 32;
inline constexpr uint32_t kTone2DecodeBitmap = 0x24C2600;
inline constexpr uint32_t kTone2DecodeBitmapSize = 16;
inline constexpr int kTone2DecodePositions = 16;
constexpr uint32_t Tone2EncodeAddress(uint32_t p) { return kTone2EncodeArea + kTone2EncodeSize * p; }
constexpr uint32_t Tone2DecodeAddress(uint32_t p) { return kTone2DecodeArea + kTone2DecodeSize * p; }

// Emergency alarm settings in three blocks.
inline constexpr uint32_t kAlarmSettings1 = 0x24C1400;
inline constexpr uint32_t kAlarmSettings1Size = 32;
inline constexpr uint32_t kAlarmSettings2 = 0x24C1440;
inline constexpr uint32_t kAlarmSettings2Size = 48;
inline constexpr uint32_t kAlarmSettings3 = 0x24C1D00;
inline constexpr uint32_t kAlarmSettings3Size = 160;

// Encryption codes in two tables.
inline constexpr uint32_t kEncryptCodes1 = 0x24C1700;
inline constexpr uint32_t kEncryptCodes1Size = 64;
inline constexpr uint32_t kEncryptCodes2 = 0x24C1800;
inline constexpr uint32_t kEncryptCodes2Size = 1280;

// AES keys: 255 records of 64 bytes in a 16 KiB area.
inline constexpr uint32_t kAesKeyArea = 0x24C4000;
inline constexpr uint32_t kAesKeyAreaSize = 16384;
inline constexpr uint32_t kAesKeySize = 64;
constexpr uint32_t AesKeyAddress(uint32_t i) { return kAesKeyArea + kAesKeySize * i; }

// Optional settings, APRS settings and the APRS comment.
inline constexpr uint32_t kOptionSettings = 0x2500000;
inline constexpr uint32_t kOptionSettingsSize = 256;
inline constexpr uint32_t kAprsSettings = 0x2501000;
inline constexpr uint32_t kAprsSettingsSize = 96;
inline constexpr uint32_t kAprsComment = 0x2501080;
inline constexpr uint32_t kAprsCommentSize = 64;

// Position-based zones (geofence): 16 records of 32 bytes.
inline constexpr uint32_t kGeofenceArea = 0x2504000;
inline constexpr uint32_t kGeofenceAreaSize = 512;

// Radio IDs: 250 records of 32 bytes.
inline constexpr uint32_t kRadioIdArea = 0x2580000;
inline constexpr uint32_t kRadioIdSize = 32;
inline constexpr uint32_t kRadioIdBitmap = 0x24C1320;
inline constexpr uint32_t kRadioIdBitmapSize = 32;
inline constexpr int kRadioIdPositions = 250;
constexpr uint32_t RadioIdAddress(uint32_t p) { return kRadioIdArea + kRadioIdSize * p; }

// One-touch settings in two blocks; the group-call bitmap follows them.
inline constexpr uint32_t kOneTouchSettings1 = 0x25C0000;
inline constexpr uint32_t kOneTouchSettings1Size = 1568;
inline constexpr uint32_t kOneTouchSettings2 = 0x25C0B00;
inline constexpr uint32_t kOneTouchSettings2Size = 4;

// Group-call lists: 250 records of 292 bytes, 512 apart.
inline constexpr uint32_t kGroupCallArea = 0x2980000;
inline constexpr uint32_t kGroupCallStride = 512;
inline constexpr uint32_t kGroupCallSize = 292;
inline constexpr uint32_t kGroupCallBitmap = 0x25C0B10;
inline constexpr uint32_t kGroupCallBitmapSize = 32;
inline constexpr int kGroupCallPositions = 250;
constexpr uint32_t GroupCallAddress(uint32_t p) { return kGroupCallArea + kGroupCallStride * p; }

// Contacts: an index of 1000 32-bit little-endian record numbers (top bit set: no contact), the
// free-slot bitmap (0 = used; the reads fetch 1250 bytes, the builder writes 1251) and the records
// of 100 bytes, 1000 to a 256 KiB bank.
inline constexpr uint32_t kContactIndexArea = 0x2600000;
inline constexpr uint32_t kContactIndexEntrySize = 4;
inline constexpr uint32_t kContactBitmap = 0x2640000;
inline constexpr uint32_t kContactBitmapReadSize = 1250;
inline constexpr uint32_t kContactBitmapWriteSize = 1251;
inline constexpr uint32_t kContactRecordArea = 0x2680000;
inline constexpr uint32_t kContactRecordSize = 100;
inline constexpr uint32_t kContactsPerBank = 1000;
inline constexpr int kContactPositions = 1000;
constexpr uint32_t ContactIndexAddress(uint32_t p) { return kContactIndexArea + kContactIndexEntrySize * p; }
constexpr uint32_t ContactRecordAddress(uint32_t n) {
    return kContactRecordArea + (n / kContactsPerBank) * 0x40000 + (n % kContactsPerBank) * kContactRecordSize;
}

// The embedded production information, with the programming password block inside it.
inline constexpr uint32_t kEmbeddedInfoArea = 0x2FA0000;
inline constexpr uint32_t kEmbeddedInfoSize = 256;
inline constexpr uint32_t kPasswordBlock = 0x2FA0020;
inline constexpr uint32_t kPasswordBlockSize = 16;
inline constexpr uint32_t kPasswordOffset = 8;  // bytes 8-11 of the block
inline constexpr uint32_t kPasswordLength = 4;

// The power-on picture, moved by its own transfers.
inline constexpr uint32_t kPictureArea = 0x42C0000;
inline constexpr uint32_t kPictureSize = 40960;

// Record layouts inside the signalling, AES key and geofence areas.
// 5-Tone: the 16 information codes (32 bytes each) fill the first settings area; the second holds
// the user-defined tones, the settings block and the two PTT-ID codes, 32 bytes each.
inline constexpr uint32_t kTone5EntrySize = 32;
inline constexpr uint32_t kTone5InfoCodeArea = kTone5Settings1;
inline constexpr uint32_t kTone5DefineTones = kTone5Settings2;
inline constexpr uint32_t kTone5SettingsBlock = 0x24C1020;
inline constexpr uint32_t kTone5PttIdBegin = 0x24C1040;
inline constexpr uint32_t kTone5PttIdEnd = 0x24C1060;
constexpr uint32_t Tone5InfoCodeAddress(uint32_t j) { return kTone5InfoCodeArea + kTone5EntrySize * j; }
// DTMF: the settings block, then the four special codes of 16 bytes; the 16 encode codes apart.
inline constexpr uint32_t kDtmfCodeSize = 16;
inline constexpr uint32_t kDtmfSpecialCodes = kDtmfSettings2;
inline constexpr uint32_t kDtmfEncodeCodes = kDtmfSettings3;
constexpr uint32_t DtmfSpecialCodeAddress(uint32_t k) { return kDtmfSpecialCodes + kDtmfCodeSize * k; }
constexpr uint32_t DtmfEncodeCodeAddress(uint32_t j) { return kDtmfEncodeCodes + kDtmfCodeSize * j; }
// AES keys and geofence entries.
inline constexpr int kAesKeyPositions = 255;
inline constexpr uint32_t kGeofenceRecordSize = 32;
inline constexpr int kGeofencePositions = 16;
constexpr uint32_t GeofenceAddress(uint32_t i) { return kGeofenceArea + kGeofenceRecordSize * i; }
