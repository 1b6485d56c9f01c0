#include "settings/aprs_page.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/code_texts.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/range_corrections.h"
#include "core/reference_maintenance.h"
#include "core/stored_value_item.h"
#include "core/edited_fields.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/main_combos.h"

namespace {

constexpr std::array<int, kAprsComboCount> kComboCounts{3, 256, 3, 51, 512, 256, 256, 2, 2, 91,
                                                        2, 181, 2, 16, 16,  4,   256, 2, 2, 3};
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;
constexpr double kMaxMinutes = 59.99;
constexpr std::string_view kAllCallText = "16777215";

// The language texts of the lists that show words rather than numbers.
std::vector<int32_t> ComboTextKeys(int combo) {
    switch (combo) {
        case kAprsWorkMode:
            return {29980, 29981, 29982};
        case kAprsToneType:
            return {29980, 29983, 29984};
        case kAprsSideTone:
            return {29980, 29985};
        case kAprsBeacon:
            return {29986, 29987};
        case kAprsLatKind:
        case kAprsLatKindTwin:
            return {29988, 29989};
        case kAprsLonKind:
        case kAprsLonKindTwin:
            return {29990, 29991};
        case kAprsPower:
            return {20057, 20058, 20059, 20060};
        case kAprsCallType:
            return {29992, 29993, 29994};
        default:
            return {};
    }
}

// A converted whole degree names its entry; anything outside the list gives entry 0.
int Pick(int64_t value, int count) { return value >= 0 && value < count ? static_cast<int>(value) : 0; }

// "#00.00".
std::string FormatMinutes(double minutes) {
    std::string text = FormatFixed(minutes, 2);
    if (minutes >= 0 && text.size() < 5) text.insert(0, "0");
    return text;
}

double NumberOr0(std::string_view text) { return ParseNumber(text).value_or(0); }

// Leaving a minutes box: 0 to 59.99, two decimals.
void LeaveMinutes(std::string& text) {
    const double minutes = RoundHalfEven(NumberOr0(text) * 100) / 100;
    text = FormatMinutes(std::clamp(minutes, 0.0, kMaxMinutes));
}

// Leaving a decimal-degree box: 0 to the limit, five decimals; the value as shown. The record holds
// hundredths of a minute, so the box shows the nearest position it holds: what it shows is stored.
double LeaveDegrees(std::string& text, double limit) {
    const double degrees = std::clamp(NumberOr0(text), 0.0, limit);
    double whole = std::floor(degrees);
    double hundredths = RoundHalfEven((degrees - whole) * 6000);
    if (hundredths >= 6000) {
        whole += 1;
        hundredths = 0;
    }
    text = FormatFixed(whole + hundredths / 6000, 5);
    return NumberOr0(text);
}

// Whole minutes and hundredths (12.34 gives 12 and 34).
void SplitMinutes(std::string_view text, int16_t& whole, int16_t& hundredths) {
    const double minutes = NumberOr0(text);
    const double floor = std::floor(minutes);
    whole = static_cast<int16_t>(floor);
    hundredths = static_cast<int16_t>(RoundHalfEven((minutes - floor) * 100));
}

// A position whose degrees or minutes were corrected is written whole (WrittenTogether): its minutes
// are shown as the minutes box stores them.
void FitMinutes(int16_t& whole, int16_t& hundredths) {
    std::string text = FormatMinutes(whole + hundredths / 100.0);
    LeaveMinutes(text);
    SplitMinutes(text, whole, hundredths);
}

bool AnyOf(const std::vector<std::string>& names, std::initializer_list<std::string_view> fields) {
    return std::ranges::any_of(fields, [&names](std::string_view field) {
        return std::ranges::find(names, field) != names.end();
    });
}

template <std::size_t N>
void PutText(FixedText<N>& field, std::string_view text) {
    field = CutNullStr(text);
}

}  // namespace

std::string_view AprsBoxCharacters(int box) {
    switch (box) {
        case kAprsFreqBox:
        case kAprsLatMinutesBox:
        case kAprsLonMinutesBox:
        case kAprsLatDecimalBox:
        case kAprsLonDecimalBox:
            return "0123456789.";
        case kAprsUploadIdBox:
            return "0123456789";
        default:
            return "";
    }
}

int AprsComboCount(int combo) {
    return combo >= 0 && combo < kAprsComboCount ? kComboCounts[static_cast<std::size_t>(combo)] : 0;
}

