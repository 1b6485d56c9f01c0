// Every grid edited in place, driven through its real page: typed values land in the cell their editor
// was opened on, whatever scrolls the grid meanwhile (keys, wheel, scroll bar, a resize); the grids take
// typing as a spreadsheet does (a character on a selected cell opens its editor with it, Enter goes on
// down the rows typed one after another); Escape in an editor leaves the cell and the page as they were;
// OK writes what the cells showed. The grids: 2-Tone encode and decode, the 5-Tone codes, the one-touch
// page's quick calls, status messages and keys.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "core/data_reset.h"
#include "core/record_bytes.h"
#include "editors/digital_lists/ui/frm_one_key.h"
#include "editors/ui/grid_cell_editor.h"
#include "main_window/main_window_fixture.h"
#include "signalling/five_tone/code_list.h"
#include "signalling/five_tone/ui/frm_5tone.h"
#include "signalling/tone_dtmf_alarm/tone2_page.h"
#include "signalling/tone_dtmf_alarm/ui/frm_2tone.h"

// Failures show the texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using RowColumn = std::pair<int, int>;  // row (1 for the first), column
using Bytes = std::vector<uint8_t>;

// The records the grid's page writes, as stored bytes, with the fields of the cells in `typed` reset:
// a write into any other field or entry shows.
Bytes Tone2Records(const std::set<RowColumn>& typed, bool encode) {
    Tone2Data tone2 = CurrentCodeplug.RadioSet.Tone2;
    auto decode = CurrentCodeplug.Tone2DecodeList;
    for (const auto& [row, column] : typed) {
        if (encode) {
            Tone2Infomation& entry = tone2.EncodeList[row];
            if (column == 1) entry.FirstTone = 0;
            if (column == 2) entry.SecondTone = 0;
            if (column == 3) entry.ToneShow = "";
        } else {
            tone2_Decode& entry = decode[static_cast<std::size_t>(row - 1)];
            if (column == 1) entry.FirstTone = 0;
            if (column == 2) entry.SecondTone = 0;
            if (column == 4) entry.ToneShow = "";
        }
    }
    Bytes bytes;
    EncodeRecord(tone2, bytes);
    for (const auto& entry : decode) EncodeRecord(entry, bytes);
    return bytes;
}

Bytes Tone5Records(const std::set<RowColumn>& typed) {
    Tone5Data tone5 = CurrentCodeplug.RadioSet.Tone5;
    for (const auto& [row, column] : typed) {
        Tone5Infomation& code = tone5.Codes[row];
        if (column == kCodeColumn) {
            code.Tones = "";
            code.ToneCount = 0;
        }
        if (column == kStandardColumn) code.ToneSet = 0;
        if (column == kPeriodColumn) code.ToneLong = 0;
        if (column == kNameColumn) code.ToneShow = "";
    }
    Bytes bytes;
    EncodeRecord(tone5, bytes);
    return bytes;
}

Bytes OneKeyRecords(const std::set<RowColumn>& typed, int grid) {
    OneKeySettings oneKey = CurrentCodeplug.RadioSet.OneKey;
    for (const auto& cell : typed) {
        const auto index = static_cast<std::size_t>(cell.first - 1);
        if (grid == 0) oneKey.QuickCalls[index] = {};
        if (grid == 1) oneKey.StatusList[index].Content = "";
        if (grid == 2) {
            oneKey.OneKeyList[index].CallAttr = 0;
            oneKey.OneKeyList[index].CallList = 0;
        }
    }
    Bytes bytes;
    EncodeRecord(oneKey, bytes);
    return bytes;
}

// One grid of one page, as the tests drive it.
struct GridCase {
    const char* name;
    std::function<std::unique_ptr<EditorPage>()> make;
    std::function<QTableWidget*(EditorPage&)> grid;
    int tab;                   // the page's tab that shows the grid
    std::vector<int> columns;  // the columns whose cells the tests type into and compare
    bool onDemand;             // opened by a double-click or typing, not by entering the cell
    bool rowByRow;             // Enter goes on to the next row's editor; on the last row it stays open
    // A distinct valid value for a cell, shown as typed.
    std::function<QString(int row, int column, int n)> value;
    // Enter(s) after the first column's value, until the row is committed (and, for a grid that opens
    // editors on entering cells, the next row's editor is open).
    int enters;
    std::function<Bytes(const std::set<RowColumn>& typed)> records;
    std::vector<int> escapeOnly;  // lists whose pick changes more than its cell: tried with Escape only
    std::vector<int> lists;       // the columns edited with a list, each picked by a typed letter
};

