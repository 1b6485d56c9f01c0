#pragma once

// The channel's scan-list membership dialog: chooses and orders up to eight scan lists on the member
// pane. It reads ChScanListSlots and ChScanListCount as it opens and writes them only on OK
// (ChScanListEditOK); Cancel, Escape and the close box leave them as they were.

#include <QDialog>

class MemberPane;
class QPushButton;

class Frm_CH_ScanList : public QDialog {
    Q_OBJECT

  public:
    static constexpr int32_t kCaptionText = 31000;  // then 31001 and 31002 for the two lists
    static constexpr int32_t kNothingSelectedText = 99130;
    static constexpr int32_t kNoMemberSelectedText = 99131;
    static constexpr int kMaxMembers = 8;

    explicit Frm_CH_ScanList(QWidget* parent = nullptr);

    MemberPane* Pane;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

  private:
    void CommandOK_Click();
};

// Opens the dialog modally over the owner; ChScanListEditOK tells how it closed.
void ShowChannelScanListDialog(QWidget* owner);
