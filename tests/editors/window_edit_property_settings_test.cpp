// The window edit property on the settings pages: the optional settings, the extended-function and
// accessory pages and the APRS page. One edit a user makes on random stored values the radio holds;
// after OK the page reopens showing what it showed at OK, and only the edited control's fields (and
// those written with it, or a correction the page showed from its load on) changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/program_records.h"
#include "settings/aprs_page.h"
#include "settings/option_pages.h"
#include "settings/options_page.h"
#include "window_edit_property.h"
#include "window_edit_property_fixture.h"

namespace {

using window_property::AllowedChanges;
using window_property::ChangedFields;
using window_property::Digits;
using window_property::ExpectOnlyAllowed;
using window_property::ExpectShownAlike;
using window_property::ForSeeds;
using window_property::HoldToRanges;
using window_property::ItemShown;
using window_property::Letters;
using window_property::OtherPosition;
using window_property::Uniform;

// Every number field of a record random over what its stored bytes hold, then held to its range.
template <class R>
void RandomNumbers(R& record, std::mt19937& rng) {
    const auto random = [&rng]<class F>(F& value) {
        if constexpr (std::is_same_v<F, int32_t>) {
            value = static_cast<int32_t>(rng() % 100000000);
        } else if constexpr (std::is_same_v<F, int16_t> || std::is_same_v<F, uint8_t>) {
            value = static_cast<F>(rng() % 256);
        }
    };
    R::ForEachField(record, [&random](const char*, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (IsStdArray<F>::value) {
            for (auto& entry : field) random(entry);
        } else {
            random(field);
        }
    });
    HoldToRanges(record);
}

// What the optional settings page shows: each row's item, then the boxes.
std::vector<std::string> ShownOn(const OptionsPageSession& page) {
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < page.rows.items.size(); ++row) {
        shown.push_back(ItemShown(page.rows.items[row], page.rows.selected[row]));
    }
    for (const ReportIdBox& box : page.rows.reportIds) shown.push_back(box.text + (box.locked ? " (locked)" : ""));
    shown.push_back(page.password);
    // The PIN as it reads: a PIN of four is stored padded with blanks, which the box shows.
    std::string pin = page.pin;
    while (!pin.empty() && pin.back() == ' ') pin.pop_back();
    shown.push_back(pin);
    shown.insert(shown.end(), page.frequencies.begin(), page.frequencies.end());
    shown.insert(shown.end(), page.durations.begin(), page.durations.end());
    return shown;
}

std::string FieldPath(const OptionField& field) {
    std::string path(field.name);
    if (field.index >= 0) path += "[" + std::to_string(field.index) + "]";
    return path;
}

constexpr std::array<const char*, kReportIdBoxCount> kReportIdFieldNames{"GpsUpDateId", "UserRecordUpDateId",
                                                                         "MsgUpDateId"};

// The rows the user can choose in: shown, on a tab that opens, with another item to pick.
std::vector<int> ChoosableRows(const OptionsPageSession& page) {
    std::vector<int> rows;
    for (const OptionRow& row : OptionRows()) {
        if (page.rows.items[static_cast<std::size_t>(row.row)].size() < 2) continue;
        if (!IsOptionRowShown(row.row, OptionBlock) || row.tab == kOutsideTabs || !IsOptionTabOn(row.tab, OptionBlock)) {
            continue;
        }
        rows.push_back(row.row);
    }
    return rows;
}

