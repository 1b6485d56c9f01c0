#include "tools/ui/frm_opt_record.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/list_kinds.h"
#include "core/record_numbers.h"
#include "core/ui/missing_keys.h"
#include "main_window/main_grid_view.h"
#include "main_window/window_layout.h"
#include "tools/recording_hooks.h"
#include "tools/ui/frm_x_record.h"

namespace {

constexpr int kCaptionText = 30400;
constexpr int kReadText = 30401;
constexpr int kTimerInterval = 100;
constexpr int kColumnTwips[kRecordColumns] = {600, 1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500, 100};
constexpr int kHeaderTwips = 500;

}  // namespace

RecordTableModel::RecordTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordTableModel::ShowRow(int row) {
    if (row < 1 || row > kRecordRows) return;
    emit dataChanged(index(row - 1, 1), index(row - 1, kRecordColumns - 1));
}

void RecordTableModel::ShowAllRows() { emit dataChanged(index(0, 1), index(kRecordRows - 1, kRecordColumns - 1)); }

int RecordTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRecordRows; }

int RecordTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRecordColumns; }

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const int row = index.row() + 1;
    const int column = index.column();
    if (column == 0) return QString::fromStdString(GetGridRowNumText(ListKind::Recording, row));
    if (column > 8) return QString();
    return QString::fromStdString(RecordRowTexts(row)[static_cast<std::size_t>(column - 1)]);
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto titles = GetGridColTitles(ListKind::Recording, kRecordColumns);
    if (section < 0 || static_cast<std::size_t>(section) >= titles.size()) return QString();
    return QString::fromStdString(titles[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

Frm_Opt_Record::Frm_Opt_Record(QWidget* parent)
    : QDialog(parent),
      MSFlexGrid1(new QTableView(this)),
      table_(new RecordTableModel(this)),
      CommandRead(new QPushButton(this)),
      Command_PlayMode(new QPushButton(this)),
      Timer_Comm(new QTimer(this)) {
    setObjectName("Frm_Opt_Record");
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setModel(table_);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->setVisible(false);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);
    // The widths were laid out for a font of narrower digits: they grow with the font, so titles fit.
    const double digit = DigitWidth(MSFlexGrid1->fontMetrics());
    int gridWidth = 0;
    for (int column = 0; column < kRecordColumns; ++column) {
        MSFlexGrid1->setColumnWidth(column, FontTwipsToPixels(kColumnTwips[column], logicalDpiX(), digit));
        gridWidth += MSFlexGrid1->columnWidth(column);
    }
    MSFlexGrid1->horizontalHeader()->setFixedHeight(FontTwipsToPixels(kHeaderTwips, logicalDpiY(), digit));
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    const int scrollBar = MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    MSFlexGrid1->setMinimumSize(gridWidth + scrollBar + MSFlexGrid1->frameWidth() * 2, 360);
    CommandRead->setObjectName("CommandRead");
    Command_PlayMode->setObjectName("Command_PlayMode");
    Timer_Comm->setObjectName("Timer_Comm");
    Timer_Comm->setInterval(kTimerInterval);
    Timer_Comm->setSingleShot(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandRead);
    buttons->addWidget(Command_PlayMode);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(buttons);

    connect(CommandRead, &QPushButton::clicked, this, &Frm_Opt_Record::CommandRead_Click);
    connect(Command_PlayMode, &QPushButton::clicked, this, &Frm_Opt_Record::Command_PlayMode_Click);
    connect(MSFlexGrid1, &QTableView::doubleClicked, this, &Frm_Opt_Record::MSFlexGrid1_DblClick);
    connect(Timer_Comm, &QTimer::timeout, this, &Frm_Opt_Record::Timer_Comm_Timer);

    hooks_ = std::make_unique<RecordingTransferInstallation>(RecordingWindowHooks{
        .showListByComm = [this] { ShowDataByComm(); },
        .showRecordingByComm = {},
        .playModeOver = [this](bool error) { Command_PlayMode_Over(error); },
    });
    Form_Load();
}

// The hooks go before the controls they call.
Frm_Opt_Record::~Frm_Opt_Record() { hooks_.reset(); }

void Frm_Opt_Record::Form_Load() {
    setWindowTitle(UiText(kCaptionText));
    CommandRead->setText(UiText(kReadText));
    UpdateButtons();
    table_->ShowAllRows();
}

void Frm_Opt_Record::ShowDataByComm() {
    table_->ShowAllRows();
    model_.ShowDataByComm();
    UpdateButtons();
}

void Frm_Opt_Record::Command_PlayMode_Over(bool rError) {
    model_.CommandPlayModeOver(rError);
    UpdateButtons();
}

void Frm_Opt_Record::CommandRead_Click() {
    if (model_.CommandRead()) Timer_Comm->start();
    UpdateButtons();
}

void Frm_Opt_Record::Command_PlayMode_Click() {
    if (model_.CommandPlayMode()) Timer_Comm->start();
    UpdateButtons();
}

void Frm_Opt_Record::MSFlexGrid1_DblClick(const QModelIndex& index) {
    if (!index.isValid()) return;
    const int row = index.row() + 1;
    switch (model_.DoubleClickRow(row)) {
        case RecordListModel::DoubleClick::OpenViewer:
            ShowRecordingViewer(this);
            table_->ShowRow(row);
            break;
        case RecordListModel::DoubleClick::Play:
            Timer_Comm->start();
            break;
        case RecordListModel::DoubleClick::Nothing:
            break;
    }
}

void Frm_Opt_Record::Timer_Comm_Timer() {
    Timer_Comm->stop();
    model_.Tick();
    UpdateButtons();
}

void Frm_Opt_Record::UpdateButtons() {
    CommandRead->setEnabled(model_.readEnabled());
    Command_PlayMode->setEnabled(model_.playModeEnabled());
    Command_PlayMode->setText(UiText(model_.playModeCaptionKey()));
}

void Frm_Opt_Record::reject() {
    if (!busy()) QDialog::reject();
}

void Frm_Opt_Record::closeEvent(QCloseEvent* event) {
    if (busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ShowRecordingListDialog(QWidget* parent) {
    Frm_Opt_Record dialog(parent);
    dialog.exec();
}
