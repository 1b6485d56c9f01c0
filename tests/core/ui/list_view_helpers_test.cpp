#include "core/ui/list_view_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QStringList>
#include <QTreeWidget>

#include "core/ui/combo_helpers.h"
#include "core/ui/ui_test_support.h"

namespace {

// A member list as the editors build it: item text the number, sub-item 1 the name, sub-item 2 the
// hidden order column.
QTreeWidget* MakeList(QTreeWidget& view, const QStringList& names) {
    view.setColumnCount(3);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < names.size(); ++i) {
        QTreeWidgetItem* item = AddListItem(&view, "K" + names[i], QString::number(i + 1));
        item->setText(1, names[i]);
        item->setData(1, kListKeyRole, "S" + names[i]);
        item->setText(2, "x");
    }
    return &view;
}

QStringList Names(const QTreeWidget& view) {
    QStringList names;
    for (int i = 0; i < view.topLevelItemCount(); ++i) names << view.topLevelItem(i)->text(1);
    return names;
}

void Select(QTreeWidget& view, std::initializer_list<int> positions) {
    view.clearSelection();
    for (int p : positions) view.topLevelItem(p - 1)->setSelected(true);
}

TEST(MoveListItem, MovesOneItemUpOrDownByTheHiddenColumn) {
    struct Case {
        bool up;
        int position;
        QStringList after;
    };
    const std::vector<Case> cases = {
        {true, 2, {"B", "A", "C", "D"}},
        {true, 4, {"A", "B", "D", "C"}},
        {false, 1, {"B", "A", "C", "D"}},
        {false, 3, {"A", "B", "D", "C"}},
    };
    for (const auto& c : cases) {
        QTreeWidget view;
        MakeList(view, {"A", "B", "C", "D"});
        if (c.up) {
            MoveListItemUp(&view, 2, c.position);
        } else {
            MoveListItemDown(&view, 2, c.position);
        }
        EXPECT_EQ(Names(view), c.after) << c.up << c.position;
        EXPECT_FALSE(view.isSortingEnabled());
        QStringList order;
        for (int i = 0; i < view.topLevelItemCount(); ++i) order << view.topLevelItem(i)->text(2);
        EXPECT_EQ(order, (QStringList{"0001", "0002", "0003", "0004"}));
    }
}

TEST(SortListView, SortsOnceAndLeavesLaterItemsWhereTheyArePut) {
    QTreeWidget view;
    MakeList(view, {"C", "A", "B"});
    SortListView(&view, 1);
    EXPECT_EQ(Names(view), (QStringList{"A", "B", "C"}));
    AddListItem(&view, "K0", "0")->setText(1, "0");
    EXPECT_EQ(Names(view), (QStringList{"A", "B", "C", "0"}));
}