template <class Page>
std::unique_ptr<EditorPage> Make() {
    return std::make_unique<Page>();
}

QString Tone(int row, int n) { return QString("%1.5").arg(300 + (row * 37 + n * 101) % 2700); }

// Hex digits without a repeat (which would be stored as "E") and without "E" itself.
QString Code(int row, int n) {
    static const QString digits = "0123456789ABCDF";
    QString code;
    int at = row + n;
    for (int i = 0; i < 3 + (row + n) % 3; ++i) {
        at = (at + 1 + (n + i) % 5) % digits.size();
        if (!code.isEmpty() && code.back() == digits[at]) at = (at + 1) % digits.size();
        code += digits[at];
    }
    return code;
}

const std::vector<GridCase>& Grids() {
    static const std::vector<GridCase> grids = {
        {"2-Tone encode",
         Make<Frm2Tone>,
         [](EditorPage& p) { return static_cast<Frm2Tone&>(p).MSHFlexGrid1; },
         0,
         {1, 2, 3},
         false,
         true,
         [](int row, int column, int n) { return column == 3 ? QString("L%1x%2").arg(row).arg(n % 10) : Tone(row, n); },
         3,
         [](const std::set<RowColumn>& typed) { return Tone2Records(typed, true); },
         {},
         {}},
        {"2-Tone decode",
         Make<Frm2Tone>,
         [](EditorPage& p) { return static_cast<Frm2Tone&>(p).MSHFlexGrid2; },
         2,
         {1, 2, 4},
         true,
         true,
         [](int row, int column, int n) { return column == 4 ? QString("Label %1-%2").arg(row).arg(n) : Tone(row, n); },
         1,
         [](const std::set<RowColumn>& typed) { return Tone2Records(typed, false); },
         {},
         {3}},
        {"5-Tone codes",
         Make<Frm5Tone>,
         [](EditorPage& p) { return static_cast<Frm5Tone&>(p).MSHFlexGrid1; },
         -1,
         {2, 5},
         false,
         true,
         [](int row, int column, int n) { return column == 5 ? QString("N%1_%2").arg(row).arg(n % 10) : Code(row, n); },
         3,
         Tone5Records,
         {kStandardColumn},
         {kStandardColumn, kPeriodColumn}},
        {"one-touch quick calls",
         Make<Frm_OneKey>,
         [](EditorPage& p) { return static_cast<Frm_OneKey&>(p).MSFlexGrid1[0]; },
         0,
         {1},
         true,
         true,
         [](int row, int, int n) {
             return QStringList{"None", "DTMF", "2-Tone", "5-Tone"}[(row + n) % 4];
         },
         1,
         [](const std::set<RowColumn>& typed) { return OneKeyRecords(typed, 0); },
         {},
         {1}},
        {"one-touch status messages",
         Make<Frm_OneKey>,
         [](EditorPage& p) { return static_cast<Frm_OneKey&>(p).MSFlexGrid1[1]; },
         1,
         {1},
         true,
         true,
         [](int row, int, int n) { return QString("Status %1 of %2").arg(n).arg(row); },
         1,
         [](const std::set<RowColumn>& typed) { return OneKeyRecords(typed, 1); },
         {},
         {}},
        {"one-touch keys",
         Make<Frm_OneKey>,
         [](EditorPage& p) { return static_cast<Frm_OneKey&>(p).MSFlexGrid1[2]; },
         2,
         {3},
         true,
         false,
         [](int row, int, int n) {
             return QStringList{"None", "Quick Call", "Contact"}[(row + n) % 3];
         },
         1,
         [](const std::set<RowColumn>& typed) { return OneKeyRecords(typed, 2); },
         {},
         {3}},
    };
    return grids;
}

