#pragma once

// The three numberings of lists. They agree on some values and not on others, so each
// is its own type.

// The lists of the main window, one grid each.
enum class ListKind : int {
    Channel = 0,
    RadioId = 1,
    Zone = 2,
    ScanList = 3,
    AddressBook = 4,
    Contact = 5,
    RoamingZone = 6,
    RoamingChannel = 7,
    CallLog3 = 8,
    GpsZone = 9,
    SmsList2 = 10,
    SmsList3 = 11,
    PrefabSms = 12,
    Unused13 = 13,
    Recording = 14,
    GroupCall = 15,
    EncryptCode = 16,
    Unused17 = 17,
    RepeaterOffset = 18,
    AesKey = 19,
};
inline constexpr int kListKindCount = 20;

// The kinds of list files for import and export.
enum class PortListKind : int {
    Channel = 0,
    RadioId = 1,
    Zone = 2,
    ScanList = 3,
    AddressBook = 4,
    Contact = 5,
    PresetMessage = 6,
    FmRadio = 7,
    GroupCall = 8,
    FiveToneCode = 9,
    TwoToneCode = 10,
    DtmfCode = 11,
    QuickCall = 12,
    StatusMessage = 13,
    OneTouch = 14,
    RoamingChannel = 15,
    RoamingZone = 16,
    Aprs = 17,
    GpsZone = 18,
};
inline constexpr int kPortListKindCount = 19;

// The lists whose names are kept free of repeats; every other value has no name test.
enum class UniqueNameKind : int {
    Channel = 0,
    RadioId = 1,
    Zone = 2,
    ScanList = 3,
    Contact = 5,
    RoamingZone = 6,
    GroupCall = 15,
    RoamingChannel = 19,
};
