#pragma once

// The 2-Tone page without its window: the working copies of the 2-Tone settings and of the 16 decode
// entries, the value lists of the timing choices, what the two grids' cells show, and the commits of
// their in-cell editors with the silent corrections they make. OK writes both copies back whole and
// brings the channels' and quick calls' 2-Tone references up to date; without OK nothing is written.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"
#include "core/edited_fields.h"

inline constexpr int kTone2EncodeRows = 24;    // grid rows 1..24, entry r
inline constexpr int kTone2DecodeRows = 16;    // grid rows 1..16, entry r - 1
inline constexpr int kTone2EncodeColumns = 3;  // 1 first tone, 2 second tone, 3 label
inline constexpr int kTone2DecodeColumns = 4;  // 1 first tone, 2 second tone, 3 response, 4 label
inline constexpr int kTone2TimeLists = 5;      // Combo1 0..4
inline constexpr int kTone2Responses = 3;

inline constexpr double kTone2MinTone = 288.0;
inline constexpr double kTone2MaxTone = 3106.0;
inline constexpr double kTone2MinOwnTone = 280.0;  // the own decode pair at OK

// The window's texts, keys of section "OPTION".
namespace tone2_text {
inline constexpr int32_t kOk = 60024;
inline constexpr int32_t kCancel = 60025;
inline constexpr int32_t kEncodeTab = 60043;
inline constexpr int32_t kDecodeTab = 60044;  // tabs 1 and 2
inline constexpr std::array<int32_t, kTone2TimeLists> kTimeLabels{60045, 60046, 60047, 60048, 60307};
inline constexpr int32_t kResponse = 60050;
inline constexpr int32_t kCaption = 60051;
inline constexpr int32_t kNumber = 60053;
inline constexpr int32_t kFirstTone = 60054;
inline constexpr int32_t kSecondTone = 60055;
inline constexpr std::array<int32_t, kTone2Responses> kResponses{60057, 60058, 60059};
inline constexpr int32_t kLabel = 60304;
inline constexpr int32_t kSideTone = 60312;
}  // namespace tone2_text

// Every key above, for the check that each language file holds them.
std::vector<int32_t> Tone2TextKeys();
std::string Tone2Text(int32_t key);

// A timing list (Init2ToneTimeList): its items and the offset between item index and stored value (5
// for the tone durations).
struct Tone2TimeList {
    std::vector<std::string> items;
    int offset = 0;
};
Tone2TimeList GetTone2TimeList(int list);

// "#0.0".
std::string FormatTone(double hz);

class Tone2PageModel {
  public:
    explicit Tone2PageModel(Codeplug& cp);

    Tone2Data Tone2Edit;
    std::array<tone2_Decode, kTone2DecodeRows> Tone2DecodeEdit{};

    // The timing lists and the own response list, their data the value each item stores; a stored
    // value a list lacks is given an item of its own after the entries.
    std::array<std::vector<ComboItem>, kTone2TimeLists> timeLists;
    std::vector<ComboItem> responseList;

    // The controls of the timing and the own decode pair (tab 1); the lists' positions in the lists above.
    std::array<int, kTone2TimeLists> timeItem{};
    bool sideTone = false;
    int ownResponse = 0;
    std::array<std::string, 2> ownTone;  // Text2(0), Text2(1)

    const std::vector<std::string>& Responses() const { return responses_; }

    // What a cell shows; "" outside the grid.
    std::string EncodeCell(int row, int col) const;
    std::string DecodeCell(int row, int col) const;

    // Encode grid. A cell became current or the grid was clicked (the editor open before committed by
    // then): either the cursor must move to column 1 of a free row first, or the cell's editor opens.
    enum class Enter { MoveToFirstTone, Open, None };
    Enter EnterEncodeCell(int row, int col) const;
    // Save2ToneEncodeCell: commits the editor opened on (row, col) with its text.
    void SaveEncodeCell(int row, int col, std::string_view toneText, std::string_view labelText);
    // Enter in the tone editor at (row, col), whose text is empty or not, and in the label editor: the
    // cell to move to once the editor is committed (on the last row, where the move would go down a
    // row, the editor's own cell).
    static std::pair<int, int> EncodeToneEnter(int row, int col, bool emptyText);
    static std::pair<int, int> EncodeLabelEnter(int row);

    // Decode grid. A double click or Enter on the cell: the column whose editor opens (1 for a free row).
    int OpenDecodeEditor(int row, int col) const;
    // Save2ToneDecodeCell: commits the editor opened on (row, col) with its text, or the response list's
    // index.
    void SaveDecodeCell(int row, int col, std::string_view text, int response);
    // The response a response cell shows, by FindComboText.
    int ResponseIndex(std::string_view cellText) const;

    // Leaving Text2(0) or Text2(1).
    void LeaveOwnTone(int box);

    // OK, the open editors committed by then: the timing and the own pair into the copy, both copies
    // written back, the references repaired. A field the user left alone keeps its stored value, and
    // with no edit at all nothing is written.
    void Ok();

  private:
    void Show();
    void ShowEncodeRow(int row);
    void ShowDecodeRow(int row);
    std::string& EncodeCellRef(int row, int col);
    std::string& DecodeCellRef(int row, int col);
    // The timing and the own pair into `tone2`; `toneTexts` (the own pair's boxes) as OK leaves them.
    void WriteControls(Tone2Data& tone2, std::array<std::string, 2>& toneTexts) const;

    Codeplug& cp_;
    Tone2Data untouched_;                       // what the controls write with no edit
    EditedFields edits_;                        // the corrections shown from the load on
    std::array<std::string, 2> shownOwnTone_;  // the own pair's boxes as loaded
    std::vector<std::string> responses_;
    std::array<std::array<std::string, kTone2EncodeColumns>, kTone2EncodeRows> encodeCells_;
    std::array<std::array<std::string, kTone2DecodeColumns>, kTone2DecodeRows> decodeCells_;
};
