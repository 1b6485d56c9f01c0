#include "editors/ui/member_pane.h"

#include <algorithm>
#include <utility>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ui/form_language.h"
#include "core/ui/list_view_helpers.h"
#include "core/ui/missing_keys.h"
#include "core/ui_host.h"

namespace {

// The captions of the order buttons and of their labels.
constexpr int32_t kOrderByText = 99273;
constexpr int32_t kByIdText = 99274;
constexpr int32_t kByNameText = 99275;
constexpr int32_t kUpText = 99276;
constexpr int32_t kDownText = 99277;

QTreeWidget* ListView(const char* name, int columns, const QStringList& headings, QWidget* parent) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setColumnCount(columns);
    view->setHeaderLabels(headings);
    view->header()->setSectionsClickable(false);
    view->header()->setStretchLastSection(true);
    view->setMinimumSize(220, 240);
    return view;
}

QPushButton* PaneButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* PaneLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

bool HasSelection(const QTreeWidget* view) { return !view->selectedItems().isEmpty(); }

void Fill(QTreeWidget* view, const std::vector<MemberItem>& items) {
    view->clear();
    for (const MemberItem& entry : items) {
        QTreeWidgetItem* item = nullptr;
        for (std::size_t column = 0; column < entry.texts.size(); ++column) {
            const QString text = QString::fromStdString(entry.texts[column]);
            const QString key = column < entry.keys.size() ? QString::fromStdString(entry.keys[column]) : QString();
            if (column == 0) {
                item = AddListItem(view, key, text);
                item->setData(0, kListValueRole, entry.value);
            } else {
                item->setText(static_cast<int>(column), text);
                item->setData(static_cast<int>(column), kListKeyRole, key);
            }
        }
    }
    view->clearSelection();
    view->setCurrentItem(nullptr);
}

MemberItem ItemOf(const QTreeWidgetItem* item, int columns) {
    MemberItem entry{item->data(0, kListValueRole).toInt(), {}, {}};
    for (int column = 0; column < columns; ++column) {
        entry.texts.push_back(item->text(column).toStdString());
        entry.keys.push_back(item->data(column, kListKeyRole).toString().toStdString());
    }
    return entry;
}

std::vector<MemberItem> Items(const QTreeWidget* view, int columns) {
    std::vector<MemberItem> items;
    for (int i = 0; i < view->topLevelItemCount(); ++i) items.push_back(ItemOf(view->topLevelItem(i), columns));
    return items;
}

void ShowMessage(int32_t key) { Ui().ShowMessage(LookUpUiText(key)); }

}  // namespace

MemberPane::MemberPane(MemberPaneSetup setup, QWidget* parent)
    : QWidget(parent),
      ListView1_0(nullptr),
      ListView1_1(nullptr),
      Label3_0(PaneLabel("Label3_0", this)),
      Label3_1(PaneLabel("Label3_1", this)),
      Label4(PaneLabel("Label4", this)),
      Label5(PaneLabel("Label5", this)),
      CommandIn(PaneButton("CommandIn", ">>", this)),
      CommandOut(PaneButton("CommandOut", "<<", this)),
      setup_(std::move(setup)),
      orderColumn_(static_cast<int>(setup_.headings.size())) {
    const int columns = orderColumn_ + 1;
    ListView1_0 = ListView("ListView1_0", columns, setup_.headings, this);
    ListView1_1 = ListView("ListView1_1", columns, setup_.headings, this);
    for (QTreeWidget* view : {ListView1_0, ListView1_1}) view->setColumnHidden(orderColumn_, true);
    ListView1_0->setSelectionMode(setup_.severalAtOnce ? QAbstractItemView::ExtendedSelection
                                                       : QAbstractItemView::SingleSelection);
    ListView1_1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label3_0->setProperty(kTagProperty, setup_.availableLabelKey);
    Label3_1->setProperty(kTagProperty, setup_.membersLabelKey);
    Label4->setProperty(kTagProperty, kOrderByText);
    Label5->setProperty(kTagProperty, kOrderByText);

    const char* names[] = {"Command_Order_0", "Command_Order_1", "Command_Order_2",
                           "Command_Order_3", "Command_Order_4", "Command_Order_5"};
    const int32_t captions[] = {kByIdText, kByNameText, kUpText, kDownText, kByIdText, kByNameText};
    for (int i = 0; i < 6; ++i) {
        Command_Order[static_cast<std::size_t>(i)] = PaneButton(names[i], QString(), this);
        Command_Order[static_cast<std::size_t>(i)]->setProperty(kTagProperty, captions[i]);
        connect(Command_Order[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command_Order_Click(i); });
    }
    connect(CommandIn, &QPushButton::clicked, this, [this] { CommandIn_Click(); });
    connect(CommandOut, &QPushButton::clicked, this, [this] { CommandOut_Click(); });

    auto* availableOrder = new QHBoxLayout;
    availableOrder->addWidget(Label5);
    availableOrder->addWidget(Command_Order[4]);
    availableOrder->addWidget(Command_Order[5]);
    availableOrder->addStretch();
    auto* memberOrder = new QHBoxLayout;
    memberOrder->addWidget(Label4);
    for (int i = 0; i < 4; ++i) memberOrder->addWidget(Command_Order[static_cast<std::size_t>(i)]);
    memberOrder->addStretch();
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(CommandIn);
    moves->addWidget(CommandOut);
    moves->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label3_0, 0, 0);
    layout->addWidget(Label3_1, 0, 2);
    layout->addWidget(ListView1_0, 1, 0);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(ListView1_1, 1, 2);
    layout->addLayout(availableOrder, 2, 0);
    layout->addLayout(memberOrder, 2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    if (!setup_.orderButtons) {
        for (QWidget* widget : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5)}) widget->hide();
        for (QPushButton* button : Command_Order) button->hide();
    }
}