class GridCellEditing : public MainWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Every entry in use with values its grid shows as stored, so that a write to a wrong cell shows.
        Tone2Data& tone2 = CurrentCodeplug.RadioSet.Tone2;
        for (int n = 1; n <= kTone2EncodeRows; ++n) {
            tone2.EncodeList[n].Valid = 1;
            tone2.EncodeList[n].FirstTone = 1000.0 + n;
            tone2.EncodeList[n].SecondTone = 2000.0 + n;
            tone2.EncodeList[n].ToneShow = "E" + std::to_string(n);
        }
        for (int i = 0; i < kTone2DecodeRows; ++i) {
            tone2_Decode& entry = CurrentCodeplug.Tone2DecodeList[static_cast<std::size_t>(i)];
            entry.Valid = 1;
            entry.FirstTone = 500.0 + i;
            entry.SecondTone = 600.0 + i;
            entry.ToneShow = "D" + std::to_string(i);
        }
        Tone5Data& tone5 = CurrentCodeplug.RadioSet.Tone5;
        tone5.UncodeTones = "12345";
        tone5.UncodeToneCount = 5;
        for (int n = 1; n <= 100; ++n) {
            const std::string code = Code(n, 99).toStdString();
            tone5.Codes[n].Valid = 1;
            tone5.Codes[n].Tones = code;
            tone5.Codes[n].ToneCount = static_cast<uint8_t>(code.size());
            tone5.Codes[n].ToneShow = "C" + std::to_string(n);
        }
        OneKeySettings& oneKey = CurrentCodeplug.RadioSet.OneKey;
        for (std::size_t i = 0; i < oneKey.QuickCalls.size(); ++i)
            oneKey.QuickCalls[i].Kind = static_cast<int16_t>(i % 4);
        for (std::size_t i = 0; i < oneKey.StatusList.size(); ++i) {
            oneKey.StatusList[i].Valid = 1;
            oneKey.StatusList[i].Content = "Kept " + std::to_string(i + 1);
        }
    }

    const GridCase& Case() const { return Grids()[static_cast<std::size_t>(GetParam())]; }

    // The page opened and closed by OK once without an edit: what it writes of its own accord (the
    // fixture's records in their stored form) is not taken for a change an edit made.
    void SettleRecords() { Case().make()->findChild<QPushButton*>("CommandOK")->click(); }
    // The page shown and active on the grid's tab.
    void OpenPage() {
        page = Case().make();
        if (Case().tab >= 0) page->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(Case().tab);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        grid = Case().grid(*page);
    }

    // Every cell of the compared columns, row by row.
    std::map<std::pair<int, int>, QString> Cells() const {
        std::map<std::pair<int, int>, QString> cells;
        for (int row = 1; row <= grid->rowCount(); ++row) {
            for (const int column : Case().columns) cells[{row, column}] = grid->item(row - 1, column)->text();
        }
        return cells;
    }
    // What a page opened afresh shows: what OK wrote.
    std::map<std::pair<int, int>, QString> CellsAfterOk() {
        page->findChild<QPushButton*>("CommandOK")->click();
        EXPECT_FALSE(page->isVisible());
        OpenPage();
        return Cells();
    }

    // The editor shown over a cell of the grid, and that cell; nullptr when none.
    QWidget* ShownEditor(std::pair<int, int>* cell = nullptr) const {
        for (QWidget* child : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible()) continue;
            if (qobject_cast<QLineEdit*>(child) == nullptr && qobject_cast<QComboBox*>(child) == nullptr &&
                qobject_cast<QPushButton*>(child) == nullptr) {
                continue;
            }
            if (cell != nullptr) {
                const QModelIndex at =
                    grid->indexAt(QPoint(child->geometry().center().x(), child->geometry().top() + 2));
                *cell = {at.row() + 1, at.column()};
            }
            return child;
        }
        return nullptr;
    }
    static QString EditorText(QWidget* editor) {
        if (auto* box = qobject_cast<QLineEdit*>(editor)) return box->text();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->currentText();
        return {};
    }

    QPoint CellCentre(int row, int column) const { return grid->visualItemRect(grid->item(row - 1, column)).center(); }
    // The user brings the cell into view and clicks it (double-clicks it where that opens the editor).
    void ScrollTo(int row, int column) {
        grid->scrollToItem(grid->item(row - 1, column));
        QApplication::processEvents();
    }
    void ClickCell(int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
        if (Case().onDemand) QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
    }
    void OpenCell(int row, int column) {
        ScrollTo(row, column);
        ClickCell(row, column);
    }
    // Types the value into the open editor: a text box's text replaced, a list's item chosen by keys.
    static void Type(QWidget* editor, const QString& value) {
        if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, value);
            return;
        }
        auto* combo = qobject_cast<QComboBox*>(editor);
        ASSERT_NE(combo, nullptr);
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < combo->count() && combo->currentText() != value; ++i) QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentText(), value);
    }
    // Keys as the user types them: each to the widget that has the focus when it comes.
    static void TypeKeys(const QString& text) {
        for (const QChar c : text) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClick(focused, c.toLatin1());
        }
    }
    void Wheel(bool down) {
        const QPoint at = grid->viewport()->rect().center();
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), {}, QPoint(0, down ? -120 : 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        QApplication::processEvents();
    }
    // Moves the grid under an open editor: the wheel, the scroll bar or a resize, by turns.
    void MoveGrid(int turn) {
        QScrollBar* bar = grid->verticalScrollBar();
        // A grid that shows all its rows moves only by a resize.
        switch (bar->maximum() == 0 ? 2 : turn % 3) {
            case 0:
                Wheel(bar->value() < bar->maximum());
                break;
            case 1:
                bar->setValue(bar->value() < bar->maximum() ? bar->maximum() : 0);
                break;
            default:
                grid->setFixedHeight(grid->height() + (turn % 2 == 0 ? 24 : -24));
                QApplication::processEvents();
                break;
        }
    }
    void MakeSmall() {
        grid->setMinimumHeight(0);
        grid->setFixedHeight(grid->horizontalHeader()->height() + 3 * grid->rowHeight(0));
        QApplication::processEvents();
    }

    std::unique_ptr<EditorPage> page;
    QTableWidget* grid = nullptr;
};

