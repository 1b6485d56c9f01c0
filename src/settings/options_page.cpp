#include "settings/options_page.h"

#include <algorithm>
#include <utility>

#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/range_corrections.h"
#include "core/ui_host.h"
#include "core/unicode.h"
#include "core/edited_fields.h"

namespace {

// The fields of the report-ID boxes: GPS, self-recording, status message.
constexpr std::array<int32_t ModeSetting::*, kReportIdBoxCount> kReportIdFields{
    &ModeSetting::GpsUpDateId, &ModeSetting::UserRecordUpDateId, &ModeSetting::MsgUpDateId};

constexpr int32_t kLowestTone = 300;
constexpr int32_t kHighestTone = 3000;
constexpr int32_t kLongestNote = 200;
constexpr int32_t kNoteStep = 10;
constexpr std::size_t kShortPinLength = 4;

const std::string kNoBox;

bool IsNote(int note) { return note >= 0 && note < kNoteBoxCount; }
bool IsReportIdBox(int box) { return box >= 0 && box < kReportIdBoxCount; }

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Replaces `text` with what the box keeps of the edit.
const std::string& Keep(std::string& text, std::string_view edited, bool digitsOnly, std::size_t limit) {
    text = KeepTyped(edited, text, digitsOnly, limit);
    return text;
}

}  // namespace

std::string KeepTyped(std::string_view edited, std::string_view before, bool digitsOnly, std::size_t limit) {
    std::string kept;
    for (const char c : edited) {
        const bool takes = digitsOnly ? c >= '0' && c <= '9' : c >= ' ' && c <= '~';
        if (takes) kept += c;
    }
    kept.resize(std::min(kept.size(), std::max(limit, before.size())));
    return kept;
}

int32_t BoxNumber(std::string_view text) {
    const auto number = ParseNumber(text);
    if (!number) return 0;
    // A pasted number too large for the field is held at its edge rather than refused.
    return RoundToInt32(std::clamp(*number, -2147483648.0, 2147483647.0)).value_or(0);
}

int32_t NoteFrequency(std::string_view text) {
    const int32_t hz = BoxNumber(text);
    if (hz < kLowestTone) return 0;
    return std::min(hz, kHighestTone);
}

int32_t NoteDuration(std::string_view text) {
    const int32_t ms = std::clamp(BoxNumber(text), 0, kLongestNote);
    return ms - ms % kNoteStep;
}

std::string PinBoxText(const FixedText<6>& pin) {
    std::string text = pin.raw();
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}

OptionsPageSession::OptionsPageSession(Codeplug& cp, MelodyPlayer play) : cp_(cp), play_(std::move(play)) {}

void OptionsPageSession::Load(const OptionRowContext& context) {
    EditOption = cp_.RadioSet.Option;
    // A value the radio cannot hold is shown corrected from the start; OK keeps what the show holds.
    CorrectToRanges(EditOption);
    EditAlertToneSet = cp_.AlertToneSet;
    pin = PinBoxText(EditOption.BhtPinCode);
    storedPin_ = pin;
    rows = FillOptionRows(context);
    ShowOptionRows(rows, EditOption);
    // The fields as stored, whatever the report-type rows put into the boxes.
    for (int box = 0; box < kReportIdBoxCount; ++box) {
        rows.reportIds[At(box)].text = std::to_string(EditOption.*kReportIdFields[At(box)]);
    }
    for (int note = 0; note < kNoteBoxCount; ++note) {
        frequencies[At(note)] = std::to_string(EditAlertToneSet[At(note)].Freq);
        durations[At(note)] = std::to_string(EditAlertToneSet[At(note)].Time);
    }
    loadedFrequencies_ = frequencies;
    loadedDurations_ = durations;
    password = EditOption.ProgramPassWord.text();

    // What OK would write with no edit, worked out on a copy so that the boxes stay as shown.
    shownOption_ = EditOption;
    OptionsPageSession probe(*this);
    probe.Collect();
    untouchedOption_ = probe.EditOption;
}

