#pragma once

// The optional settings page without a window: the radio-wide options (RadioSet.Option) and the three
// alert-tone melodies (AlertToneSet). Loading copies both masters into the session's working copies and
// shows them in the option rows and the text boxes; every edit lands in the working copies or the box
// texts; Commit() writes both masters back whole. A session that is dropped without Commit() leaves the
// codeplug as it was, and nobody else reads its working copies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/codeplug.h"
#include "settings/option_row_engine.h"

inline constexpr int kMelodyCount = 3;
inline constexpr int kMelodyNotes = 5;
inline constexpr int kNoteBoxCount = kMelodyCount * kMelodyNotes;

// Characters the user may type into each box.
inline constexpr std::size_t kReportIdBoxLength = 8;
inline constexpr std::size_t kPasswordBoxLength = 4;
inline constexpr std::size_t kPinBoxLength = 6;
inline constexpr std::size_t kFrequencyBoxLength = 4;
inline constexpr std::size_t kDurationBoxLength = 3;

// The message of a Bluetooth PIN that is neither 4 nor 6 characters long.
inline constexpr int32_t kPinLengthText = 99289;

// Plays one melody from its own copy of the notes and returns; set by whoever opens the page.
using MelodyPlayer = std::function<void(std::span<const Opt_Freq_Time> notes)>;

// What a box keeps of an edit by the user, whatever way it came (typed, pasted, dropped): the
// characters the box takes (the digits, or the printable ASCII characters), no more than `limit` of
// them unless the text before the edit was longer already (a loaded text is never cut).
std::string KeepTyped(std::string_view edited, std::string_view before, bool digitsOnly, std::size_t limit);

// The number a numeric box reads as: rounded to a whole number (halves to the even neighbour), held
// within 32 bits; 0 when the text is no number.
int32_t BoxNumber(std::string_view text);
// A frequency box's value: below 300 Hz a rest (0), above 3000 Hz 3000.
int32_t NoteFrequency(std::string_view text);
// A duration box's value: 0 to 200 ms, cut down to a multiple of 10.
int32_t NoteDuration(std::string_view text);

// What the PIN box shows of the stored field: its characters up to the first NUL, blanks kept.
std::string PinBoxText(const FixedText<6>& pin);

class OptionsPageSession {
  public:
    explicit OptionsPageSession(Codeplug& cp, MelodyPlayer play = {});

    // The working copies.
    ModeSetting EditOption{};
    AlertToneNotes EditAlertToneSet{};

    // The option rows' lists and choices, with the three report-ID box texts and their locks.
    OptionRowsState rows;
    // The other boxes: the programming password, the Bluetooth PIN, the note frequencies and durations.
    std::string password;
    std::string pin;
    std::array<std::string, kNoteBoxCount> frequencies;
    std::array<std::string, kNoteBoxCount> durations;

    // Copies both masters into the working copies, fills the rows' lists and shows every field.
    void Load(const OptionRowContext& context);
    void Load() { Load(CurrentOptionRowContext(cp_)); }

    // A choice in a row, with its effects on other rows and the report-ID boxes; false for none.
    bool StoreRow(int row, int position) { return StoreOptionRow(rows, EditOption, row, position); }

    // Edits by the user: the text the box keeps.
    const std::string& EditReportId(int box, std::string_view text);
    const std::string& EditPassword(std::string_view text);
    const std::string& EditPin(std::string_view text);
    const std::string& EditFrequency(int note, std::string_view text);
    const std::string& EditDuration(int note, std::string_view text);

    // Leave rules: a report-ID box shows its number; a note box that differs from its loaded text
    // shows the note it stands for.
    void LeaveReportId(int box);
    // Whether the PIN box holds 4 or 6 characters.
    bool PinLengthAllowed() const;
    // The PIN must be 4 or 6 characters long: otherwise the message is shown and false returned. An
    // accepted PIN that differs from the stored one is stored, blank-padded.
    bool LeavePin();
    // Whether the PIN box holds an edit that is not yet stored.
    bool PinPending() const { return pin != storedPin_; }
    void LeaveFrequency(int note);
    void LeaveDuration(int note);

    // The leave rules of every note box, then the notes into EditAlertToneSet.
    void SaveToneText();
    // Melody m's five notes from the working copy; empty outside 0 to 2.
    std::span<const Opt_Freq_Time> Melody(int melody) const;
    // SaveToneText, then the melody's notes to the player, which keeps its own copy.
    void Play(int melody);

    // OK: the report IDs and the password into EditOption, SaveToneText, then both masters whole,
    // where every field the user left alone keeps the value it was loaded with.
    void Commit();

  private:
    // The report IDs and the password into EditOption, SaveToneText.
    void Collect();

    Codeplug& cp_;
    ModeSetting shownOption_{};          // the options as the show left them
    ModeSetting untouchedOption_{};      // and as OK writes them with no edit
    std::array<std::string, kNoteBoxCount> loadedFrequencies_;
    std::array<std::string, kNoteBoxCount> loadedDurations_;
    MelodyPlayer play_;
    std::string storedPin_;
};