// One edit on the page; what it may change in the options and in the melodies.
void EditOptions(OptionsPageSession& page, std::mt19937& rng, AllowedChanges& option, AllowedChanges& notes) {
    const int note = Uniform(rng, 0, kNoteBoxCount - 1);
    const std::string noteText = "[" + std::to_string(note) + "]";
    switch (rng() % 6) {
        case 0: {
            const int box = Uniform(rng, 0, kReportIdBoxCount - 1);
            if (page.rows.reportIds[static_cast<std::size_t>(box)].locked) break;
            page.EditReportId(box, Digits(rng, static_cast<std::size_t>(Uniform(rng, 1, 8))));
            page.LeaveReportId(box);
            option.Add(kReportIdFieldNames[static_cast<std::size_t>(box)]);
            return;
        }
        case 1:
            page.EditPassword(Letters(rng, 4));
            option.Add("ProgramPassWord");
            return;
        case 2:
            page.EditPin(Digits(rng, rng() % 2 == 0 ? 4 : 6));
            EXPECT_TRUE(page.LeavePin());
            option.Add("BhtPinCode");
            return;
        case 3:
            page.EditFrequency(note, std::to_string(Uniform(rng, 300, 3000)));
            page.LeaveFrequency(note);
            notes.Add(noteText);
            return;
        case 4:
            page.EditDuration(note, std::to_string(Uniform(rng, 0, 200)));
            page.LeaveDuration(note);
            notes.Add(noteText);
            return;
        default:
            break;
    }
    const std::vector<int> rows = ChoosableRows(page);
    const int row = rows[rng() % rows.size()];
    const OptionRow& chosen = *FindOptionRow(row);
    const auto at = static_cast<std::size_t>(row);
    ASSERT_TRUE(page.StoreRow(row, OtherPosition(rng, page.rows.items[at].size(), page.rows.selected[at])));
    if (chosen.rule != OptionRule::NoStore) option.Add(FieldPath(chosen.field));
    if (chosen.effect == OptionEffect::Exclusive) option.Add(FieldPath(FindOptionRow(chosen.effectTarget)->field));
    if (chosen.effect == OptionEffect::ReportIdBox) {
        option.Add(kReportIdFieldNames[static_cast<std::size_t>(chosen.effectTarget)]);
    }
}

TEST_F(WindowEditProperty, OptionalSettingsPage) {
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        ResetOptionsAprsRoaming(plug);
        for (std::size_t i = 0; i <= OptionBlockData::kManDown; ++i) OptionBlock.Bytes[i] = static_cast<uint8_t>(rng() % 2);
        ModeSetting& option = plug.RadioSet.Option;
        RandomNumbers(option, rng);
        for (Opt_Freq_Time& note : plug.AlertToneSet) note = {Uniform(rng, 0, 4000), 10 * Uniform(rng, 0, 100)};
        const ModeSetting before = option;
        const AlertToneNotes notesBefore = plug.AlertToneSet;

        OptionsPageSession page(plug);
        page.Load();
        // A choice of a missing accessory is corrected in sight from the load on.
        AllowedChanges allowed;
        allowed.Add(ChangedFields(before, page.EditOption));
        AllowedChanges notesAllowed;
        EditOptions(page, rng, allowed, notesAllowed);
        const std::vector<std::string> atOk = ShownOn(page);
        page.Commit();

        OptionsPageSession reopened(plug);
        reopened.Load();
        ExpectShownAlike(ShownOn(reopened), atOk);
        ExpectOnlyAllowed(before, option, allowed);
        ExpectOnlyAllowed(notesBefore, plug.AlertToneSet, notesAllowed);
    });
}

// The check boxes of the extended-function and accessory pages: a box toggled writes its byte, a
// byte of a box left alone stays as loaded, also one other than 0 or 1.
TEST_F(WindowEditProperty, OptionCheckPages) {
    // Each OK writes the option file: fewer seeds cover the few boxes.
    constexpr uint32_t kSeeds = 100;
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        for (std::size_t i = 0; i <= OptionBlockData::kManDown; ++i) {
            OptionBlock.Bytes[i] = static_cast<uint8_t>(rng() % 3 == 0 ? rng() % 256 : rng() % 2);
        }
        plug.RadioSet.Option.FailAlarm = static_cast<int16_t>(rng() % 2);
        const OptionBlockData before = OptionBlock;
        const int16_t failAlarm = plug.RadioSet.Option.FailAlarm;
        const bool accessories = rng() % 2 == 0;
        const std::size_t first = accessories ? kAccessoryPage.firstByte : kExtendedPage.firstByte;
        const std::size_t count = accessories ? kAccessoryPage.boxTexts.size() : kExtendedPage.boxTexts.size();
        const std::size_t box = rng() % count;

        std::vector<bool> ticked;
        if (accessories) {
            AccessoryFlags flags = LoadAccessoryPage();
            flags[box] = BoxValue(flags[box], !IsBoxTicked(flags[box]));
            for (const uint8_t flag : flags) ticked.push_back(IsBoxTicked(flag));
            ApplyAccessoryPage(flags, plug);
        } else {
            ExtendedFlags flags = LoadExtendedPage();
            flags[box] = BoxValue(flags[box], !IsBoxTicked(flags[box]));
            for (const uint8_t flag : flags) ticked.push_back(IsBoxTicked(flag));
            ApplyExtendedPage(flags);
        }

        std::vector<bool> reopened;
        for (std::size_t i = 0; i < count; ++i) reopened.push_back(IsBoxTicked(OptionBlock.Bytes[first + i]));
        EXPECT_EQ(reopened, ticked);
        for (std::size_t i = 0; i < OptionBlockData::kSize; ++i) {
            if (i == first + box) continue;
            EXPECT_EQ(OptionBlock.Bytes[i], before.Bytes[i]) << "byte " << i;
        }
        // Without the man-down accessory the alarm it raises is off.
        if (!accessories || OptionBlock.Bytes[OptionBlockData::kManDown] != 0) {
            EXPECT_EQ(plug.RadioSet.Option.FailAlarm, failAlarm);
        }
    }, kSeeds);
}