std::vector<std::string> AprsComboTexts(int combo) {
    std::vector<std::string> texts;
    const int count = AprsComboCount(combo);
    const std::vector<int32_t> keys = ComboTextKeys(combo);
    for (int i = 0; i < count; ++i) {
        switch (combo) {
            case kAprsTxDelay:
                texts.push_back(std::to_string(i * 20));
                break;
            case kAprsCtcss:
                texts.emplace_back(GetCTCSSComboTexts()[static_cast<std::size_t>(i)]);
                break;
            case kAprsDcs:
                texts.push_back("D" + OctText(i, 3));
                break;
            case kAprsTimedSend:
                texts.push_back(i == 0 ? GetLanguageText(29980) : std::to_string(i));
                break;
            case kAprsPreCarrier:
                texts.push_back(std::to_string(i * 10) + GetLanguageText(39022));
                break;
            default:
                texts.push_back(keys.empty() ? std::to_string(i) : GetLanguageText(keys[static_cast<std::size_t>(i)]));
                break;
        }
    }
    return texts;
}

std::vector<std::string> AprsSlotTexts() {
    return {GetLanguageText(29995), GetLanguageText(29996), GetLanguageText(29997)};
}

AprsPageModel::AprsPageModel(Codeplug& cp, const OptionBlockData& options)
    : cp_(cp), gps_(options.Bytes[OptionBlockData::kGps] != 0), shown_(cp.AprsInfo) {
    // A value the radio cannot hold is shown corrected from the start, and stored so.
    const std::vector<std::string> corrected = CorrectToRanges(shown_);
    for (const std::string_view field : corrected) edits_.Mark(field);
    if (AnyOf(corrected, {"LatiDegree", "LatiMinInt", "LatiMinMark"})) {
        FitMinutes(shown_.LatiMinInt, shown_.LatiMinMark);
    }
    if (AnyOf(corrected, {"LongtiDegree", "LongtiMinInt", "LongtiMinMark"})) {
        FitMinutes(shown_.LongtiMinInt, shown_.LongtiMinMark);
    }
    const std::string none = GetLanguageText(kAprsNoChannelText);
    channels_ = FillChannelCombo(cp_, 1, none);
    // The "none" entry stands first even when its text is missing.
    if (none.empty()) channels_.insert(channels_.begin(), ComboItem{"", 0});
    Show();
    // What OK would write with no edit, worked out on a copy so that the page's state stays as shown.
    AprsPageModel probe(*this);
    untouched_ = probe.Collect(false);
}

