#pragma once

// What the render run checks on every window it draws: its caption fits (the width TitleWidthNeeded
// gives), it fits the screen, every language key it looked up is in the current language file, and
// in a Chinese language no caption, heading, tab or tool tip shows a Latin word that the language file
// never uses (an English text written into the program instead of looked up); no control reaches
// beyond its parent, and no read-only text (a report, a log) runs off to the right.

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
    void CheckLatinWords(const QWidget* window, const std::string& what);
    void CheckCutOff(const QWidget* window, const std::string& what);

    QSize screen_;
    std::set<AbsentLanguageKey> absent_;
    // The Latin words of the current language file's texts, read once per file.
    std::string wordsPath_;
    std::set<QString> fileWords_;
    std::vector<std::string> problems_;
};