enum class Way { Forward, Small, Moved, Backward, LastRow };

class GridTyping : public GridCellEditing {
  protected:
    // From `first` to `last` (either way), a value typed into each row's first compared cell and Enter
    // pressed as the user goes on to the next row; the grid moved under an open editor every other row
    // when `moveGrid`. Returns what each row's cell must show.
    std::map<std::pair<int, int>, QString> TypeRows(int first, int last, bool moveGrid) {
        std::map<std::pair<int, int>, QString> typed;
        const int column = Case().columns.front();
        const int step = first <= last ? 1 : -1;
        // A grid not typed row by row leaves the editor closed after Enter.
        const bool keyboardDown = !Case().rowByRow && step > 0;
        OpenCell(first, column);
        for (int row = first;; row += step) {
            std::pair<int, int> at;
            QWidget* editor = ShownEditor(&at);
            EXPECT_NE(editor, nullptr) << "row " << row;
            if (editor == nullptr) return typed;
            EXPECT_EQ(at, (std::pair{row, column}));
            const QString value = Case().value(row, column, 1);
            Type(editor, value);
            typed[{row, column}] = value;
            if (moveGrid && row % 2 == 0) {
                MoveGrid(row / 2);
                EXPECT_EQ(ShownEditor(), nullptr) << "row " << row;  // committed and hidden
                EXPECT_EQ(grid->item(row - 1, column)->text(), value) << "row " << row;
                OpenCell(row, column);
            }
            for (int i = 0; i < Case().enters; ++i) {
                QWidget* focused = QApplication::focusWidget();
                EXPECT_NE(focused, nullptr);
                if (focused != nullptr) QTest::keyClick(focused, Qt::Key_Return);
            }
            EXPECT_EQ(grid->item(row - 1, column)->text(), value) << "row " << row;
            if (row == last) break;
            if (keyboardDown) {
                // Down on the grid, which scrolls as it needs, then the editor opened on the new row.
                QTest::keyClick(grid, Qt::Key_Down);
                EXPECT_EQ(grid->currentRow() + 1, row + 1);
                ClickCell(row + 1, column);
            } else if (step < 0) {
                OpenCell(row + step, column);
            }
        }
        return typed;
    }
};