void AprsPageModel::Show() {
    const APRS_Information& a = shown_;
    auto& combo = state_.combo;
    // A value a list lacks is shown as it is, in an item of its own.
    const auto pick = [this, &combo](int row, int32_t value) {
        const auto at = static_cast<std::size_t>(row);
        lists_[at] = NumberedItems(AprsComboTexts(row));
        combo[at] = ShowStoredValue(lists_[at], value);
    };
    pick(kAprsWorkMode, a.AprsUpDate);
    pick(kAprsTxDelay, a.AprsTxDelay);
    pick(kAprsToneType, a.AprsTxCdt);
    pick(kAprsCtcss, a.AprsCtc);
    pick(kAprsDcs, a.AprsDcs);
    pick(kAprsInterval, a.AprsTxSpace);
    pick(kAprsTimedSend, a.AprsFixTime);
    pick(kAprsSideTone, a.AprsBeep);
    pick(kAprsBeacon, gps_ ? a.FixPoinsion : 1);
    pick(kAprsLatDegrees, a.LatiDegree);
    pick(kAprsLatKind, a.LatiKind);
    pick(kAprsLatKindTwin, a.LatiKind);
    pick(kAprsLonDegrees, a.LongtiDegree);
    pick(kAprsLonKind, a.LongtiKind);
    pick(kAprsLonKindTwin, a.LongtiKind);
    pick(kAprsDestSsid, a.DestId);
    pick(kAprsOwnSsid, a.SourceId);
    pick(kAprsPower, a.AprsTxPower);
    pick(kAprsPreCarrier, a.AprsPrewave);
    pick(kAprsCallType, a.DigiUpAttr);

    auto& box = state_.box;
    box[kAprsFreqBox] = FormatFreq(a.AprsTxFreq);
    lastFreq_ = a.AprsTxFreq;
    box[kAprsDestBox] = a.DestAdd.text();
    box[kAprsOwnBox] = a.SourceAdd.text();
    box[kAprsPathBox] = a.GateAdd.text();
    box[kAprsCommentBox] = a.AprsTxText.text();
    // The one character as stored; an unwritten (NUL) field shows nothing.
    for (const auto& [index, field] : {std::pair{kAprsTableBox, &a.GpsTable}, std::pair{kAprsSymbolBox, &a.GpsIcon}}) {
        std::string raw = field->raw();
        std::erase(raw, '\0');
        box[static_cast<std::size_t>(index)] = raw;
    }
    const double latMinutes = a.LatiMinInt + a.LatiMinMark / 100.0;
    const double lonMinutes = a.LongtiMinInt + a.LongtiMinMark / 100.0;
    box[kAprsLatMinutesBox] = FormatMinutes(latMinutes);
    box[kAprsLonMinutesBox] = FormatMinutes(lonMinutes);
    box[kAprsLatDecimalBox] = FormatFixed(latMinutes / 60 + a.LatiDegree, 5);
    box[kAprsLonDecimalBox] = FormatFixed(lonMinutes / 60 + a.LongtiDegree, 5);
    decimalFilled_ = {box[kAprsLatDecimalBox], box[kAprsLonDecimalBox]};
    box[kAprsUploadIdBox] = GetIdText(a.DigiUpId);

    // A channel number or slot the lists lack is shown in an item of its own in its row.
    for (std::size_t row = 0; row < kAprsReportRows; ++row) {
        rowChannels_[row] = channels_;
        state_.channel[row] = ShowStoredValue(rowChannels_[row], a.DigiUpChan[row]);
        rowSlots_[row] = NumberedItems(AprsSlotTexts());
        state_.slot[row] = ShowStoredValue(rowSlots_[row], a.DigiAprsSlot[row]);
    }

    state_.tab = kAprsMinutesTab;
    state_.beaconEnabled = gps_;
    state_.positionEnabled = combo[kAprsBeacon] != 0;
    state_.uploadIdEnabled = true;
}

void AprsPageModel::SelectCombo(int combo, int index) {
    if (combo < 0 || combo >= kAprsComboCount) return;
    if (index < 0 || index >= static_cast<int>(lists_[static_cast<std::size_t>(combo)].size())) return;
    if (combo == kAprsBeacon && !state_.beaconEnabled) return;
    auto& selected = state_.combo;
    selected[static_cast<std::size_t>(combo)] = index;
    const bool minutesTab = state_.tab == kAprsMinutesTab;
    switch (combo) {
        case kAprsBeacon:
            state_.positionEnabled = index != 0;
            break;
        case kAprsCallType: {
            std::string& id = state_.box[kAprsUploadIdBox];
            if (index == kAprsCallTypeAll) {
                id = kAllCallText;
            } else if (id == kAllCallText) {
                id.clear();
            }
            state_.uploadIdEnabled = index != kAprsCallTypeAll;
            break;
        }
        // A hemisphere chosen on the active tab is copied to its twin on the other one, never back.
        case kAprsLatKind:
            if (minutesTab) selected[kAprsLatKindTwin] = index;
            break;
        case kAprsLonKind:
            if (minutesTab) selected[kAprsLonKindTwin] = index;
            break;
        case kAprsLatKindTwin:
            if (!minutesTab) selected[kAprsLatKind] = index;
            break;
        case kAprsLonKindTwin:
            if (!minutesTab) selected[kAprsLonKind] = index;
            break;
        default:
            break;
    }
}

void AprsPageModel::SelectChannel(int row, int index) {
    if (row < 0 || row >= kAprsReportRows || index < 0 || index >= static_cast<int>(ChannelItems(row).size())) return;
    state_.channel[static_cast<std::size_t>(row)] = index;
}

void AprsPageModel::SelectSlot(int row, int index) {
    if (row < 0 || row >= kAprsReportRows || index < 0 || index >= static_cast<int>(SlotItems(row).size())) return;
    state_.slot[static_cast<std::size_t>(row)] = index;
}

const std::string& AprsPageModel::EditBox(int box, std::string_view text) {
    static const std::string kNone;
    if (box < 0 || box >= kAprsBoxCount) return kNone;
    const std::string_view allowed = AprsBoxCharacters(box);
    std::string kept;
    for (const char c : text) {
        const bool ascii = static_cast<unsigned char>(c) < 128;
        if (allowed.empty() ? ascii : allowed.find(c) != std::string_view::npos) kept.push_back(c);
    }
    kept.resize(std::min(kept.size(), static_cast<std::size_t>(kAprsBoxMaxLength[static_cast<std::size_t>(box)])));
    return state_.box[static_cast<std::size_t>(box)] = kept;
}

