#include "settings/option_rows.h"

namespace {

using Kind = ItemPart::Kind;
using Form = ItemPart::Form;
using Width = OptionField::Width;

// Item parts.

constexpr ItemPart Key(int32_t key) {
    ItemPart part;
    part.kind = Kind::Key;
    part.first = key;
    return part;
}

constexpr ItemPart Keys(int32_t first, int32_t last) {
    ItemPart part;
    part.kind = Kind::KeyRange;
    part.first = first;
    part.last = last;
    return part;
}

constexpr ItemPart Text(std::string_view text) {
    ItemPart part;
    part.kind = Kind::Text;
    part.text = text;
    return part;
}

constexpr ItemPart Numbers(int32_t first, int32_t last, int32_t step = 1, Form form = Form::Whole) {
    ItemPart part;
    part.kind = Kind::Numbers;
    part.first = first;
    part.last = last;
    part.step = step;
    part.form = form;
    return part;
}

constexpr ItemPart SuffixKey(ItemPart part, int32_t key) {
    part.suffixKey = key;
    return part;
}

constexpr ItemPart Suffix(ItemPart part, std::string_view text) {
    part.text = text;
    return part;
}

constexpr ItemPart PrefixKey(ItemPart part, int32_t key) {
    part.prefixKey = key;
    return part;
}

constexpr ItemPart WithOptionByte(ItemPart part, int optionByte) {
    part.optionByte = optionByte;
    return part;
}

constexpr ItemList List(ItemPart a, ItemPart b = {}, ItemPart c = {}, ItemPart d = {}) {
    ItemList list;
    list.parts = {a, b, c, d};
    return list;
}

constexpr ItemList From(ItemSource source) {
    ItemList list;
    list.source = source;
    return list;
}

// The lists that several rows share.

constexpr int32_t kOff = 39006;
constexpr int32_t kSeconds = 39005;
constexpr int32_t kMilliseconds = 39022;

constexpr ItemList kOffOn = List(Keys(kOff, 39007));
constexpr ItemList kReportTypes = List(Keys(20550, 20552));
constexpr ItemList kOneToFive = List(Numbers(1, 5));
constexpr ItemList kOneTo256 = List(Numbers(1, 256));
constexpr ItemList kHoldSeconds = List(SuffixKey(Numbers(0, 30), kSeconds));
constexpr ItemList kVolumes = List(Key(39057), Numbers(1, 8));
constexpr ItemList kKeyFunctions = From(ItemSource::KeyFunctions);
constexpr ItemList kDigitalChannels = From(ItemSource::DigitalChannels);

// Fields.

constexpr OptionField S16(std::string_view name, int index = -1) { return {name, Width::Signed16, index}; }
constexpr OptionField U8(std::string_view name, int index = -1) { return {name, Width::Unsigned8, index}; }

// The four bytes after the third voice-announcement group.
constexpr OptionField kVoiceCtrl3Bit7 = U8("ExtraFlag", 0);
constexpr OptionField kVoiceCtrl4Bit0 = U8("ExtraFlag", 1);
constexpr OptionField kZoneBarsEn = U8("ExtraFlag", 2);
constexpr OptionField kSteToneFreq = U8("ExtraFlag", 3);

// Rows.

constexpr OptionRow Row(int row, int tab, int order, OptionField field, ItemList items,
                        OptionRule rule = OptionRule::Position, int offset = 0) {
    OptionRow r;
    r.row = row;
    r.tab = tab;
    r.order = order;
    r.field = field;
    r.items = items;
    r.rule = rule;
    r.offset = offset;
    return r;
}

constexpr OptionRow Never(OptionRow r) {
    r.visibility = OptionVisibility::Never;
    return r;
}

constexpr OptionRow ShownWith(int optionByte, OptionRow r) {
    r.visibility = OptionVisibility::WithOptionByte;
    r.optionByte = optionByte;
    return r;
}

constexpr OptionRow FillsReportId(int box, OptionRow r) {
    r.effect = OptionEffect::ReportIdBox;
    r.effectTarget = box;
    return r;
}

constexpr OptionRow Excludes(int otherRow, OptionRow r) {
    r.effect = OptionEffect::Exclusive;
    r.effectTarget = otherRow;
    return r;
}

constexpr OptionRow KeyRow(int row) { return Row(row, 4, row - 9, S16("PF", row - 9), kKeyFunctions, OptionRule::Key); }

// A voice-announcement switch of tab 10.
constexpr OptionRow Announce(int row, int order, OptionField field) { return Row(row, 10, order, field, kOffOn); }

constexpr int kGpsByte = static_cast<int>(OptionBlockData::kGps);
constexpr int kRecordingByte = static_cast<int>(OptionBlockData::kLongRecording);
constexpr int kVibrationByte = static_cast<int>(OptionBlockData::kVibration);

using R = OptionRule;

constexpr std::array<OptionRow, kOptionRowCount> kRows{{
    Row(0, 7, 0, S16("Beep"), kOffOn),
    Row(1, 3, 0, S16("AutoPowerOff"), List(Key(kOff), Keys(39014, 39017))),
    Row(2, 6, 0, S16("TOT"), List(Key(kOff), SuffixKey(Numbers(30, 240, 30), kSeconds))),
    Row(3, 6, 1, S16("Language"), From(ItemSource::Language), R::Language),
    Row(4, 6, 2, S16("SQL1"), kOneToFive),
    Row(5, 3, 1, S16("PowerSave"), kOffOn),
    Row(6, 1, 0, S16("VOX"), List(Key(kOff), Numbers(1, 3))),
    Row(7, 1, 1, S16("VOX_Delay"), List(SuffixKey(Numbers(5, 30, 1, Form::Tenths), kSeconds)), R::Position, 5),
    Row(8, 6, 3, S16("MicLevel"), kOneToFive),
    KeyRow(9),
    KeyRow(10),
    KeyRow(11),
    KeyRow(12),
    KeyRow(13),
    KeyRow(14),
    KeyRow(15),
    KeyRow(16),
    KeyRow(17),
    Row(18, 2, 0, S16("STE_Type"), List(Key(kOff), Keys(39008, 39011), Key(39085))),
    Row(19, 2, 1, S16("STE_Freq"), List(Key(kOff), Keys(39012, 39013))),
    Row(20, 5, 0, S16("GroupTalkHold"), kHoldSeconds),
    Row(21, 5, 1, S16("PersonTalkHold"), kHoldSeconds),
    Row(22, 5, 2, S16("PreWave"), List(SuffixKey(Numbers(0, 1000, 20), kMilliseconds))),
    Row(23, 5, 3, S16("Preamble"), List(SuffixKey(Numbers(0, 1200, 20), kMilliseconds))),
    Row(24, 6, 4, S16("Work_Zone1"), From(ItemSource::Zones), R::WorkZone),
    Row(25, 6, 5, S16("Record_En"), kOffOn),
    Never(Row(26, 6, 19, S16("FailAlarm"), kOffOn, R::NoStore)),
    Never(Row(27, kOutsideTabs, 0, S16("MonType"), List(Keys(39023, 39024)))),
    Row(28, 0, 0, S16("Gps"), kOffOn),
    Row(29, 6, 7, S16("TBST"), List(Keys(30089, 30092))),
    Row(30, 7, 1, S16("CallRing"), List(Keys(30081, 30082), WithOptionByte(Keys(30083, 30084), kVibrationByte))),
    Row(31, 6, 8, S16("TmZone"), List(PrefixKey(Numbers(-12, 13), 39032))),
    Row(32, 7, 2, S16("TalkTips"), List(Key(kOff), Keys(39038, 39040))),
    Row(33, 7, 3, S16("OverVoice"), kOffOn),
    Row(34, 1, 2, S16("VoxHeadset"), List(Keys(39033, 39035))),
    Row(35, 7, 4, S16("SqOnVoice"), kOffOn),
    Never(Row(36, 7, 5, U8("TalkVoiceDelay"), List(Numbers(200, 2550, 10)), R::Position, 20)),
    Row(37, 0, 1, U8("GpsUpDate"), kOffOn),
    Row(38, 0, 2, U8("GpsUpDateTime"), List(Numbers(10, 255)), R::Position, 10),
    FillsReportId(0, Row(39, 0, 3, U8("GpsUpDateAttr"), kReportTypes)),
    Row(40, 5, 4, U8("DigiStunKillEn"), kOffOn),
    Row(41, 6, 9, U8("RemoteMoniEn"), kOffOn),
    Row(42, 0, 4, U8("GpsReplyEn"), kOffOn),
    Never(Row(43, 6, 20, U8("ManDownWait"), List(Numbers(0, 255)), R::NoStore)),
    Row(44, 6, 12, U8("EnSoundEffect"), kOffOn),
    Row(45, 6, 13, S16("MaxVol"), kVolumes),
    Row(46, 6, 14, U8("EarMaxVol"), kVolumes),
    Row(47, 0, 5, U8("GpsMode"), List(Keys(39059, 39065))),
    Row(48, 5, 5, U8("MsgOacsuSet"), kOffOn),
    Excludes(53, Row(49, 5, 7, U8("UserRecordUpDate"), kOffOn)),
    Row(50, 5, 8, U8("UserRecordUpDateTime"), kOneTo256),
    FillsReportId(1, Row(51, 5, 9, U8("UserRecordUpDateAttr"), kReportTypes)),
    Row(52, 5, 10, U8("CurSendUserRecord"), List(Numbers(1, 25))),
    Excludes(49, Row(53, 5, 12, U8("MsgUpDate"), kOffOn)),
    Row(54, 5, 13, U8("MsgUpDateTime"), kOneTo256),
    FillsReportId(2, Row(55, 5, 14, U8("MsgUpDateAttr"), kReportTypes)),
    Row(56, 5, 15, U8("CurSendUpDateMsg"), List(Numbers(1, 32))),
    Row(57, 5, 11, S16("UserRecordUpDateCH"), kDigitalChannels, R::ItemNumber),
    Row(58, 5, 16, S16("MsgUpDateCH"), kDigitalChannels, R::ItemNumber),
    ShownWith(kRecordingByte, Row(59, 6, 6, U8("WtRecordNote"), kOffOn)),
    Row(60, 0, 6, S16("GpsUpDateChan"), kDigitalChannels, R::ItemNumber),
    Row(61, 6, 10, U8("SoundMode"), List(Keys(39067, 39069))),
    Row(62, 5, 6, U8("SmsFormat"), List(Keys(39070, 39071), Key(39084))),
    Never(Row(63, kOutsideTabs, 1, U8("StartNoteEn"), kOffOn)),
    Row(64, 6, 11, U8("ChanNoteEn"), kOffOn),
    Row(65, 6, 15, U8("DigiEmgKind"), List(Keys(39072, 39073))),
    Row(66, 6, 16, U8("SctTxTalkAliasEn"), kOffOn),
    Row(67, 6, 17, U8("SctTalkAliasForm"), List(Keys(39074, 39076))),
    Row(68, 8, 0, U8("BlueToothOn"), kOffOn),
    Row(69, 8, 1, U8("MicInBlueTooth"), kOffOn),
    Row(70, 8, 2, U8("SpkInBlueTooth"), kOffOn),
    Row(71, 8, 3, U8("BhtMicGain"), kOneToFive),
    Row(72, 8, 4, U8("BhtSpkGain"), kOneToFive),
    Row(73, 8, 5, U8("BhtHoldTime"), List(Key(kOff), Suffix(Numbers(1, 120), "S"), Key(39077))),
    Row(74, 8, 6, U8("BhtHoldDelay"),
        List(Key(kOff), Text("30ms"), Suffix(Numbers(10, 50, 5, Form::ShortTenths), "s"))),
    Row(75, 8, 7, U8("PttSleepTime"), List(Key(39077), Suffix(Numbers(1, 3), "min"))),
    Row(76, 8, 8, U8("BhtPttHold"), kOffOn),
    Row(77, 9, 0, U8("CurRoamZone"), From(ItemSource::RoamZones), R::RoamZone),
    Row(78, 9, 1, U8("TimeRoamOn"), kOffOn),
    Row(79, 9, 2, U8("BsModeCheck"), kOffOn),
    Row(80, 9, 3, U8("OutNoteTimes"), List(Numbers(1, 10))),
    Row(81, 9, 4, U8("TimeBsCheck"), List(Numbers(5, 50, 5))),
    Row(82, 9, 5, U8("BsCheckTimes"), List(Numbers(1, 3))),
    Row(83, 9, 6, U8("FixRomanStartOp"), List(Keys(39078, 39079))),
    Row(84, 9, 7, U8("RoamPerod"), kOneTo256),
    Row(85, 9, 8, U8("RoamEffectWait"), List(Suffix(Numbers(1, 30), "s"))),
    Row(86, 9, 9, U8("OutRepNote"), List(Keys(39080, 39082))),
    Announce(87, 0, U8("VoiceCtrl_1_bit0")),
    Announce(88, 1, U8("VoiceCtrl_1_bit1")),
    Announce(89, 2, U8("VoiceCtrl_1_bit2")),
    Announce(90, 3, U8("VoiceCtrl_1_bit3")),
    Announce(91, 4, U8("VoiceCtrl_1_bit4")),
    Announce(92, 5, U8("VoiceCtrl_1_bit5")),
    Announce(93, 6, U8("VoiceCtrl_1_bit6")),
    Announce(94, 7, U8("VoiceCtrl_1_bit7")),
    Announce(95, 8, U8("VoiceCtrl_2_bit0")),
    Announce(96, 9, U8("VoiceCtrl_2_bit1")),
    Announce(97, 10, U8("VoiceCtrl_2_bit2")),
    Announce(98, 11, U8("VoiceCtrl_2_bit3")),
    Announce(99, 12, U8("VoiceCtrl_2_bit4")),
    Announce(100, 13, U8("VoiceCtrl_2_bit5")),
    Announce(101, 14, U8("VoiceCtrl_2_bit6")),
    Announce(102, 15, U8("VoiceCtrl_2_bit7")),
    Announce(103, 16, U8("VoiceCtrl_3_bit0")),
    Announce(104, 17, U8("VoiceCtrl_3_bit1")),
    Announce(105, 18, U8("VoiceCtrl_3_bit2")),
    Announce(106, 19, U8("VoiceCtrl_3_bit3")),
    Announce(107, 20, U8("VoiceCtrl_3_bit4")),
    Announce(108, 21, U8("VoiceCtrl_3_bit5")),
    Announce(109, 22, U8("VoiceCtrl_3_bit6")),
    ShownWith(kGpsByte, Row(110, 6, 18, kZoneBarsEn, kOffOn)),
    Row(111, 2, 2, kSteToneFreq, List(Text("131.4HZ"), Text("55HZ"))),
    ShownWith(kGpsByte, Announce(112, 23, kVoiceCtrl3Bit7)),
    Announce(113, 24, kVoiceCtrl4Bit0),
}};

constexpr bool RowsStandAtTheirIndex() {
    for (int k = 0; k < kOptionRowCount; ++k) {
        if (kRows[static_cast<std::size_t>(k)].row != k) return false;
    }
    return true;
}
static_assert(RowsStandAtTheirIndex());

}  // namespace

