#include "signalling/tone_dtmf_alarm/ui/tone_graph.h"

#include <QPainter>

#include "signalling/tone_dtmf_alarm/alarm_tone.h"

namespace {

// The graph keeps 50 twips free on every side.
constexpr double kMarginTwips = 50;
constexpr double kTwipsPerInch = 1440;

}  // namespace

ToneGraph::ToneGraph(const AlertTone& tone, QWidget* parent) : QFrame(parent), tone_(tone) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ToneGraph::sizeHint() const { return {360, 96}; }

void ToneGraph::paintEvent(QPaintEvent* event) {
    const QRect area = contentsRect();
    {
        QPainter painter(this);
        painter.fillRect(area, Qt::white);
        const int margin = qRound(kMarginTwips * logicalDpiX() / kTwipsPerInch);
        for (const ToneBar& bar : DrawAlertTone(tone_, area.width(), area.height(), margin)) {
            const QColor colour = QColor::fromRgb(bar.rgb);
            const int left = area.left() + bar.left;
            const int top = area.top() + bar.top;
            if (bar.height > 0) {
                painter.fillRect(left, top, bar.width, bar.height, colour);
            } else if (bar.width > 0) {
                // A silent step: flat on the base line.
                painter.setPen(colour);
                painter.drawLine(left, top, left + bar.width - 1, top);
            }
        }
    }
    QFrame::paintEvent(event);
}
