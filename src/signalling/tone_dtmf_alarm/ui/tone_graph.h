#pragma once

#include <QFrame>

#include "core/settings_records.h"

// The graph of an alarm tone on a white ground: a bar per step with a duration, as DrawAlertTone
// lays them out. It shows the tone it was given whenever it repaints.
class ToneGraph : public QFrame {
    Q_OBJECT

  public:
    ToneGraph(const AlertTone& tone, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const AlertTone& tone_;
};
