#pragma once

// The one-touch settings page's rules (Frm_OneKey), without its window: a working copy of the
// codeplug's one-touch settings shown in three grids (the four quick-call slots, the 32 status
// messages and the six one-touch keys), each cell edited by one editor control at a time. The page
// asks for a cell's text and whether it is enabled, for the editor a double-click on it opens (the
// control and what it offers), and hands the chosen value back with Apply. OK copies the working
// copy back whole; the page has no checks and refuses nothing.
//
// Grid rows and columns are numbered as the page shows them: row 0 is the heading, column 0 the row
// label; row r names slot, status message or key r. One-touch keys 7 to 18 are not shown and pass
// through unchanged.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"

// The editor controls of the page by their names; None where a double-click opens nothing.
enum class OneKeyControl {
    None,
    Combo1_0,         // quick call: code kind
    Combo1_1,         // quick call: code number
    Text1,            // status message
    Combo1_4,         // one-touch key: target type
    Combo1_5,         // one-touch key: quick-call target
    Command_Contact,  // one-touch key: contact target, through the contact picker
    Combo2,           // one-touch key: call kind
    Combo1_7,         // one-touch key: content
};

// What a double-click on a cell opens.
struct OneKeyEditor {
    OneKeyControl control = OneKeyControl::None;
    // A choice: the offered items (text, value) and the item selected as it opens.
    std::vector<ComboItem> items;
    int selected = 0;
    // The status message's text; the contact button's caption (the contact's name).
    std::string text;
    // The contact button: the target contact's index and call ID, -1 when it names none.
    int32_t contactIndex = -1;
    int32_t contactId = -1;
};

// A value handed back: a choice's item value or the contact's index (-1 none), or the message's text.
using OneKeyValue = std::variant<int32_t, std::string>;

class OneKeyModel {
  public:
    static constexpr int32_t kCaptionText = 30300;
    static constexpr int32_t kTabText = 30301;  // tabs 0 to 2: 30301 to 30303
    static constexpr int32_t kNoneText = 30350;
    static constexpr int kQuickCallGrid = 0;
    static constexpr int kStatusGrid = 1;
    static constexpr int kOneTouchGrid = 2;
    static constexpr int kGrids = 3;
    static constexpr int kFirstTab = kOneTouchGrid;
    static constexpr int kStatusLength = 32;
    static constexpr int kShownKeys = 6;

    // Loads the working copy from the codeplug's settings and shows every row.
    explicit OneKeyModel(Codeplug& cp);

    // The working copy.
    OneKeySettings edit;

    // Data rows (4, 32, 6) and columns with the label column (3, 2, 7) of a grid.
    static int Rows(int grid);
    static int Columns(int grid);
    // The one-touch grid's columns 1 and 2 are not shown.
    static bool ColumnShown(int grid, int column);

    std::string CellText(int grid, int row, int column) const;
    // Only enabled cells open an editor; the one-touch grid disables cells by each key's target.
    bool CellEnabled(int grid, int row, int column) const;
    // The editor of the cell: None for the heading, the labels, a disabled cell and a cell without one.
    OneKeyEditor OpenEditor(int grid, int row, int column) const;
    // The cell's editor chose the value: it goes into the working copy, and a one-touch row is shown
    // again. A value of the wrong kind, or a cell outside the grid, changes nothing.
    void Apply(int grid, int row, int column, const OneKeyValue& value);

    // OK: the working copy into the codeplug, whole.
    void Save() const;

  private:
    // What showing a one-touch key's row does to it: it becomes a call operation, and a call kind
    // that follows the target contact's type is brought in line with it.
    void ShowKeyRow(int row);
    const QiuckCall* Slot(int number) const;
    const StatusInformation* Status(int number) const;
    OneKey* Key(int row);
    const OneKey* Key(int row) const;
    std::string TargetText(const OneKey& key) const;
    std::string ContentText(const OneKey& key) const;

    Codeplug& cp_;
};

// The one-touch call type of the present contact at the 0-based index (group 0, private 1, all call
// 2); -1 for an index outside the list or a contact that is not present.
int GetContactOneKeyType(const Codeplug& cp, int32_t index);

// The choices the one-touch page offers, each headed by the none text with value 0:
// the quick-call slots that have a code kind ("QuickCall n", value n);
std::vector<ComboItem> ShowCBL_QCall(const OneKeySettings& settings);
// the numbers of the codes of a quick-call code kind (1 DTMF, 2 2-Tone, 3 5-Tone) that are in use;
std::vector<ComboItem> ShowCBL_QCallCode(const Codeplug& cp, int kind);
// the names of the present contacts in list order (value the contact's 1-based number);
std::vector<ComboItem> ShowCBL_Contact_OneKey(const Codeplug& cp);
// the targets of a target type: 1 the quick-call slots, 2 the contacts, else the none text alone;
std::vector<ComboItem> ShowCBL_Target(const Codeplug& cp, const OneKeySettings& settings, int targetType);
// the call kinds for a target contact's one-touch call type (-1 none): 0, its own call kind, 5 and 6,
// and for a private contact 7, 8 and 9 (value the call kind);
std::vector<ComboItem> ShowCBL_CallKind(int contactType);
// the contents of a call kind: 4 the numbers of the present preset messages, 6 those of the status
// messages the settings hold (value the number); any other kind the none text alone.
std::vector<ComboItem> InitCBList_Content(const Codeplug& cp, const OneKeySettings& settings, int callKind);