std::span<const OptionRow> OptionRows() { return kRows; }

const OptionRow* FindOptionRow(int row) {
    return row >= 0 && row < kOptionRowCount ? &kRows[static_cast<std::size_t>(row)] : nullptr;
}

int32_t OptionRowLabelKey(int row) { return 30120 + row; }

int32_t OptionTabCaptionKey(int tab) { return 30110 + tab; }

int32_t GetKeyFuncTextKey(int32_t code) {
    if (code == 0) return kOff;
    if (code >= 1 && code <= 30) return 30049 + code;
    if (code >= 31 && code <= 37) return 39173 + code;
    return 0;
}

bool IsOptionByteSet(const OptionBlockData& options, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < options.Bytes.size() &&
           options.Bytes[static_cast<std::size_t>(index)] != 0;
}

bool IsOptionRowShown(int row, const OptionBlockData& options) {
    const OptionRow* r = FindOptionRow(row);
    if (r == nullptr) return false;
    switch (r->visibility) {
        case OptionVisibility::Shown:
            return true;
        case OptionVisibility::Never:
            return false;
        case OptionVisibility::WithOptionByte:
            return IsOptionByteSet(options, r->optionByte);
    }
    return false;
}

bool IsOptionTabOn(int tab, const OptionBlockData& options) {
    if (tab == 0) return IsOptionByteSet(options, static_cast<int>(OptionBlockData::kGps));
    if (tab == 8) return IsOptionByteSet(options, static_cast<int>(OptionBlockData::kBluetooth));
    return tab >= 0 && tab < kOptionTabCount;
}
