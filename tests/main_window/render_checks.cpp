#include "main_window/render_checks.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>
#include <fstream>

#include "core/ui/title_width.h"
#include "platform/paths.h"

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

// Words shown as they are in every language: the notations of the position tabs and the FM band.
bool KeptInEveryLanguage(const QString& word) {
    return word == "ddd" || word == "ddddd" || word == "mm" || word == "FM";
}

// Controls that show data rather than a text of the program: the main window's date and time
// (the system's format) and the channel editor's contact button (the contact's name).
bool ShowsData(const QWidget* widget) {
    const QString name = widget->objectName();
    return name == "sbStatusBarDate" || name == "sbStatusBarTime" || name == "Command_Contact";
}

// English texts that stay in the Chinese windows: the duplicate-name option dialog's fixed caption,
// the import's completion summary, whose texts the import code owns, the communication log's fixed
// caption "log 记录", and the production information page, which shows its English captions in the
// Traditional Chinese edition.
bool KnownEnglish(const QWidget* window, const QString& name) {
    const QString className = window->metaObject()->className();
    return className == "Frm_ToolMode" || className == "Frm_ShowLog" || name.endsWith("-import-report") ||
           (className == "FrmEMG" && LangIndex == 3);
}

// The runs of two or more Latin letters in a text (single letters are tone digits and unit marks),
// mnemonic marks and markup left out.
std::set<QString> LatinWords(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    text.remove(markup).remove(QLatin1Char('&'));
    std::set<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();) words.insert(it.next().captured());
    return words;
}

// What the window shows of its own: captions, headings, tabs and tool tips, not the data in its
// boxes, lists and grid cells.
QStringList ShownTexts(const QWidget* window) {
    QStringList texts;
    // The main window's caption names the model, the band and the file.
    if (window->objectName() != "frmMain") texts << window->windowTitle();
    QList<QAction*> actions = window->findChildren<QAction*>();
    actions += window->actions();
    for (const QAction* action : actions) texts << action->text() << action->toolTip();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || ShowsData(widget)) continue;
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabVisible(tab)) texts << tabs->tabText(tab);
            }
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget); header != nullptr && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section)) continue;
                texts << header->model()->headerData(section, header->orientation()).toString();
            }
        }
    }
    return texts;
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
    if (LangIndex != 1 && !KnownEnglish(window, name)) CheckLatinWords(window, what);
    CheckCutOff(window, what);
}

void WindowChecks::CheckCutOff(const QWidget* window, const std::string& what) {
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow()) continue;
        const QWidget* parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry())) {
            problems_.push_back(what + ": " + widget->objectName().toStdString() + " (" +
                                widget->metaObject()->className() + ") reaches beyond " +
                                parent->objectName().toStdString() + " (" + parent->metaObject()->className() + ")");
        }
        // A text the program shows (a report, a log) wraps; a reader would have to scroll each long line.
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget);
            text != nullptr && text->isReadOnly() && text->horizontalScrollBar()->maximum() > 0) {
            problems_.push_back(what + ": the lines of " + widget->objectName().toStdString() +
                                " run off to the right behind a scroll bar");
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget); tabs != nullptr && tabs->sizeHint().width() > tabs->width()) {
            problems_.push_back(what + ": the tabs of " + parent->objectName().toStdString() + " need " +
                                std::to_string(tabs->sizeHint().width()) + " px and have " + std::to_string(tabs->width()));
        }
    }
}

void WindowChecks::CheckLatinWords(const QWidget* window, const std::string& what) {
    if (wordsPath_ != LangPath) {
        wordsPath_ = LangPath;
        fileWords_.clear();
        std::ifstream file(ProgramDir() / LangPath);
        for (std::string line; std::getline(file, line);) {
            const std::size_t equals = line.find('=');
            if (line.empty() || line[0] == ';' || equals == std::string::npos) continue;
            fileWords_.merge(LatinWords(QString::fromStdString(line.substr(equals + 1))));
        }
    }
    std::set<QString> foreign;
    for (const QString& text : ShownTexts(window)) {
        for (const QString& word : LatinWords(text)) {
            if (fileWords_.count(word) == 0 && !KeptInEveryLanguage(word)) foreign.insert(word);
        }
    }
    for (const QString& word : foreign) {
        problems_.push_back(what + " shows \"" + word.toStdString() + "\", a word " + LangPath + " never uses");
    }
}