const std::string& OptionsPageSession::EditReportId(int box, std::string_view text) {
    if (!IsReportIdBox(box)) return kNoBox;
    return Keep(rows.reportIds[At(box)].text, text, true, kReportIdBoxLength);
}

const std::string& OptionsPageSession::EditPassword(std::string_view text) {
    return Keep(password, text, false, kPasswordBoxLength);
}

const std::string& OptionsPageSession::EditPin(std::string_view text) { return Keep(pin, text, false, kPinBoxLength); }

const std::string& OptionsPageSession::EditFrequency(int note, std::string_view text) {
    if (!IsNote(note)) return kNoBox;
    return Keep(frequencies[At(note)], text, true, kFrequencyBoxLength);
}

const std::string& OptionsPageSession::EditDuration(int note, std::string_view text) {
    if (!IsNote(note)) return kNoBox;
    return Keep(durations[At(note)], text, true, kDurationBoxLength);
}

void OptionsPageSession::LeaveReportId(int box) {
    if (!IsReportIdBox(box)) return;
    std::string& text = rows.reportIds[At(box)].text;
    text = std::to_string(BoxNumber(text));
}

bool OptionsPageSession::PinLengthAllowed() const {
    const std::size_t length = Utf8ToUtf16(pin).size();
    return length == kShortPinLength || length == kPinBoxLength;
}

bool OptionsPageSession::LeavePin() {
    if (!PinLengthAllowed()) {
        Ui().ShowMessage(GetLanguageText(kPinLengthText));
        return false;
    }
    // An unchanged box keeps the stored field as it is, NULs included.
    if (PinPending()) {
        EditOption.BhtPinCode = pin;
        storedPin_ = pin;
    }
    return true;
}

// A box left as loaded keeps the stored note's number, even one the boxes would not take.
void OptionsPageSession::LeaveFrequency(int note) {
    if (!IsNote(note) || frequencies[At(note)] == loadedFrequencies_[At(note)]) return;
    frequencies[At(note)] = std::to_string(NoteFrequency(frequencies[At(note)]));
}

void OptionsPageSession::LeaveDuration(int note) {
    if (!IsNote(note) || durations[At(note)] == loadedDurations_[At(note)]) return;
    durations[At(note)] = std::to_string(NoteDuration(durations[At(note)]));
}

void OptionsPageSession::SaveToneText() {
    for (int note = 0; note < kNoteBoxCount; ++note) {
        LeaveFrequency(note);
        LeaveDuration(note);
    }
    for (int note = 0; note < kNoteBoxCount; ++note) {
        EditAlertToneSet[At(note)] = {BoxNumber(frequencies[At(note)]), BoxNumber(durations[At(note)])};
    }
}

std::span<const Opt_Freq_Time> OptionsPageSession::Melody(int melody) const {
    if (melody < 0 || melody >= kMelodyCount) return {};
    return std::span<const Opt_Freq_Time>(EditAlertToneSet).subspan(At(melody * kMelodyNotes), At(kMelodyNotes));
}

void OptionsPageSession::Play(int melody) {
    SaveToneText();
    const auto notes = Melody(melody);
    if (notes.empty()) return;
    // The player gets a list of its own: OK or Cancel may end the page while the melody sounds.
    std::array<Opt_Freq_Time, kMelodyNotes> list{};
    std::copy(notes.begin(), notes.end(), list.begin());
    if (play_) play_(list);
}

void OptionsPageSession::Collect() {
    for (int box = 0; box < kReportIdBoxCount; ++box) {
        LeaveReportId(box);
        EditOption.*kReportIdFields[At(box)] = BoxNumber(rows.reportIds[At(box)].text);
    }
    EditOption.ProgramPassWord = CutNullStr(password);
    SaveToneText();
}

void OptionsPageSession::Commit() {
    Collect();
    // The options as shown hold the corrections the show keeps (a choice of a missing accessory).
    ModeSetting option = EditOption;
    EditedFields().Keep(option, shownOption_, untouchedOption_);
    cp_.AlertToneSet = EditAlertToneSet;
    cp_.RadioSet.Option = option;
}
