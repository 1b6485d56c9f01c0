#include "tools/ui/frm_auto_test.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/epm_export.h"

namespace {

// Our own captions of the categories, in the order of EpmWriteFlags.
constexpr std::array<const char*, kEpmCategoryCount> kCategoryCaptions = {
    "信道",       "本机ID",       "区域",     "扫描列表", "可选功能设置",
    "联系人",     "DTMF",         "两音",     "五音",     "紧急报警",
    "通讯录",     "清除通话记录", "预置短信", "FM收音机", "清除录音及其他信息",
    "一键通设置", "组呼列表",     "加密码",
};
constexpr int kColumns = 3;

}  // namespace

Frm_AutoTest::Frm_AutoTest(QWidget* parent)
    : QDialog(parent),
      session_(std::make_unique<EpmSession>()),
      Command1(new QPushButton("导出", this)),
      Command2(new QPushButton("取消", this)) {
    setObjectName("Frm_AutoTest");
    setWindowTitle("生产数据导出");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");

    const auto ticked = EpmCategoriesTicked();
    auto* boxes = new QGridLayout;
    for (std::size_t i = 0; i < kEpmCategoryCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kCategoryCaptions[i]), this);
        // The box array keeps the system's name with its index.
        box->setObjectName(QString("Check1_%1").arg(i));
        box->setChecked(ticked[i]);
        Check1[i] = box;
        boxes->addWidget(box, static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &Frm_AutoTest::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// The session ends with the dialog, so the normal mode is back however it closed.
Frm_AutoTest::~Frm_AutoTest() = default;

std::array<bool, kEpmCategoryCount> Frm_AutoTest::ticked() const {
    std::array<bool, kEpmCategoryCount> values{};
    for (std::size_t i = 0; i < kEpmCategoryCount; ++i) values[i] = Check1[i]->isChecked();
    return values;
}

void Frm_AutoTest::Command1_Click() {
    if (EpmExportCommand(ticked())) accept();
}

void ShowProductionExportDialog(QWidget* parent) {
    Frm_AutoTest dialog(parent);
    dialog.exec();
}