int32_t AprsPageModel::ComboValue(int combo) const {
    const auto at = static_cast<std::size_t>(combo);
    return ValueAt(lists_[at], state_.combo[at]);
}

double AprsPageModel::FrequencyFallback() const { return IsFreqInBand(lastFreq_) ? lastFreq_ : 0.0; }

void AprsPageModel::LeaveFrequency(bool warn) {
    // A last accepted frequency outside the band is no fallback: the nearest band edge stands in.
    const double fallback = FrequencyFallback();
    double value = 0;
    if (const auto typed = ParseNumber(state_.box[kAprsFreqBox])) {
        value = CheckFreqInBand(*typed, fallback, warn);
    } else {
        value = fallback != 0 ? fallback : CheckFreqInBand(lastFreq_, 0, false);
    }
    state_.box[kAprsFreqBox] = FormatFreq(value);
    lastFreq_ = value;
}

void AprsPageModel::LeaveUploadId() {
    std::string& text = state_.box[kAprsUploadIdBox];
    text = FormatNumText(text, 0);
    if (text.empty()) return;
    if (text == kAllCallText) {
        SelectCombo(kAprsCallType, kAprsCallTypeAll);
        return;
    }
    text = std::to_string(std::clamp(GetLongFromText(text, 0), 0, kAprsMaxUploadId));
    if (state_.combo[kAprsCallType] == kAprsCallTypeAll) SelectCombo(kAprsCallType, 1);
}

void AprsPageModel::LeaveBox(int box) {
    auto& text = state_.box;
    switch (box) {
        case kAprsFreqBox:
            LeaveFrequency(true);
            break;
        case kAprsLatMinutesBox:
        case kAprsLonMinutesBox:
            LeaveMinutes(text[static_cast<std::size_t>(box)]);
            break;
        case kAprsLatDecimalBox:
            if (text[kAprsLatDecimalBox] != decimalFilled_[0]) LeaveDegrees(text[kAprsLatDecimalBox], kMaxLatitude);
            break;
        case kAprsLonDecimalBox:
            if (text[kAprsLonDecimalBox] != decimalFilled_[1]) LeaveDegrees(text[kAprsLonDecimalBox], kMaxLongitude);
            break;
        case kAprsUploadIdBox:
            LeaveUploadId();
            break;
        default:
            break;
    }
}

void AprsPageModel::ConvertFrom(int tab) {
    auto& box = state_.box;
    if (tab == kAprsMinutesTab) {
        LeaveMinutes(box[kAprsLatMinutesBox]);
        LeaveMinutes(box[kAprsLonMinutesBox]);
        const double latitude = NumberOr0(box[kAprsLatMinutesBox]) / 60 + ComboValue(kAprsLatDegrees);
        const double longitude = NumberOr0(box[kAprsLonMinutesBox]) / 60 + ComboValue(kAprsLonDegrees);
        box[kAprsLatDecimalBox] = FormatFixed(latitude, 5);
        box[kAprsLonDecimalBox] = FormatFixed(longitude, 5);
        decimalFilled_ = {box[kAprsLatDecimalBox], box[kAprsLonDecimalBox]};
        return;
    }
    const auto toMinutes = [this, &box](double value, int degrees, int minutesBox) {
        double whole = std::floor(value);
        // Minutes that round up to 60 carry into the next degree.
        if (FormatMinutes((value - whole) * 60) == "60.00") value = whole + 1;
        whole = std::floor(value);
        state_.combo[static_cast<std::size_t>(degrees)] = Pick(static_cast<int64_t>(whole), AprsComboCount(degrees));
        box[static_cast<std::size_t>(minutesBox)] = FormatMinutes((value - whole) * 60);
    };
    if (box[kAprsLatDecimalBox] != decimalFilled_[0]) {
        toMinutes(LeaveDegrees(box[kAprsLatDecimalBox], kMaxLatitude), kAprsLatDegrees, kAprsLatMinutesBox);
    }
    if (box[kAprsLonDecimalBox] != decimalFilled_[1]) {
        toMinutes(LeaveDegrees(box[kAprsLonDecimalBox], kMaxLongitude), kAprsLonDegrees, kAprsLonMinutesBox);
    }
}

