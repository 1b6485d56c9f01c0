#pragma once

// Moving entries between the two lists of a member editor (available and members) and reordering
// them. A list view is a QTreeWidget of top-level items in report style: column 0 is the item's
// text, column n its sub-item n. An item's key and each sub-item's key are the data of their column
// in kListKeyRole; the item's tag text is the data of column 0 in kListTagRole; a value its editor
// reads back is the data of column 0 in kListValueRole and moves with the item.

#include <QString>
#include <Qt>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
struct ComboSelection;

inline constexpr int kListKeyRole = Qt::UserRole;
inline constexpr int kListTagRole = Qt::UserRole + 1;
inline constexpr int kListValueRole = Qt::UserRole + 2;

// Adds an item at the end with its key and text; columns 1... of texts are its sub-items.
QTreeWidgetItem* AddListItem(QTreeWidget* view, const QString& key, const QString& text);
QString ListItemTag(const QTreeWidgetItem* item);
void SetListItemTag(QTreeWidgetItem* item, const QString& tag);

// Sorts the items once, ascending by the text of the column, and leaves sorting off so that later
// additions stay where they are put.
void SortListView(QTreeWidget* view, int column);
// Numbers the column "0001", "0002"... in display order, swaps the numbers of items position - 1 and
// position (1-based) and sorts by it: the item at position moves one place up. The caller ensures
// 2 <= position <= count.
void MoveListItemUp(QTreeWidget* view, int column, int position);
// The same with items position and position + 1: the item moves one place down.
void MoveListItemDown(QTreeWidget* view, int column, int position);
// room = maxCount - destinationCount; 0 when room < 1. Else tags "In" the first room selected items
// in display order and returns the 1-based position of the last one tagged (0 when none is selected).
int MarkSelectedItems(QTreeWidget* view, int destinationCount, int maxCount);
// several = false: MoveListViewItem with sub-items 1 and 2, whatever the destination holds. several =
// true: the selected items, as many as the destination has room for up to maxCount, move in their
// order to the end of the destination with sub-items 1 and 2; the others stay.
void MoveListViewItems(QTreeWidget* source, QTreeWidget* destination, bool several, int maxCount);
// Moves the source's current item to the end of the destination with its key, text and sub-items 1 to
// subItemCount. The source's new current item is the one after it, or the first when it was the last.
void MoveListViewItem(QTreeWidget* source, QTreeWidget* destination, int subItemCount);
// Refills the drop-down with one entry per item: the text of sub-item 1, item data the leading number
// of the item's text; then SelectComboAvoiding(keep, avoid). Empty list: nothing selected.
void FillComboFromListView(const QTreeWidget* view, QComboBox* combo, const ComboSelection& keep,
                           const ComboSelection& avoid);