TEST_P(GridTyping, EachValueLandsInItsOwnRowAndNoOtherEntryChanges) {
    for (const Way run : {Way::Forward, Way::Small, Way::Moved, Way::Backward, Way::LastRow}) {
        SCOPED_TRACE(std::string(Case().name) + " run " + std::to_string(static_cast<int>(run)));
        if (run == Way::LastRow && !Case().rowByRow) continue;
        SetUp();
        SettleRecords();
        OpenPage();
        const int rows = grid->rowCount();
        if (run == Way::Small) MakeSmall();
        std::map<std::pair<int, int>, QString> expected = Cells();
        std::map<std::pair<int, int>, QString> typed;
        switch (run) {
            case Way::Backward:
                typed = TypeRows(rows, 1, false);
                break;
            case Way::LastRow: {
                // Enter on the last row commits and leaves the editor open on that row.
                typed = TypeRows(std::max(1, rows - 2), rows, false);
                std::pair<int, int> at;
                ASSERT_NE(ShownEditor(&at), nullptr);
                EXPECT_EQ(at.first, rows);
                EXPECT_EQ(grid->currentRow() + 1, rows);
                break;
            }
            default:
                typed = TypeRows(1, rows, run == Way::Moved);
                break;
        }
        if (!Case().onDemand && run != Way::LastRow) {
            EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);  // the rows went past the visible ones
        }
        for (const auto& [cell, value] : typed) expected[cell] = value;
        std::set<RowColumn> typedCells;
        for (const auto& entry : typed) typedCells.insert(entry.first);
        const Bytes others = Case().records(typedCells);
        EXPECT_EQ(Cells(), expected);
        EXPECT_EQ(CellsAfterOk(), expected);
        EXPECT_EQ(Case().records(typedCells), others);  // no other field or entry written
        page.reset();
        TearDown();
    }
}