void MemberPane::KeepOrder(QTreeWidget* view) {
    if (!setup_.order) return;
    std::vector<std::pair<MemberItem, QTreeWidgetItem*>> entries;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        entries.emplace_back(ItemOf(view->topLevelItem(i), orderColumn_), view->topLevelItem(i));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const auto& a, const auto& b) { return setup_.order(a.first, b.first); });
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        QTreeWidgetItem* item = entries[static_cast<std::size_t>(i)].second;
        if (view->topLevelItem(i) == item) continue;
        view->takeTopLevelItem(view->indexOfTopLevelItem(item));
        view->insertTopLevelItem(i, item);
    }
}

void MemberPane::SetItems(const MemberLists& lists) {
    Fill(ListView1_0, lists.available);
    Fill(ListView1_1, lists.members);
}

std::vector<MemberItem> MemberPane::Members() const { return Items(ListView1_1, orderColumn_); }

std::vector<MemberItem> MemberPane::Available() const { return Items(ListView1_0, orderColumn_); }

std::vector<int32_t> MemberPane::MemberValues() const {
    std::vector<int32_t> values;
    for (int i = 0; i < ListView1_1->topLevelItemCount(); ++i) {
        values.push_back(ListView1_1->topLevelItem(i)->data(0, kListValueRole).toInt());
    }
    return values;
}

void MemberPane::CommandIn_Click() {
    if (!HasSelection(ListView1_0)) {
        ShowMessage(setup_.noAvailableKey);
        return;
    }
    // A full member list takes nothing more, without a word.
    const int before = ListView1_1->topLevelItemCount();
    if (before >= setup_.maxMembers) return;
    if (setup_.severalAtOnce) {
        MoveListViewItems(ListView1_0, ListView1_1, true, setup_.maxMembers);
    } else {
        MoveListViewItem(ListView1_0, ListView1_1, orderColumn_ - 1);
    }
    if (ListView1_1->topLevelItemCount() == before) return;
    KeepOrder(ListView1_1);
    if (membersMoved) membersMoved();
}

void MemberPane::CommandOut_Click() {
    if (!HasSelection(ListView1_1)) {
        ShowMessage(setup_.noMemberOutKey);
        return;
    }
    MoveListViewItem(ListView1_1, ListView1_0, orderColumn_ - 1);
    KeepOrder(ListView1_0);
    if (membersMoved) membersMoved();
}

void MemberPane::Command_Order_Click(int index) {
    switch (index) {
        case 0:
        case 1:
            SortListView(ListView1_1, index == 0 ? setup_.idColumn : setup_.nameColumn);
            if (membersReordered) membersReordered();
            return;
        case 4:
        case 5:
            SortListView(ListView1_0, index == 4 ? setup_.idColumn : setup_.nameColumn);
            return;
        case 2:
        case 3: {
            QTreeWidgetItem* current = ListView1_1->currentItem();
            if (!HasSelection(ListView1_1) || current == nullptr) {
                ShowMessage(setup_.noMemberOrderKey);
                return;
            }
            const int position = ListView1_1->indexOfTopLevelItem(current) + 1;
            const int count = ListView1_1->topLevelItemCount();
            const bool moves = index == 2 ? position > 1 : position < count;
            if (!moves) return;
            if (index == 2) {
                MoveListItemUp(ListView1_1, orderColumn_, position);
            } else {
                MoveListItemDown(ListView1_1, orderColumn_, position);
            }
            if (membersReordered) membersReordered();
            return;
        }
        default:
            return;
    }
}
