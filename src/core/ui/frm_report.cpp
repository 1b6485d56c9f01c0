#include "core/ui/frm_report.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/ui/missing_keys.h"

namespace {

constexpr int32_t kOkText = 90000;

// The widest lines decide the width; measuring more of them than a screen shows gains nothing.
constexpr std::size_t kMeasuredLines = 2000;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStyle::StandardPixmap PixmapOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Exclamation:
            return QStyle::SP_MessageBoxWarning;
        case MsgIcon::Critical:
            return QStyle::SP_MessageBoxCritical;
        case MsgIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

QSize AvailableScreen(const QWidget* widget) {
    const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize(800, 600);
}

}  // namespace

FrmReport::FrmReport(const ReportWindowModel& model, MsgIcon icon, QWidget* parent, std::optional<QSize> screen)
    : QDialog(parent),
      Summary(new QLabel(FromUtf8(model.summary), this)),
      TextReport(new QPlainTextEdit(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok, this)) {
    setObjectName("FrmReport");
    setWindowTitle(QApplication::applicationName());
    Summary->setObjectName("Summary");
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextReport->setObjectName("TextReport");
    TextReport->setReadOnly(true);
    // A long line wraps within the window instead of running off behind a scroll bar; one without
    // blanks (a path) wraps anywhere.
    TextReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextReport->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    TextReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextReport->setPlainText(FromUtf8(model.Text()));
    TextReport->setVisible(!model.lines.empty());
    Buttons->setObjectName("Buttons");
    Buttons->button(QDialogButtonBox::Ok)->setText(UiText(kOkText));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(PixmapOf(icon), nullptr, this).pixmap(iconSize, iconSize));
    iconLabel->setAlignment(Qt::AlignTop);
    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel);
    top->addWidget(Summary, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TextReport, 1);
    layout->addWidget(Buttons);

    // As large as the text asks, within the screen: the text scrolls, the buttons stay in sight.
    const QFontMetrics metrics(TextReport->font());
    int widest = metrics.horizontalAdvance(Summary->text());
    const std::size_t measured = std::min(model.lines.size(), kMeasuredLines);
    std::vector<int> advances(measured);
    for (std::size_t i = 0; i < measured; ++i) {
        advances[i] = metrics.horizontalAdvance(FromUtf8(model.lines[i]));
        widest = std::max(widest, advances[i]);
    }
    const int chrome = 4 * layout->contentsMargins().left() + TextReport->verticalScrollBar()->sizeHint().width();
    const int rest = Summary->sizeHint().height() + Buttons->sizeHint().height() + 6 * layout->spacing() +
                     2 * layout->contentsMargins().top() + 2 * TextReport->frameWidth();
    // The frame the window system adds is not known before the window shows: some room is kept for it.
    constexpr int kFrameRoom = 40;
    const QSize room = screen.value_or(AvailableScreen(parent)) - QSize(kFrameRoom, kFrameRoom);
    const WindowExtent screenRoom{room.width(), room.height()};
    const int width = FitReportWindow({widest + chrome, 0}, screenRoom).width;
    // The rows the lines take once those wider than the window wrap as the text does; lines past the
    // measured ones count one row each.
    const int margin = static_cast<int>(TextReport->document()->documentMargin());
    const int textWidth = std::max(1, width - chrome - 2 * margin);
    const int lineSpacing = metrics.lineSpacing();
    qsizetype rows = static_cast<qsizetype>(model.lines.size() - measured);
    for (std::size_t i = 0; i < measured && rows * lineSpacing < room.height(); ++i) {
        if (advances[i] <= textWidth) {
            ++rows;
            continue;
        }
        // Wrapped at blanks; a word wider than the window breaks anywhere, which takes at least
        // as many rows as the line's width asks.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, textWidth, room.height()), Qt::TextWordWrap, FromUtf8(model.lines[i]));
        rows += std::max((wrapped.height() + lineSpacing - 1) / lineSpacing, (advances[i] + textWidth - 1) / textWidth);
    }
    const int textHeight = static_cast<int>(std::min<qsizetype>(rows * lineSpacing, room.height()));
    resize(width, FitReportWindow({width, textHeight + rest}, screenRoom).height);
}