void AprsPageModel::SwitchTab(int tab) {
    if ((tab != kAprsMinutesTab && tab != kAprsDecimalTab) || tab == state_.tab) return;
    ConvertFrom(state_.tab);
    state_.tab = tab;
}

APRS_Information AprsPageModel::Collect(bool warn) {
    LeaveFrequency(warn);
    LeaveMinutes(state_.box[kAprsLatMinutesBox]);
    LeaveMinutes(state_.box[kAprsLonMinutesBox]);
    if (state_.tab == kAprsDecimalTab) ConvertFrom(kAprsDecimalTab);

    APRS_Information a = shown_;
    const auto index = [this](int row) { return static_cast<int16_t>(ComboValue(row)); };
    a.AprsUpDate = index(kAprsWorkMode);
    a.AprsTxDelay = index(kAprsTxDelay);
    a.AprsTxCdt = index(kAprsToneType);
    a.AprsCtc = index(kAprsCtcss);
    a.AprsDcs = index(kAprsDcs);
    a.AprsTxSpace = index(kAprsInterval);
    a.AprsFixTime = index(kAprsTimedSend);
    a.AprsBeep = index(kAprsSideTone);
    a.FixPoinsion = gps_ ? index(kAprsBeacon) : int16_t{1};
    a.LatiDegree = index(kAprsLatDegrees);
    a.LatiKind = index(kAprsLatKind);
    a.LongtiDegree = index(kAprsLonDegrees);
    a.LongtiKind = index(kAprsLonKind);
    a.DestId = index(kAprsDestSsid);
    a.SourceId = index(kAprsOwnSsid);
    a.AprsTxPower = static_cast<uint8_t>(index(kAprsPower));
    a.AprsPrewave = static_cast<uint8_t>(index(kAprsPreCarrier));

    const auto& box = state_.box;
    a.AprsTxFreq = NumberOr0(box[kAprsFreqBox]);
    PutText(a.DestAdd, box[kAprsDestBox]);
    PutText(a.SourceAdd, box[kAprsOwnBox]);
    PutText(a.GateAdd, box[kAprsPathBox]);
    PutText(a.GpsTable, box[kAprsTableBox]);
    PutText(a.GpsIcon, box[kAprsSymbolBox]);
    PutText(a.AprsTxText, box[kAprsCommentBox]);
    SplitMinutes(box[kAprsLatMinutesBox], a.LatiMinInt, a.LatiMinMark);
    SplitMinutes(box[kAprsLonMinutesBox], a.LongtiMinInt, a.LongtiMinMark);

    for (std::size_t row = 0; row < kAprsReportRows; ++row) {
        // By the entry's channel number, never by its name: names may repeat.
        a.DigiUpChan[row] = static_cast<int16_t>(ValueAt(rowChannels_[row], state_.channel[row]));
        a.DigiAprsSlot[row] = static_cast<uint8_t>(ValueAt(rowSlots_[row], state_.slot[row]));
    }
    a.DigiUpAttr = static_cast<uint8_t>(index(kAprsCallType));
    const std::string& id = box[kAprsUploadIdBox];
    if (id.empty()) {
        // An emptied box: all call keeps its ID; otherwise the stored ID stays while it is a valid one.
        const bool valid = a.DigiUpId >= 0 && a.DigiUpId <= kAprsMaxUploadId;
        a.DigiUpId = a.DigiUpAttr == kAprsCallTypeAll ? kAprsAllCallId : (valid ? a.DigiUpId : 1);
    } else {
        const int32_t typed = GetLongFromText(id, 0);
        a.DigiUpId = typed == kAprsAllCallId ? typed : std::clamp(typed, 0, kAprsMaxUploadId);
    }
    return a;
}

void AprsPageModel::Ok() {
    APRS_Information a = Collect(true);
    const APRS_Information& stored = cp_.AprsInfo;
    const double frequency = a.AprsTxFreq;
    // A position's degrees and minutes go together (WrittenTogether).
    edits_.Keep(a, stored, untouched_);
    // Two corrections stand even untouched: a frequency outside the band, and the beacon's position
    // source without the GPS accessory.
    if (!IsFreqInBand(stored.AprsTxFreq)) a.AprsTxFreq = frequency;
    if (!gps_) a.FixPoinsion = 1;
    cp_.AprsInfo = a;
}
