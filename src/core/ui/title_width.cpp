#include "core/ui/title_width.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace {

constexpr char kAddedMarginProperty[] = "titleMargin";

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

void WidenToTitle(QDialog* dialog) {
    int needed = TitleWidthNeeded(dialog->windowTitle());
    if (const QScreen* screen = dialog->screen(); screen != nullptr) {
        needed = std::min(needed, screen->availableGeometry().width());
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
