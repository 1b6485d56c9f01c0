#pragma once

// The member pane every In/Out member editor stands on: the available list (`ListView1_0`) and the
// members (`ListView1_1`), In (`CommandIn`, ">>") and Out (`CommandOut`, "<<"), and the six order
// buttons (`Command_Order_0` to `_5`: members by ID, by name, up, down; available by ID, by name) with
// their "Order By" labels. The editor fills both lists from its model's MemberItems and reads the
// members back in their order at its commit; the pane holds no other state.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "editors/member_items.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The headings of a list of records by number and name, as the grids title those columns.
inline constexpr int32_t kMemberNumberHeadingText = 10000;
inline constexpr int32_t kMemberNameHeadingText = 10103;

struct MemberPaneSetup {
    int maxMembers = 8;
    // The available list takes several selected entries at once (else one per click).
    bool severalAtOnce = false;
    // The visible column headings; every item has one text per column.
    QStringList headings;
    // Order By ID sorts by this column, Order By Name by the next... as given.
    int idColumn = 0;
    int nameColumn = 1;
    // The language keys of the two list headings (`Label3_0`, `Label3_1`).
    int32_t availableLabelKey = 0;
    int32_t membersLabelKey = 0;
    // The messages of a click with nothing selected: In, Out, and Up or Down.
    int32_t noAvailableKey = 0;
    int32_t noMemberOutKey = 0;
    int32_t noMemberOrderKey = 0;
    // Shows the six order buttons with their "Order By" labels.
    bool orderButtons = true;
    // When set, both lists keep this order: an entry moved by In or Out takes its place in the list
    // it joins (stable: among equal entries it goes last).
    std::function<bool(const MemberItem&, const MemberItem&)> order{};
};

class MemberPane : public QWidget {
    Q_OBJECT

  public:
    explicit MemberPane(MemberPaneSetup setup, QWidget* parent = nullptr);

    QTreeWidget* ListView1_0;  // available
    QTreeWidget* ListView1_1;  // members
    QLabel* Label3_0;
    QLabel* Label3_1;
    QLabel* Label4;  // "Order By" of the members
    QLabel* Label5;  // "Order By" of the available list
    QPushButton* CommandIn;
    QPushButton* CommandOut;
    std::array<QPushButton*, 6> Command_Order{};

    // Empties both lists and fills them; nothing is selected afterwards.
    void SetItems(const MemberLists& lists);
    std::vector<MemberItem> Members() const;
    std::vector<MemberItem> Available() const;
    std::vector<int32_t> MemberValues() const;

    // Runs after every In and Out that moved an entry.
    std::function<void()> membersMoved;
    // Runs after every sort of the members and every Up or Down that moved one.
    std::function<void()> membersReordered;

    void CommandIn_Click();
    void CommandOut_Click();
    void Command_Order_Click(int index);

  private:
    void KeepOrder(QTreeWidget* view);

    MemberPaneSetup setup_;
    // The hidden scratch column that Up and Down number the members in.
    int orderColumn_;
};
