#include "core/ui/list_view_helpers.h"

#include <QComboBox>
#include <QTreeWidget>

#include "core/ui/combo_helpers.h"
#include "core/ui/form_language.h"

QTreeWidgetItem* AddListItem(QTreeWidget* view, const QString& key, const QString& text) {
    auto* item = new QTreeWidgetItem(view);
    item->setText(0, text);
    item->setData(0, kListKeyRole, key);
    return item;
}

QString ListItemTag(const QTreeWidgetItem* item) { return item->data(0, kListTagRole).toString(); }

void SetListItemTag(QTreeWidgetItem* item, const QString& tag) { item->setData(0, kListTagRole, tag); }

void SortListView(QTreeWidget* view, int column) {
    view->setSortingEnabled(false);
    view->sortItems(column, Qt::AscendingOrder);
}

namespace {

void SwapNumbered(QTreeWidget* view, int column, int first) {
    const int count = view->topLevelItemCount();
    if (first < 1 || first + 1 > count) return;
    for (int i = 0; i < count; ++i) view->topLevelItem(i)->setText(column, QString("%1").arg(i + 1, 4, 10, QChar('0')));
    QTreeWidgetItem* upper = view->topLevelItem(first - 1);
    QTreeWidgetItem* lower = view->topLevelItem(first);
    const QString text = upper->text(column);
    upper->setText(column, lower->text(column));
    lower->setText(column, text);
    SortListView(view, column);
}

// The item joins the destination at its end with its key, text, value and sub-items 1 to subItemCount.
void AppendCopy(QTreeWidget* destination, const QTreeWidgetItem* item, int subItemCount) {
    auto* copy = new QTreeWidgetItem(destination);
    for (int column = 0; column <= subItemCount; ++column) {
        copy->setText(column, item->text(column));
        copy->setData(column, kListKeyRole, item->data(column, kListKeyRole));
    }
    copy->setData(0, kListValueRole, item->data(0, kListValueRole));
}

}  // namespace

void MoveListItemUp(QTreeWidget* view, int column, int position) { SwapNumbered(view, column, position - 1); }

void MoveListItemDown(QTreeWidget* view, int column, int position) { SwapNumbered(view, column, position); }

int MarkSelectedItems(QTreeWidget* view, int destinationCount, int maxCount) {
    int room = maxCount - destinationCount;
    if (room < 1) return 0;
    int last = 0;
    for (int i = 0; i < view->topLevelItemCount() && room > 0; ++i) {
        QTreeWidgetItem* item = view->topLevelItem(i);
        if (!item->isSelected()) continue;
        SetListItemTag(item, "In");
        last = i + 1;
        --room;
    }
    return last;
}

void MoveListViewItem(QTreeWidget* source, QTreeWidget* destination, int subItemCount) {
    QTreeWidgetItem* item = source->currentItem();
    if (!item || item->parent()) return;
    AppendCopy(destination, item, subItemCount);
    const int position = source->indexOfTopLevelItem(item);
    if (position + 1 < source->topLevelItemCount()) {
        source->setCurrentItem(source->topLevelItem(position + 1));
    } else if (source->topLevelItemCount() > 1) {
        source->setCurrentItem(source->topLevelItem(0));
    }
    delete source->takeTopLevelItem(position);
}

void MoveListViewItems(QTreeWidget* source, QTreeWidget* destination, bool several, int maxCount) {
    if (!several) {
        MoveListViewItem(source, destination, 2);
        return;
    }
    if (MarkSelectedItems(source, destination->topLevelItemCount(), maxCount) == 0) return;
    const auto tagged = [](const QTreeWidgetItem* item) { return ListItemTag(item) == "In"; };
    if (QTreeWidgetItem* current = source->currentItem(); current && !current->parent() && tagged(current)) {
        const int from = source->indexOfTopLevelItem(current);
        QTreeWidgetItem* next = nullptr;
        for (int i = from; i < source->topLevelItemCount() && !next; ++i) {
            if (!tagged(source->topLevelItem(i))) next = source->topLevelItem(i);
        }
        for (int i = 0; i < from && !next; ++i) {
            if (!tagged(source->topLevelItem(i))) next = source->topLevelItem(i);
        }
        if (next) source->setCurrentItem(next);
    }
    for (int i = 0; i < source->topLevelItemCount();) {
        QTreeWidgetItem* item = source->topLevelItem(i);
        if (!tagged(item)) {
            ++i;
            continue;
        }
        SetListItemTag(item, QString());
        AppendCopy(destination, item, 2);
        delete source->takeTopLevelItem(i);
    }
}

void FillComboFromListView(const QTreeWidget* view, QComboBox* combo, const ComboSelection& keep,
                           const ComboSelection& avoid) {
    combo->clear();
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        combo->addItem(item->text(1), LeadingNumber(item->text(0)));
    }
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    SelectComboAvoiding(combo, keep, avoid);
}
