#include "list_io/shared/list_column_map.h"

#include <initializer_list>

#include "core/fixed_text.h"
#include "list_io/shared/list_texts.h"

namespace {

constexpr int32_t kNumberSuffixKey = 20510;
constexpr int32_t kRxSuffixKey = 99014;
constexpr int32_t kTxSuffixKey = 99015;
constexpr int32_t kWideMemberKey = 11516;

// The highest column position considered, without and with AllowSameName.
struct MapBound {
    int plain;
    int sameName;
};

MapBound BoundOf(PortListKind kind) {
    switch (kind) {
        case PortListKind::Channel:
            return {32, 33};
        case PortListKind::RadioId:
            return {2, 2};
        case PortListKind::Zone:
            return {4, 10};
        case PortListKind::ScanList:
            return {11, 17};
        case PortListKind::Contact:
            return {9, 9};
        case PortListKind::GroupCall:
            return {2, 3};
        case PortListKind::FiveToneCode:
            return {4, 4};
        case PortListKind::TwoToneCode:
            return {3, 3};
        case PortListKind::DtmfCode:
            return {1, 1};
        case PortListKind::QuickCall:
            return {2, 2};
        case PortListKind::StatusMessage:
            return {1, 1};
        case PortListKind::OneTouch:
            return {6, 7};
        case PortListKind::RoamingZone:
            return {2, 2};
        case PortListKind::Aprs:
            return {44, 44};
        case PortListKind::GpsZone:
            return {10, 10};
        default:
            return {-1, -1};
    }
}

// While Keys() runs, the keys the headings read are noted here.
std::vector<HeadingKey>* notedKeys = nullptr;

std::string Text(int32_t key, const char* section) {
    if (notedKeys != nullptr) notedKeys->push_back({key, section});
    return ListCellText(key, section);
}
std::string T(int32_t key) { return Text(key, "OTHER"); }
std::string Option(int32_t key) { return Text(key, "OPTION"); }
std::string Pair(int32_t key, int32_t secondKey) { return T(key) + " " + T(secondKey); }

struct KeyCode {
    int32_t key;
    int16_t code;
};

}  // namespace

ColumnMap InitColumnMap(PortListKind kind, int16_t allowSameName, bool groupListWideLayout) {
    int bound = allowSameName > 0 ? BoundOf(kind).sameName : BoundOf(kind).plain;
    if (kind == PortListKind::GroupCall && groupListWideLayout) bound = allowSameName > 0 ? 29 : 15;
    return ColumnMap(static_cast<std::size_t>(bound + 1), kUnknownColumn);
}

bool IsPresenceColumn(PortListKind kind, int16_t code, bool groupListWideLayout) {
    switch (kind) {
        case PortListKind::GroupCall:
            // Only member names make a group list present (the merge looks its members up by name).
            return groupListWideLayout ? code >= 2 && code <= kWideMemberCount + 1 : code == 2;
        case PortListKind::RoamingZone:
            return code == 2;
        default:
            return code == 1;
    }
}

std::vector<HeadingKey> ListHeaderTables::Keys() {
    std::vector<HeadingKey> keys;
    notedKeys = &keys;
    Build();
    notedKeys = nullptr;
    return keys;
}

const std::vector<ListHeaderTables::Heading>* ListHeaderTables::HeadingsOf(PortListKind kind,
                                                                            bool groupListWideLayout) const {
    const int value = static_cast<int>(kind);
    if (value < 0 || value >= kPortListKindCount) return nullptr;
    return kind == PortListKind::GroupCall && groupListWideLayout ? &wideGroupList_
                                                                   : &kinds_[static_cast<std::size_t>(value)];
}

std::string ListHeaderTables::PresenceHeading(PortListKind kind, bool groupListWideLayout) const {
    if (const auto* headings = HeadingsOf(kind, groupListWideLayout)) {
        for (const auto& heading : *headings) {
            if (IsPresenceColumn(kind, heading.code, groupListWideLayout)) return heading.text;
        }
    }
    return {};
}

