#include "core/ui/title_width.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

constexpr char kAddedMarginProperty[] = "titleMargin";
constexpr char kStrutProperty[] = "titleStrut";

// A layout that fixes the dialog's size to its own wins over a minimum width: it gets the missing
// width as blank margins either side (kept in a property, so a new caption starts from the layout's own).
void WidenFixedLayout(QDialog* dialog, QLayout* layout, int needed) {
    const int added = dialog->property(kAddedMarginProperty).toInt();
    QMargins margins = layout->contentsMargins();
    margins.setLeft(margins.left() - added / 2);
    margins.setRight(margins.right() - (added - added / 2));
    layout->setContentsMargins(margins);
    layout->activate();
    const int missing = std::max(0, needed - dialog->width());
    margins.setLeft(margins.left() + missing / 2);
    margins.setRight(margins.right() + (missing - missing / 2));
    layout->setContentsMargins(margins);
    dialog->setProperty(kAddedMarginProperty, missing);
    layout->activate();
}

// A message box fixes its own size from its layout's as it is shown and whenever its layout changes,
// over any minimum width: it gets a strut of the width needed across its layout, kept (in a property)
// for a new caption to resize.
void WidenMessageBox(QMessageBox* box, int needed) {
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (grid == nullptr) return;
    const QMargins margins = grid->contentsMargins();
    const int width = std::max(0, needed - margins.left() - margins.right());
    const auto kept = box->property(kStrutProperty).value<quintptr>();
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        if (reinterpret_cast<quintptr>(item) != kept || item->spacerItem() == nullptr) continue;
        item->spacerItem()->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        grid->invalidate();
        return;
    }
    auto* strut = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    box->setProperty(kStrutProperty, QVariant::fromValue(reinterpret_cast<quintptr>(strut)));
}

void WidenToTitle(QDialog* dialog) {
    int needed = TitleWidthNeeded(dialog->windowTitle());
    if (const QScreen* screen = dialog->screen(); screen != nullptr) {
        needed = std::min(needed, screen->availableGeometry().width());
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        WidenMessageBox(box, needed);
        return;
    }
    if (QLayout* layout = dialog->layout(); layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize) {
        WidenFixedLayout(dialog, layout, needed);
        return;
    }
    if (dialog->minimumWidth() >= needed) return;
    // A dialog of fixed size keeps its height; only its width grows.
    dialog->setMaximumWidth(std::max(dialog->maximumWidth(), needed));
    dialog->setMinimumWidth(needed);
}

class TitleWidthRule : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || !dialog->isWindow()) return false;
        if (type == QEvent::Show || dialog->isVisible()) WidenToTitle(dialog);
        return false;
    }
};

}  // namespace

int TitleWidthNeeded(const QString& title) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(title) + kTitleBarRoom;
}

void KeepDialogsAsWideAsTitles() {
    constexpr char kName[] = "TitleWidthRule";
    if (qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* rule = new TitleWidthRule(qApp);
    rule->setObjectName(kName);
    qApp->installEventFilter(rule);
}
