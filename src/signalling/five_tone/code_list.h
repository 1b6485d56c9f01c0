#pragma once

// The 5-Tone code list without a window: the cell texts of the editor's code grid (100 rows of the
// code records, 6 columns) and the PTT-ID code boxes, how the records show in them, how an edited
// cell or box reaches the working copy, and how codes follow the self ID.
//
// Rows are numbered 1 to 100 (row n shows Tone5Edit.Codes[n]); columns are 0 number, 1 kind of a
// special code, 2 code, 3 standard, 4 tone period, 5 name. The commit of the list reads the cells of
// columns 3 to 5, not the records, so the cells are the state of the list while the editor is open.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/signalling_records.h"
#include "signalling/five_tone/tone_standards.h"

inline constexpr int kCodeRows = 100;
inline constexpr int kCodeColumns = 6;
// Columns of the grid.
inline constexpr int kKindColumn = 1;
inline constexpr int kCodeColumn = 2;
inline constexpr int kStandardColumn = 3;
inline constexpr int kPeriodColumn = 4;
inline constexpr int kNameColumn = 5;
// Characters the user may type into the code, PTT-ID code and name editors.
inline constexpr int kCodeTyped = 40;
inline constexpr int kPttIdTyped = 24;
inline constexpr int kNameTyped = 7;
// The kind column of the two special codes the composer makes besides text messages.
inline constexpr std::string_view kAniKind = "ANI";
inline constexpr std::string_view kPttIdKind = "PTTID";

// One PTT-ID frame: its standard list Combo4(i) and period list Combo5(i), as positions.
struct PttIdFrame {
    int standard = 0;
    int period = 0;  // FramePeriodPosition of the period, also outside the list

    bool operator==(const PttIdFrame&) const = default;
};

// rLen characters of rStr from the 1-based position rStart, each repeat tone "E" replaced by the
// character before it in rStr (not in the result: "1EE" gives "11E"). Positions past the end give
// nothing; an "E" at position 1 has nothing before it and stays "E".
std::string Mid5ToneNoE(std::string_view rStr, int rStart, int rLen);

// The message of a text-message code ("E1", ID, "E", hex pairs): the whole hex pairs from the ninth
// character, each byte a character of the system's code page. An odd last character is ignored and
// a pair that is not hexadecimal skipped.
std::string DecodeCodeMessage(std::string_view code);

// The entry position of a standard list's text, 0 when the text is empty or no entry.
int StandardPosition(std::string_view text);
int StandardPosition(const std::array<std::string, kToneStandardEntries>& entries, std::string_view text);

class CodeListModel {
  public:
    CodeListModel();

    // "" outside rows 1..100 and columns 0..5.
    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, std::string text);
    // Text4(0) and Text4(1): the PTT-ID begin and end codes.
    std::array<std::string, 2> pttIdCode;

    // Every row from its record, the record's out-of-range count, standard and period corrected.
    void ShowRows(Tone5Data& edit, std::string_view selfId);
    // The PTT-ID codes into their boxes, their out-of-range count and standard corrected.
    void ShowPttIdCodes(Tone5Data& edit);

    // The value of the cell editor of (row, column) into the record and the cell: the code in its
    // stored form (Valid from whether it is empty), the standard's entry text, the period or the
    // name. Nothing outside rows 1..100 and columns 2..5.
    void SaveGridCell(Tone5Data& edit, int row, int column, std::string_view value, std::string_view selfId);
    // A free row given a code: its standard, period and name cells show what the record kept while the
    // row was free, as the commit writes them.
    void ShowKeptSettings(int row, const Tone5Infomation& code);
    // A standard picked for the row: the record's period and the period cell become its default.
    void PickStandard(Tone5Data& edit, int row, std::string_view standard);
    // A special code reset: the record's code emptied (count 0), the kind and code cells too.
    void ResetSpecialCode(Tone5Data& edit, int row);

    // The cells and boxes into the working copy: the PTT-ID codes with their frames' choices, then
    // every row's code (self-ID forms brought to the self ID, stored form), standard, period and name.
    void Commit(Tone5Data& edit, std::string_view selfId, const std::array<PttIdFrame, 2>& frames) const;

  private:
    void ShowRow(int row, Tone5Infomation& code, std::string_view selfId,
                 const std::array<std::string, kToneStandardEntries>& entries,
                 const std::array<std::string, 2>& messageTexts);

    std::array<std::array<std::string, kCodeColumns>, kCodeRows> cells_;
};

// A code counting more digits than its place holds takes the count of the digits it has, the count
// every code the editor writes carries, so that its row shows what OK stores; false for a code whose
// count its place holds.
bool FitCodeCount(Tone5Infomation& code);

// The codes that carry the old self ID (or the "SelfID" token), "E2" and "E6" codes, in the code
// records and both PTT-ID records, rewritten to carry the new one. Counts and Valid stay; the next
// commit brings them and the stored form up to date.
void UpdateCodesBySelfID(Tone5Data& edit, std::string_view oldSelfId, std::string_view selfId);