// What the APRS page shows: each list's item, each box, each report row's channel and slot; the
// position in the form of the tab in sight (the other tab's form is worked out when it is chosen).
std::vector<std::string> ShownOn(const AprsPageModel& page) {
    const AprsPageState& state = page.State();
    const bool minutes = state.tab == kAprsMinutesTab;
    const std::vector<int> otherTab = minutes ? std::vector<int>{kAprsLatKindTwin, kAprsLonKindTwin}
                                              : std::vector<int>{kAprsLatDegrees, kAprsLatKind, kAprsLonDegrees,
                                                                 kAprsLonKind};
    const std::vector<int> otherBoxes = minutes ? std::vector<int>{kAprsLatDecimalBox, kAprsLonDecimalBox}
                                                : std::vector<int>{kAprsLatMinutesBox, kAprsLonMinutesBox};
    const auto hidden = [](const std::vector<int>& list, int control) {
        return std::find(list.begin(), list.end(), control) != list.end();
    };
    std::vector<std::string> shown{minutes ? "minutes tab" : "decimal tab"};
    for (int combo = 0; combo < kAprsComboCount; ++combo) {
        if (hidden(otherTab, combo)) continue;
        shown.push_back(ItemShown(page.ComboItems(combo), state.combo[static_cast<std::size_t>(combo)]));
    }
    for (int box = 0; box < kAprsBoxCount; ++box) {
        if (!hidden(otherBoxes, box)) shown.push_back(state.box[static_cast<std::size_t>(box)]);
    }
    for (int row = 0; row < kAprsReportRows; ++row) {
        shown.push_back(ItemShown(page.ChannelItems(row), state.channel[static_cast<std::size_t>(row)]));
        shown.push_back(ItemShown(page.SlotItems(row), state.slot[static_cast<std::size_t>(row)]));
    }
    shown.push_back(std::to_string(state.beaconEnabled) + std::to_string(state.positionEnabled) +
                    std::to_string(state.uploadIdEnabled));
    return shown;
}

// The field each list the user can reach stores (the work mode is never shown; a hemisphere's twin
// is chosen on the other tab).
struct AprsListField {
    int combo;
    const char* field;
};
constexpr AprsListField kAprsListFields[] = {
    {kAprsTxDelay, "AprsTxDelay"},   {kAprsToneType, "AprsTxCdt"},  {kAprsCtcss, "AprsCtc"},
    {kAprsDcs, "AprsDcs"},           {kAprsInterval, "AprsTxSpace"}, {kAprsTimedSend, "AprsFixTime"},
    {kAprsSideTone, "AprsBeep"},     {kAprsBeacon, "FixPoinsion"},  {kAprsLatDegrees, "LatiDegree"},
    {kAprsLatKind, "LatiKind"},      {kAprsLonDegrees, "LongtiDegree"}, {kAprsLonKind, "LongtiKind"},
    {kAprsDestSsid, "DestId"},       {kAprsOwnSsid, "SourceId"},    {kAprsPower, "AprsTxPower"},
    {kAprsPreCarrier, "AprsPrewave"}, {kAprsCallType, "DigiUpAttr"},
};

struct AprsTextBox {
    int box;
    std::size_t length;
    const char* field;
};
constexpr AprsTextBox kAprsTextBoxes[] = {
    {kAprsDestBox, 6, "DestAdd"}, {kAprsOwnBox, 6, "SourceAdd"},  {kAprsPathBox, 20, "GateAdd"},
    {kAprsTableBox, 1, "GpsTable"}, {kAprsSymbolBox, 1, "GpsIcon"}, {kAprsCommentBox, 60, "AprsTxText"},
};