TEST_P(GridTyping, EscapeLeavesTheCellAndThePageOpenAndWithoutAnEditorCancels) {
    SettleRecords();
    const Bytes stored = Case().records({});
    OpenPage();
    const std::map<std::pair<int, int>, QString> before = Cells();
    const int row = grid->rowCount();  // scrolled down to it
    std::vector<int> columns{Case().columns.front()};
    columns.insert(columns.end(), Case().escapeOnly.begin(), Case().escapeOnly.end());
    for (const int column : columns) {
        SCOPED_TRACE("column " + std::to_string(column));
        OpenCell(row, column);
        QWidget* editor = ShownEditor();
        ASSERT_NE(editor, nullptr);
        const QString old = EditorText(editor);
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            // Other items picked by key, as a user goes down a list, until the pick shows in the row
            // (a list whose pick changes its neighbours), or to the list's end.
            const auto rowTexts = [this, row] {
                QStringList texts;
                for (int at = 0; at < grid->columnCount(); ++at) texts << grid->item(row - 1, at)->text();
                return texts;
            };
            const QStringList shown = rowTexts();
            if (list->currentIndex() + 1 == list->count()) {
                QTest::keyClick(list, Qt::Key_Home);
            } else {
                do {
                    QTest::keyClick(list, Qt::Key_Down);
                } while (list->currentIndex() + 1 < list->count() && rowTexts() == shown);
            }
            EXPECT_NE(EditorText(editor), old);
        } else {
            int n = 7;
            while (Case().value(row, column, n) == old) ++n;
            Type(editor, Case().value(row, column, n));
        }
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(ShownEditor(), nullptr);
        EXPECT_EQ(Cells(), before);
        // What is typed next on the grid opens the same cell's editor with it: the grid does not search
        // for a cell starting with it. Escape leaves that editor too, and the page stays.
        const QString other =
            before.at({1, Case().columns.front()}).isEmpty() ? QString("1500") : before.at({1, Case().columns.front()});
        TypeKeys(other);
        std::pair<int, int> at;
        QWidget* typedInto = ShownEditor(&at);
        ASSERT_NE(typedInto, nullptr);
        EXPECT_EQ(at, (std::pair{row, column}));
        if (qobject_cast<QLineEdit*>(typedInto) != nullptr) {
            EXPECT_EQ(EditorText(typedInto), other);
        }
        QTest::keyClick(typedInto, Qt::Key_Escape);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(ShownEditor(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(grid->currentRow() + 1, row);
        if (ShownEditor(&at) != nullptr) {
            EXPECT_EQ(at, (std::pair{row, column}));  // Enter opened the current cell's editor
            QTest::keyClick(ShownEditor(), Qt::Key_Escape);
        }
        EXPECT_EQ(Cells(), before);
        // The editor opens again on the cell's own text.
        OpenCell(row, column);
        ASSERT_NE(ShownEditor(), nullptr);
        EXPECT_EQ(EditorText(ShownEditor()), old);
        QTest::keyClick(ShownEditor(), Qt::Key_Escape);
    }
    EXPECT_EQ(CellsAfterOk(), before);
    EXPECT_EQ(Case().records({}), stored);

    // With no editor open, Escape is Cancel.
    const int column = Case().columns.front();
    OpenCell(2, column);
    Type(ShownEditor(), Case().value(2, column, 8));
    QTest::keyClick(ShownEditor(), Qt::Key_Escape);
    ASSERT_EQ(ShownEditor(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->result(), QDialog::Rejected);
    EXPECT_EQ(Case().records({}), stored);
    OpenPage();
    EXPECT_EQ(Cells(), before);
}

// As in a spreadsheet: one click on the first row's cell, then the value typed and Enter, row after row
// to the last, then OK: every row holds what was typed. A list cell takes the letter its item begins
// with. A grid not typed row by row is gone down with the arrow key between the rows.
TEST_P(GridTyping, ClickTypeEnterToTheLastRowThenOkKeepsEveryRow) {
    SettleRecords();
    OpenPage();
    const int column = Case().columns.front();
    const bool list = std::count(Case().lists.begin(), Case().lists.end(), column) > 0;
    std::map<std::pair<int, int>, QString> expected = Cells();
    ScrollTo(1, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, column));
    for (int row = 1; row <= grid->rowCount(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const QString value = Case().value(row, column, 1);
        TypeKeys(list ? value.left(1).toLower() : value);
        std::pair<int, int> at;
        ASSERT_NE(ShownEditor(&at), nullptr);
        EXPECT_EQ(at, (std::pair{row, column}));
        EXPECT_EQ(EditorText(ShownEditor()), value);
        for (int i = 0; i < Case().enters; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(grid->item(row - 1, column)->text(), value);
        expected[{row, column}] = value;
        if (Case().rowByRow) {
            // On to the next row's editor; the last row's stays open.
            ASSERT_NE(ShownEditor(&at), nullptr);
            EXPECT_EQ(at.first, std::min(row + 1, grid->rowCount()));
        } else if (row < grid->rowCount()) {
            EXPECT_EQ(QApplication::focusWidget(), grid);
            QTest::keyClick(grid, Qt::Key_Down);
        }
    }
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(CellsAfterOk(), expected);
}

// A letter typed on a list cell, on the grid or in the open list, picks the list's next item beginning
// with it (case ignored), going on from the top after the last; one that no item begins with picks none.
TEST_P(GridTyping, ALetterOnAListCellPicksTheNextItemBeginningWithIt) {
    if (Case().lists.empty()) GTEST_SKIP() << "no list in this grid";
    OpenPage();
    const int row = 2;
    for (const int column : Case().lists) {
        SCOPED_TRACE("column " + std::to_string(column));
        OpenCell(row, column);
        auto* combo = qobject_cast<QComboBox*>(ShownEditor());
        ASSERT_NE(combo, nullptr);
        const int from = combo->currentIndex();
        // Escape first, so that the letter comes to the grid itself.
        QTest::keyClick(combo, Qt::Key_Escape);
        ASSERT_EQ(ShownEditor(), nullptr);
        const QString letter = combo->itemText((from + 1) % combo->count()).left(1);
        const auto nextWith = [combo, &letter](int after) {
            for (int step = 1; step <= combo->count(); ++step) {
                const int index = (after + step) % combo->count();
                if (combo->itemText(index).startsWith(letter, Qt::CaseInsensitive)) return index;
            }
            return after;
        };
        TypeKeys(letter.toLower());
        ASSERT_EQ(ShownEditor(), combo);
        const int first = nextWith(from);
        EXPECT_EQ(combo->currentIndex(), first);
        TypeKeys(letter);  // in the open list: the next one again
        EXPECT_EQ(combo->currentIndex(), nextWith(first));
        const int picked = combo->currentIndex();
        TypeKeys("~");  // no item begins with it
        EXPECT_EQ(combo->currentIndex(), picked);
        const QString text = combo->currentText();
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(grid->item(row - 1, column)->text(), text);
        if (QWidget* open = ShownEditor()) QTest::keyClick(open, Qt::Key_Escape);
    }
}

// An input method's text typed on a text cell opens its editor holding that text.
TEST_P(GridTyping, AnInputMethodsTextOnATextCellOpensItsEditorWithIt) {
    const int column = Case().columns.back();
    if (std::count(Case().lists.begin(), Case().lists.end(), column) > 0) GTEST_SKIP() << "a list";
    OpenPage();
    OpenCell(3, column);
    if (QWidget* open = ShownEditor()) QTest::keyClick(open, Qt::Key_Escape);
    ASSERT_EQ(ShownEditor(), nullptr);
    QInputMethodEvent typed;
    typed.setCommitString("12");
    QApplication::sendEvent(grid, &typed);
    std::pair<int, int> at;
    auto* box = qobject_cast<QLineEdit*>(ShownEditor(&at));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(at, (std::pair{3, column}));
    EXPECT_EQ(box->text(), box->testAttribute(Qt::WA_InputMethodEnabled) ? "12" : grid->item(2, column)->text());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(page->isVisible());
}

// An editor opens on a cell in view: clicked where the cell shows only in part, or opened by Enter on
// the grid after the current cell was scrolled out of view. No scroll left for later closes it.
TEST_P(GridTyping, AnEditorOpensOverACellScrolledIntoView) {
    OpenPage();
    const int column = Case().columns.front();
    const QRect view = grid->viewport()->rect();
    int row = 1;
    while (row < grid->rowCount() && grid->visualItemRect(grid->item(row - 1, column)).bottom() <= view.bottom()) ++row;
    const QRect partly = grid->visualItemRect(grid->item(row - 1, column));
    if (partly.bottom() <= view.bottom()) GTEST_SKIP() << "every row shows whole";
    const QPoint at(partly.center().x(), (partly.top() + view.bottom()) / 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    if (Case().onDemand) QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    std::pair<int, int> cell;
    ASSERT_NE(ShownEditor(&cell), nullptr);
    EXPECT_EQ(cell, (std::pair{row, column}));
    EXPECT_TRUE(view.contains(grid->visualItemRect(grid->item(row - 1, column)))) << "row " << row;
    EXPECT_TRUE(view.contains(ShownEditor()->geometry())) << "row " << row;

    // The last row current, then scrolled out of view (an editor opened on it by the move closed).
    QTest::keyClick(ShownEditor(), Qt::Key_Escape);
    grid->setCurrentCell(grid->rowCount() - 1, column);
    grid->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    if (ShownEditor() != nullptr) QTest::keyClick(ShownEditor(), Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_Return);
    if (ShownEditor(&cell) != nullptr) {
        EXPECT_EQ(cell, (std::pair{grid->rowCount(), column}));
        EXPECT_TRUE(view.contains(ShownEditor()->geometry()));
    }
}

// Seeded sequences of what a user does (typing, Enter, Tab, arrows, wheel, scroll bar, Escape, clicks)
// against a model of each cell: an editor's text lands in the cell it was laid over, when it closes for
// any reason but Escape, and nowhere else.
TEST_P(GridTyping, RandomSequencesKeepEveryCellAsTheModelSays) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::string(Case().name) + " seed " + std::to_string(seed));
        SetUp();
        SettleRecords();
        OpenPage();
        std::mt19937 random(seed);
        const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        std::map<std::pair<int, int>, QString> model = Cells();
        std::pair<int, int> openCell;
        QWidget* open = ShownEditor(&openCell);
        for (int step = 0; step < 80; ++step) {
            const QString pending = open != nullptr ? EditorText(open) : QString();
            QWidget* focused = QApplication::focusWidget();
            const bool inGrid = focused == grid || (open != nullptr && focused == open);
            const int action = pick(9);
            bool escaped = false;
            if (action == 0 && open != nullptr && focused == open && model.count(openCell) > 0) {
                Type(open, Case().value(openCell.first, openCell.second, step));
            } else if (action >= 1 && action <= 4 && inGrid) {
                const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down};
                QTest::keyClick(focused, keys[action - 1]);
            } else if (action == 5) {
                Wheel(pick(2) == 0);
            } else if (action == 6) {
                grid->verticalScrollBar()->setValue(pick(grid->verticalScrollBar()->maximum() + 1));
            } else if (action == 7 && open != nullptr && focused == open) {
                QTest::keyClick(open, Qt::Key_Escape);
                escaped = true;
            } else {
                const int row = 1 + pick(grid->rowCount());
                const int column =
                    Case().columns[static_cast<std::size_t>(pick(static_cast<int>(Case().columns.size())))];
                ScrollTo(row, column);
                std::pair<int, int> at;
                QWidget* shown = ShownEditor(&at);
                if (open != nullptr && (shown != open || at != openCell) && model.count(openCell) > 0) {
                    model[openCell] = pending;
                }
                open = shown;
                openCell = at;
                // A click on the open editor is the editor's own (a list would pick from its items).
                if (open == nullptr || openCell != std::pair{row, column}) ClickCell(row, column);
            }
            QApplication::processEvents();
            ASSERT_TRUE(page->isVisible()) << "step " << step << " action " << action;
            std::pair<int, int> at;
            QWidget* shown = ShownEditor(&at);
            const bool tracked = model.count(openCell) > 0;
            if (open != nullptr && !escaped && tracked && (shown != open || at != openCell)) model[openCell] = pending;
            if (shown != nullptr) {
                // Laid over the whole cell: no part of the current cell shows under it.
                const QRect cell = grid->visualRect(grid->model()->index(at.first - 1, at.second));
                EXPECT_TRUE(shown->geometry().contains(cell)) << "step " << step;
            }
            if (shown != nullptr && (shown != open || at != openCell) && model.count(at) > 0) {
                EXPECT_EQ(EditorText(shown), model[at]) << "step " << step;  // opens on the cell's text
            }
            open = shown;
            openCell = at;
            ASSERT_EQ(Cells(), model) << "step " << step << " action " << action;
        }
        if (open != nullptr && model.count(openCell) > 0) model[openCell] = EditorText(open);  // OK commits it
        // Any cell may have been committed with what it showed (a text then stored in its own form), and
        // Enter moves on to cells not compared, where the arrow keys pick from lists: every field a cell
        // shows is left out, the rest must stay.
        std::set<RowColumn> editable;
        for (int row = 1; row <= grid->rowCount(); ++row) {
            for (int column = 1; column < grid->columnCount(); ++column) editable.insert({row, column});
        }
        const Bytes others = Case().records(editable);
        EXPECT_EQ(CellsAfterOk(), model);
        EXPECT_EQ(Case().records(editable), others);  // no other field written
        page.reset();
        TearDown();
    }
}

// A commit that opens the next editor (a page moving on from its hook) leaves that editor open and shown.
class GridCellEditorTest : public MainWindowTest {};

TEST_F(GridCellEditorTest, AnEditorOpenedByTheCommitStaysShown) {
    QTableWidget grid(4, 2);
    QLineEdit* first = nullptr;
    QLineEdit* next = nullptr;
    GridCellEditor* cells = nullptr;
    cells = new GridCellEditor(&grid, {.commit = [&](QWidget* editor, GridCell cell) {
        if (editor == first) cells->Open(next, {cell.row + 1, cell.column});
    }});
    first = new QLineEdit(grid.viewport());
    next = new QLineEdit(grid.viewport());
    cells->AddEditor(first);
    cells->AddEditor(next);
    grid.show();
    cells->Open(first, {1, 1});
    ASSERT_TRUE(cells->Commit());
    EXPECT_EQ(cells->OpenEditor(), next);
    EXPECT_TRUE(cells->IsOpenOn({2, 1}));
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(first->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, GridTyping, ::testing::Range(0, static_cast<int>(Grids().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string name = Grids()[static_cast<std::size_t>(param.param)].name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