TEST(MarkSelectedItems, TagsAsManySelectedItemsAsTheDestinationHasRoomFor) {
    struct Case {
        std::initializer_list<int> selected;
        int destinationCount;
        int maxCount;
        int result;
        QStringList tags;
    };
    const std::vector<Case> cases = {
        {{1, 3, 4}, 16, 16, 0, {"", "", "", "", ""}},
        {{1, 3, 4}, 17, 16, 0, {"", "", "", "", ""}},
        {{1, 3, 4}, 14, 16, 3, {"In", "", "In", "", ""}},
        {{1, 3, 4}, 0, 16, 4, {"In", "", "In", "In", ""}},
        {{}, 0, 16, 0, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        QTreeWidget view;
        MakeList(view, {"A", "B", "C", "D", "E"});
        Select(view, c.selected);
        EXPECT_EQ(MarkSelectedItems(&view, c.destinationCount, c.maxCount), c.result) << c.destinationCount;
        QStringList tags;
        for (int i = 0; i < view.topLevelItemCount(); ++i) tags << ListItemTag(view.topLevelItem(i));
        EXPECT_EQ(tags, c.tags) << c.destinationCount;
    }
}

TEST(MoveListViewItem, TheNextItemOrTheFirstBecomesCurrent) {
    struct Case {
        int current;  // 1-based
        QStringList left;
        QString newCurrent;
    };
    const std::vector<Case> cases = {
        {3, {"A", "B"}, "A"},
        {2, {"A", "C"}, "C"},
        {1, {"B", "C"}, "B"},
    };
    for (const auto& c : cases) {
        QTreeWidget source;
        QTreeWidget destination;
        MakeList(source, {"A", "B", "C"});
        MakeList(destination, {"Z"});
        source.setCurrentItem(source.topLevelItem(c.current - 1));
        MoveListViewItem(&source, &destination, 1);
        EXPECT_EQ(Names(source), c.left) << c.current;
        ASSERT_NE(source.currentItem(), nullptr);
        EXPECT_EQ(source.currentItem()->text(1), c.newCurrent) << c.current;
        ASSERT_EQ(destination.topLevelItemCount(), 2);
        const QTreeWidgetItem* moved = destination.topLevelItem(1);
        EXPECT_EQ(moved->text(0), QString::number(c.current));
        EXPECT_EQ(moved->data(0, kListKeyRole).toString(), "K" + QString(QChar('A' + c.current - 1)));
        EXPECT_EQ(moved->data(1, kListKeyRole).toString(), "S" + QString(QChar('A' + c.current - 1)));
        // Only the sub-items asked for go with it.
        EXPECT_EQ(moved->text(2), "");
    }
}

TEST(MoveListViewItem, OfTheOnlyItemLeavesTheSourceEmpty) {
    QTreeWidget source;
    QTreeWidget destination;
    MakeList(source, {"A"});
    source.setCurrentItem(source.topLevelItem(0));
    MoveListViewItem(&source, &destination, 2);
    EXPECT_EQ(source.topLevelItemCount(), 0);
    EXPECT_EQ(Names(destination), QStringList{"A"});
    EXPECT_EQ(destination.topLevelItem(0)->text(2), "x");

    // Without a current item nothing moves.
    MoveListViewItem(&source, &destination, 2);
    EXPECT_EQ(destination.topLevelItemCount(), 1);
}

TEST(MoveListViewItems, SeveralMovesTheSelectedItemsThatFitInTheirOrder) {
    QTreeWidget source;
    QTreeWidget destination;
    MakeList(source, {"A", "B", "C", "D", "E"});
    MakeList(destination, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
    source.setCurrentItem(source.topLevelItem(1));
    Select(source, {2, 3, 5});
    MoveListViewItems(&source, &destination, true, 16);
    EXPECT_EQ(Names(source), (QStringList{"A", "D", "E"}));
    EXPECT_EQ(destination.topLevelItemCount(), 16);
    EXPECT_EQ(destination.topLevelItem(14)->text(1), "B");
    EXPECT_EQ(destination.topLevelItem(15)->text(1), "C");
    EXPECT_EQ(destination.topLevelItem(15)->text(2), "x");
    EXPECT_EQ(destination.topLevelItem(15)->data(0, kListKeyRole).toString(), "KC");
    EXPECT_EQ(ListItemTag(destination.topLevelItem(15)), "");
    ASSERT_NE(source.currentItem(), nullptr);
    EXPECT_EQ(source.currentItem()->text(1), "D");
    for (int i = 0; i < source.topLevelItemCount(); ++i) EXPECT_EQ(ListItemTag(source.topLevelItem(i)), "");

    // A full destination takes nothing more.
    Select(source, {1});
    MoveListViewItems(&source, &destination, true, 16);
    EXPECT_EQ(Names(source), (QStringList{"A", "D", "E"}));
    EXPECT_EQ(destination.topLevelItemCount(), 16);
}

TEST(MoveListViewItems, TheCurrentItemMovesToAnUntaggedOneBeforeItWhenNoneFollows) {
    QTreeWidget source;
    QTreeWidget destination;
    MakeList(source, {"A", "B", "C"});
    source.setCurrentItem(source.topLevelItem(2));
    Select(source, {2, 3});
    MoveListViewItems(&source, &destination, true, 16);
    EXPECT_EQ(Names(source), QStringList{"A"});
    ASSERT_NE(source.currentItem(), nullptr);
    EXPECT_EQ(source.currentItem()->text(1), "A");
}

TEST(MoveListViewItems, OneAtATimeIgnoresTheCount) {
    QTreeWidget source;
    QTreeWidget destination;
    MakeList(source, {"A", "B"});
    MakeList(destination, {"1", "2"});
    source.setCurrentItem(source.topLevelItem(0));
    MoveListViewItems(&source, &destination, false, 2);
    EXPECT_EQ(Names(source), QStringList{"B"});
    EXPECT_EQ(Names(destination), (QStringList{"1", "2", "A"}));
    EXPECT_EQ(destination.topLevelItem(2)->text(2), "x");
}

TEST(FillComboFromListView, TakesNamesAndNumbersAndKeepsAChoiceTheOtherDoesNotHold) {
    QTreeWidget view;
    view.setColumnCount(2);
    for (const auto& [number, name] : std::vector<std::pair<QString, QString>>{{"3", "Ch 3"}, {"7", "Ch 7"}}) {
        AddListItem(&view, "K" + number, number)->setText(1, name);
    }
    QComboBox combo;
    combo.addItem("old", 1);
    FillComboFromListView(&view, &combo, {"Ch 7", 7}, {"Ch 3", 3});
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Ch 3");
    EXPECT_EQ(ComboItemData(&combo, 0), 3);
    EXPECT_EQ(ComboItemData(&combo, 1), 7);
    EXPECT_EQ(combo.currentIndex(), 1);

    // The kept choice is the avoided one: the other entry.
    FillComboFromListView(&view, &combo, {"Ch 3", 3}, {"Ch 3", 3});
    EXPECT_EQ(combo.currentIndex(), 1);

    QTreeWidget empty;
    FillComboFromListView(&empty, &combo, {"Ch 3", 3}, {});
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

}  // namespace