void EditAprs(AprsPageModel& page, std::mt19937& rng, AllowedChanges& allowed) {
    const AprsPageState& state = page.State();
    switch (rng() % 5) {
        case 0: {
            const int row = Uniform(rng, 0, kAprsReportRows - 1);
            const auto at = static_cast<std::size_t>(row);
            if (rng() % 2 == 0) {
                page.SelectChannel(row, OtherPosition(rng, page.ChannelItems(row).size(), state.channel[at]));
                allowed.Add("DigiUpChan[" + std::to_string(row) + "]");
            } else {
                page.SelectSlot(row, OtherPosition(rng, page.SlotItems(row).size(), state.slot[at]));
                allowed.Add("DigiAprsSlot[" + std::to_string(row) + "]");
            }
            return;
        }
        case 1: {
            const bool latitude = rng() % 2 == 0;
            allowed.Add(latitude ? "LatiMinInt" : "LongtiMinInt");
            if (rng() % 2 == 0) {
                const std::string minutes = std::to_string(Uniform(rng, 0, 59)) + "." + Digits(rng, 2);
                const int box = latitude ? kAprsLatMinutesBox : kAprsLonMinutesBox;
                page.EditBox(box, minutes);
                page.LeaveBox(box);
                return;
            }
            // Decimal degrees on the other tab.
            page.SwitchTab(kAprsDecimalTab);
            const std::string degrees = std::to_string(Uniform(rng, 0, latitude ? 89 : 179)) + "." + Digits(rng, 5);
            const int box = latitude ? kAprsLatDecimalBox : kAprsLonDecimalBox;
            page.EditBox(box, degrees);
            page.LeaveBox(box);
            return;
        }
        case 2:
            if (!state.uploadIdEnabled) break;
            page.EditBox(kAprsUploadIdBox, Digits(rng, static_cast<std::size_t>(Uniform(rng, 1, 7))));
            page.LeaveBox(kAprsUploadIdBox);
            allowed.Add("DigiUpId");
            allowed.Add("DigiUpAttr");
            return;
        case 3: {
            const AprsTextBox& box = kAprsTextBoxes[rng() % std::size(kAprsTextBoxes)];
            page.EditBox(box.box, Letters(rng, 1 + rng() % box.length));
            page.LeaveBox(box.box);
            allowed.Add(box.field);
            return;
        }
        default:
            break;
    }
    const AprsListField& list = kAprsListFields[rng() % std::size(kAprsListFields)];
    if (list.combo == kAprsBeacon && !state.beaconEnabled) return;
    const auto at = static_cast<std::size_t>(list.combo);
    page.SelectCombo(list.combo, OtherPosition(rng, page.ComboItems(list.combo).size(), state.combo[at]));
    allowed.Add(list.field);
    if (list.combo == kAprsCallType) allowed.Add("DigiUpId");
}

TEST_F(WindowEditProperty, AprsPage) {
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        ResetOptionsAprsRoaming(plug);
        OptionBlockData options;
        options.Bytes[OptionBlockData::kGps] = static_cast<uint8_t>(rng() % 2);
        APRS_Information& aprs = plug.AprsInfo;
        RandomNumbers(aprs, rng);
        aprs.AprsDcs = static_cast<int16_t>(rng() % 512);
        aprs.DigiUpId = static_cast<int32_t>(rng() % 16777216);
        HoldToRanges(aprs);
        // Degrees beyond the globe too (a position the user does not type stays as stored); minutes a
        // minutes box can show.
        aprs.LatiMinInt = static_cast<int16_t>(aprs.LatiMinInt % 60);
        aprs.LongtiMinInt = static_cast<int16_t>(aprs.LongtiMinInt % 60);
        aprs.LatiMinMark = static_cast<int16_t>(aprs.LatiMinMark % 100);
        aprs.LongtiMinMark = static_cast<int16_t>(aprs.LongtiMinMark % 100);
        const APRS_Information before = aprs;

        AprsPageModel page(plug, options);
        AllowedChanges allowed;
        // The beacon's position source without the GPS receiver is corrected, shown so from the load on.
        if (options.Bytes[OptionBlockData::kGps] == 0) allowed.Add("FixPoinsion");
        EditAprs(page, rng, allowed);
        const std::vector<std::string> atOk = ShownOn(page);
        page.Ok();

        AprsPageModel reopened(plug, options);
        reopened.SwitchTab(page.State().tab);
        ExpectShownAlike(ShownOn(reopened), atOk);
        ExpectOnlyAllowed(before, aprs, allowed);
    });
}

}  // namespace