std::string ListHeaderTables::RecordNumberHeading(PortListKind kind, bool groupListWideLayout) const {
    if (const auto* headings = HeadingsOf(kind, groupListWideLayout)) {
        for (const auto& heading : *headings) {
            if (heading.code == kRecordNumberColumn) return heading.text;
        }
    }
    return {};
}

ListHeaderTables ListHeaderTables::Build() {
    ListHeaderTables tables;
    const auto add = [&tables](PortListKind kind, std::string text, int16_t code) {
        tables.kinds_[static_cast<std::size_t>(kind)].push_back({std::move(text), code});
    };
    const auto addKeys = [&add](PortListKind kind, std::initializer_list<KeyCode> keys) {
        for (const auto& entry : keys) add(kind, T(entry.key), entry.code);
    };

    using K = PortListKind;
    addKeys(K::Channel, {{10000, 0},
                         {20001, 1},
                         {20010, 2},
                         {10002, 3},
                         {20020, 4},
                         {20021, 5},
                         {20022, 6},
                         {20023, 7},
                         {20024, 8},
                         {20025, 9},
                         {20026, 10}});
    add(K::Channel, T(20027) + "/" + T(20081), 11);
    addKeys(K::Channel, {{20028, 12}, {20029, 13}, {20030, 14}, {20031, 15}, {20032, 16}, {20033, 17}, {20034, 18},
                         {20035, 19}, {20036, 20}, {20037, 21}, {20040, 22}, {20041, 23}, {20042, 24}, {20043, 25},
                         {20039, 26}, {20045, 27}, {20046, 28}, {20047, 29}, {20048, 30}, {20002, 31}});
    add(K::Channel, Pair(20025, kNumberSuffixKey), 32);
    add(K::Channel, T(20049), 33);

    addKeys(K::RadioId, {{10100, 0}, {10101, 1}, {10103, 2}});

    addKeys(K::Zone, {{10200, 0}, {20211, 1}, {20202, 2}, {20221, 3}, {20222, 4}});
    add(K::Zone, Pair(20202, kRxSuffixKey), 5);
    add(K::Zone, Pair(20202, kTxSuffixKey), 6);
    add(K::Zone, Pair(20221, kRxSuffixKey), 7);
    add(K::Zone, Pair(20221, kTxSuffixKey), 8);
    add(K::Zone, Pair(20222, kRxSuffixKey), 9);
    add(K::Zone, Pair(20222, kTxSuffixKey), 10);

    addKeys(K::ScanList, {{10300, 0},
                          {20301, 1},
                          {20303, 2},
                          {2402, 3},
                          {2403, 4},
                          {2404, 5},
                          {2405, 6},
                          {2406, 7},
                          {2407, 8},
                          {2408, 9},
                          {2409, 10},
                          {2410, 11}});
    add(K::ScanList, Pair(20303, kRxSuffixKey), 12);
    add(K::ScanList, Pair(20303, kTxSuffixKey), 13);
    add(K::ScanList, Pair(2404, kRxSuffixKey), 14);
    add(K::ScanList, Pair(2404, kTxSuffixKey), 15);
    add(K::ScanList, Pair(2405, kRxSuffixKey), 16);
    add(K::ScanList, Pair(2405, kTxSuffixKey), 17);

    addKeys(K::Contact, {{10500, 0},
                         {10501, 1},
                         {10506, 2},
                         {10503, 3},
                         {10504, 4},
                         {10507, 5},
                         {10508, 6},
                         {10509, 7},
                         {10505, 8},
                         {10502, 9}});
    // The English headings the export writes, in every language.
    int16_t contactCode = 1;
    for (const char* fixed : {"Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks"}) {
        add(K::Contact, fixed, contactCode++);
    }

    addKeys(K::GroupCall, {{11500, 0}, {11501, 1}, {11503, 2}});
    add(K::GroupCall, Pair(11503, kNumberSuffixKey), 3);
    tables.wideGroupList_.push_back({T(11500), 0});
    tables.wideGroupList_.push_back({T(11501), 1});
    const std::string member = T(kWideMemberKey);
    const std::string number = T(kNumberSuffixKey);
    for (int16_t i = 1; i <= kWideMemberCount; ++i) {
        const std::string digits = std::to_string(i);
        tables.wideGroupList_.push_back({member + " " + digits, static_cast<int16_t>(i + 1)});
        tables.wideGroupList_.push_back({member + digits, static_cast<int16_t>(i + 1)});
        tables.wideGroupList_.push_back({member + digits + " " + number, static_cast<int16_t>(i + 15)});
        tables.wideGroupList_.push_back({member + " " + digits + " " + number, static_cast<int16_t>(i + 15)});
    }

    add(K::FiveToneCode, Option(60053), 0);
    add(K::FiveToneCode, Option(60079), 1);
    add(K::FiveToneCode, Option(60061), 2);
    add(K::FiveToneCode, Option(60080), 3);
    add(K::FiveToneCode, Option(60305), 4);

    add(K::TwoToneCode, Option(60053), 0);
    add(K::TwoToneCode, Option(60054), 1);
    add(K::TwoToneCode, Option(60055), 2);
    add(K::TwoToneCode, Option(60304), 3);

    addKeys(K::DtmfCode, {{20030, 0}, {1602, 1}});
    addKeys(K::QuickCall, {{30310, 0}, {30311, 1}, {30312, 2}});
    addKeys(K::StatusMessage, {{30320, 0}, {30321, 1}});
    addKeys(K::OneTouch, {{30330, 0}, {30331, 1}, {30332, 2}, {30333, 3}, {30334, 4}, {30335, 5}, {30336, 6}});
    add(K::OneTouch, Pair(30334, kNumberSuffixKey), 7);
    addKeys(K::RoamingZone, {{10600, 0}, {10601, 1}, {10602, 2}});

    addKeys(K::Aprs, {{29945, 0}, {29935, 1}, {29936, 2}, {29938, 3}});
    add(K::Aprs, "LatiDegree", 4);
    add(K::Aprs, "LatiMinInt", 5);
    add(K::Aprs, "LatiMinMark", 6);
    add(K::Aprs, T(29940), 7);
    add(K::Aprs, "LongtiDegree", 8);
    add(K::Aprs, "LongtiMinInt", 9);
    add(K::Aprs, "LongtiMinMark", 10);
    add(K::Aprs, T(299402), 11);
    for (int16_t slot = 1; slot <= 8; ++slot) {
        add(K::Aprs, "channel" + std::to_string(slot), static_cast<int16_t>(10 + 2 * slot));
        add(K::Aprs, "slot" + std::to_string(slot), static_cast<int16_t>(11 + 2 * slot));
    }
    addKeys(K::Aprs, {{29921, 28},
                      {29949, 29},
                      {29937, 30},
                      {29911, 31},
                      {29943, 32},
                      {29912, 33},
                      {29944, 34},
                      {29914, 35},
                      {29915, 36},
                      {29913, 37},
                      {29916, 38},
                      {29910, 39},
                      {29931, 40},
                      {29932, 41},
                      {29933, 42},
                      {29934, 43},
                      {29946, 44}});

    addKeys(K::GpsZone, {{22000, 1}, {22001, 2}, {22002, 3}, {22005, 4}, {22006, 5}, {22009, 6}, {22003, 7}});
    add(K::GpsZone, T(22003) + "1", 8);
    add(K::GpsZone, T(22007), 9);
    add(K::GpsZone, T(22007) + "1", 10);
    add(K::GpsZone, T(22010), 11);
    return tables;
}

int16_t ListHeaderTables::GetColumnCode(PortListKind kind, std::string_view cell, bool groupListWideLayout) const {
    const auto* headings = HeadingsOf(kind, groupListWideLayout);
    if (headings == nullptr) return kUnknownColumn;
    const std::string text = TrimNullStr(cell);
    // A language file that lacks a key gives an empty heading; an empty cell must not match it.
    if (text.empty()) return kUnknownColumn;
    for (const auto& heading : *headings) {
        if (heading.text == text) return heading.code;
    }
    return kUnknownColumn;
}
