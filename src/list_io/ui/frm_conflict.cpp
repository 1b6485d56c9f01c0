#include "list_io/ui/frm_conflict.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"

namespace {

constexpr int32_t kCaptionKey = 29210;
constexpr int32_t kHeadingKey = 29211;

}  // namespace

Frm_Conflict::Frm_Conflict(const std::vector<std::string>& log, QWidget* parent)
    : QDialog(parent), MSFlexGrid1(new QTableWidget(this)), CommandClose(new QPushButton(this)) {
    setObjectName("Frm_Conflict");
    setProperty(kTagProperty, kCaptionKey);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setColumnCount(1);
    MSFlexGrid1->setRowCount(static_cast<int>(log.size()));
    MSFlexGrid1->setHorizontalHeaderLabels({QString::fromStdString(GetLanguageText(kHeadingKey))});
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t r = 0; r < log.size(); ++r) {
        auto* item = new QTableWidgetItem(QString::fromStdString(log[r]));
        item->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(static_cast<int>(r), 0, item);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(CloseButtonRow(this, CommandClose));
    resize(560, 400);

    LoadFormLanguage(this);
    SetCloseCaption(this);
}
