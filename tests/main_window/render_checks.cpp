#include "main_window/render_checks.h"

#include <QWidget>

#include "core/ui/title_width.h"

namespace {

// Keys looked up that no language file holds, by design: the captions of the hidden Edit menu's
// entries, and the texts of the tree's page nodes 31 to 39, which the tree leaves out for want of one.
bool HasNoTextByDesign(const AbsentLanguageKey& key) {
    if (key.section != "OTHER") return false;
    for (const char* hidden : {"1804", "2401", "2601", "5002", "8001", "10221"}) {
        if (key.key == hidden) return true;
    }
    return key.key.size() == 5 && key.key.compare(0, 4, "1203") == 0 && key.key[4] >= '1';
}

}  // namespace

WindowChecks::WindowChecks(QSize screen) : screen_(screen) { NoteAbsentLanguageKeys(&absent_); }

WindowChecks::~WindowChecks() { NoteAbsentLanguageKeys(nullptr); }

void WindowChecks::Check(const QWidget* window, const QString& name) {
    const std::string what = name.toStdString() + " (" + window->metaObject()->className() + ")";
    const QString title = window->windowTitle();
    const int needed = TitleWidthNeeded(title);
    // The main window's caption is the file's name and may be longer than any screen.
    if (window->isWindow() && !title.isEmpty() && window->width() < needed && window->width() < screen_.width()) {
        problems_.push_back(what + ": " + std::to_string(window->width()) + " px wide, its title \"" +
                            title.toStdString() + "\" needs " + std::to_string(needed));
    }
    const QSize outer = window->frameGeometry().size();
    if (outer.width() > screen_.width() || outer.height() > screen_.height()) {
        problems_.push_back(what + ": " + std::to_string(outer.width()) + "x" + std::to_string(outer.height()) +
                            " is larger than the screen");
    }
    for (const AbsentLanguageKey& key : absent_) {
        if (HasNoTextByDesign(key)) continue;
        problems_.push_back(what + " (or what was drawn just before it) looks up [" + key.section + "] " + key.key +
                            ", which " + LangPath + " lacks");
    }
    absent_.clear();
}
