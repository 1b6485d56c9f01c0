#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <memory>

#include "tools/recording_list_model.h"

class QCloseEvent;
class QPushButton;
class QTableView;
class QTimer;
class RecordingTransferInstallation;

// The grid's cells: row r of the model is grid row r + 1, entry r of the recording list; column 0
// the row number, columns 1 to 8 the entry, column 9 an untitled filler. Cells are drawn as they
// are asked for, so the 20,000 rows cost nothing until shown.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit RecordTableModel(QObject* parent);

    // Row `row` (1-based) or every row shows the list again.
    void ShowRow(int row);
    void ShowAllRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

// The voice recordings read from the radio: read the list, switch the radio into and out of its
// playback mode, play a recording (double click in playback mode) or open one in the viewer
// (double click in list mode). The rules are in tools/recording_list_model.h; the transfers start
// from a one-shot timer, and the window does not close while one is prepared or running.
class Frm_Opt_Record : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Opt_Record(QWidget* parent = nullptr);
    ~Frm_Opt_Record() override;

    // A list read ended normally: every row again, playback offered when an entry is present.
    void ShowDataByComm();
    // Entering or leaving playback mode ended (rError: it failed).
    void Command_PlayMode_Over(bool rError);
    bool busy() const { return model_.busy(); }

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void CommandRead_Click();
    void Command_PlayMode_Click();
    void MSFlexGrid1_DblClick(const QModelIndex& index);
    void Timer_Comm_Timer();
    void UpdateButtons();

    QTableView* MSFlexGrid1;
    RecordTableModel* table_;
    QPushButton* CommandRead;
    QPushButton* Command_PlayMode;
    QTimer* Timer_Comm;
    RecordListModel model_;
    std::unique_ptr<RecordingTransferInstallation> hooks_;
};

// The recording list window, modal.
void ShowRecordingListDialog(QWidget* parent);
