#include "link/ui/frm_show_log.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "link/comm_log.h"
#include "link/comm_log_pages.h"

Frm_ShowLog::Frm_ShowLog(QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), Combo1(new QComboBox(this)), List1(new QListWidget(this)) {
    setObjectName("Frm_ShowLog");
    Label1->setObjectName("Label1");
    Combo1->setObjectName("Combo1");
    List1->setObjectName("List1");
    // The rows are all alike: a fixed height keeps filling a page cheap.
    List1->setUniformItemSizes(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Combo1, 0, 1);
    layout->addWidget(List1, 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    resize(640, 480);

    setWindowTitle(QString::fromUtf8("log 记录"));
    Label1->setText(QString::fromUtf8("每页1000条，页"));
    const int32_t pages = CommLogPageCount(CommLogCount);
    for (int32_t page = 0; page < pages; ++page) Combo1->addItem(QString::number(page));
    Combo1->setCurrentIndex(0);
    ShowPage(0);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &Frm_ShowLog::ShowPage);
}

void Frm_ShowLog::ShowPage(int page) {
    List1->clear();
    QStringList rows;
    for (const auto& row : CommLogPageRows(page)) rows << QString::fromStdString(row);
    List1->addItems(rows);
}

void ShowCommLogWindow(QWidget* parent) {
    Frm_ShowLog window(parent);
    window.exec();
}
