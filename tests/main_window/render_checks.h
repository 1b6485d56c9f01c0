#pragma once

// What the render run checks on every window it draws: its caption fits (the width TitleWidthNeeded
// gives), it fits the screen, and every language key it looked up is in the current language file.

#include <QSize>
#include <QString>
#include <set>
#include <string>
#include <vector>

#include "core/language.h"

class QWidget;

class WindowChecks {
  public:
    // Notes absent language keys from now on, until destroyed.
    explicit WindowChecks(QSize screen);
    WindowChecks(const WindowChecks&) = delete;
    WindowChecks& operator=(const WindowChecks&) = delete;
    ~WindowChecks();

    // Checks the window as drawn; keys found absent since the last check are laid to it.
    void Check(const QWidget* window, const QString& name);
    // Forgets keys noted so far without laying them to a window (work between windows).
    void Clear() { absent_.clear(); }

    const std::vector<std::string>& Problems() const { return problems_; }

  private:
    QSize screen_;
    std::set<AbsentLanguageKey> absent_;
    std::vector<std::string> problems_;
};
