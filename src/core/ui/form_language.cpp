#include "core/ui/form_language.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "core/language.h"
#include "core/ui/missing_keys.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Scans an optional sign, digits and an optional fraction from pos on; nullopt without a digit.
std::optional<double> ScanNumber(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    bool digits = false;
    bool point = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++pos;
    }
    if (!digits) {
        pos = start;
        return std::nullopt;
    }
    // from_chars reads "." whatever the locale; it takes no leading "+".
    std::size_t from = start;
    if (text[from] == '+') ++from;
    double value = 0;
    const auto result = std::from_chars(text.data() + from, text.data() + pos, value);
    if (result.ec != std::errc()) {
        pos = start;
        return std::nullopt;
    }
    return value;
}

// Half to even, as the system's conversions round; nullopt beyond the range of T.
template <typename T>
std::optional<T> RoundTo(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max()))) {
        return std::nullopt;
    }
    return static_cast<T>(rounded);
}

template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    const auto number = ScanNumber(text, pos);
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (!number || pos != text.size()) return std::nullopt;
    return RoundTo<T>(*number);
}

bool IsNumberType(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

// Each step of a translation stands alone: whatever goes wrong in one leaves the others to run.
template <typename Step>
void Try(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

void SetCaption(QWidget* widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
        dock->setWindowTitle(text);
    }
}

// A tool tip key: the one kept in the holder, else a tool tip that is a number, which is kept.
std::optional<int32_t> ToolTipKey(QObject* holder, const QString& toolTip) {
    if (auto key = LanguageKey(holder->property(kTipTagProperty))) return key;
    auto key = LanguageKey(toolTip);
    if (key) holder->setProperty(kTipTagProperty, *key);
    return key;
}

void TranslateActionText(QAction* action, QObject* keyHolder) {
    if (auto key = LanguageKey(keyHolder->property(kTagProperty))) {
        action->setText(UiText(*key));
    } else if (auto textKey = LanguageKey(action->text())) {
        keyHolder->setProperty(kTagProperty, *textKey);
        action->setText(UiText(*textKey));
    }
}

void TranslateMenu(QMenu* menu) {
    // The key may be kept on the menu itself or on the action that stands for it.
    QObject* holder = LanguageKey(menu->property(kTagProperty)) ? static_cast<QObject*>(menu) : menu->menuAction();
    TranslateActionText(menu->menuAction(), holder);
}

void TranslateTabs(QTabBar* tabs) {
    QVariantList tipKeys = tabs->property(kTipTagProperty).toList();
    while (tipKeys.size() < tabs->count()) tipKeys.append(QVariant());
    for (int i = 0; i < tabs->count(); ++i) {
        Try([&] {
            if (auto key = LanguageKey(tabs->tabData(i))) tabs->setTabText(i, UiText(*key));
        });
        Try([&] {
            auto key = LanguageKey(tipKeys[i]);
            if (!key) {
                key = LanguageKey(tabs->tabToolTip(i));
                if (key) tipKeys[i] = *key;
            }
            if (key) tabs->setTabToolTip(i, UiText(*key));
        });
    }
    tabs->setProperty(kTipTagProperty, tipKeys);
}

void TranslateToolBar(QToolBar* bar) {
    for (QAction* action : bar->actions()) {
        Try([&] {
            if (action->isSeparator()) return;
            if (auto key = ToolTipKey(action, action->toolTip())) action->setToolTip(UiText(*key));
        });
    }
}

void TranslateWidget(QWidget* widget) {
    Try([&] {
        const int32_t key = LeadingNumber(widget->property(kTagProperty));
        if (key > 0) SetCaption(widget, UiText(key));
    });
    Try([&] {
        if (auto key = ToolTipKey(widget, widget->toolTip())) widget->setToolTip(UiText(*key));
    });
}

class Translator {
  public:
    void Object(QObject* object) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            Menu(menu);
        } else if (auto* action = qobject_cast<QAction*>(object)) {
            if (auto* owner = action->menu<QMenu*>()) {
                Menu(owner);
            } else {
                TranslateActionText(action, action);
            }
        } else if (auto* label = qobject_cast<QLabel*>(object)) {
            if (auto key = LanguageKey(label->property(kTagProperty))) label->setText(UiText(*key));
        } else if (auto* button = qobject_cast<QToolButton*>(object); button && button->defaultAction()) {
            // Its texts follow the action it stands for.
        } else if (auto* widget = qobject_cast<QWidget*>(object)) {
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) TranslateTabs(tabs);
            if (auto* bar = qobject_cast<QToolBar*>(widget)) TranslateToolBar(bar);
            TranslateWidget(widget);
        }
    }

  private:
    void Menu(QMenu* menu) {
        if (menus_.contains(menu)) return;
        menus_.insert(menu);
        TranslateMenu(menu);
    }

    QSet<QMenu*> menus_;
};

// The form's controls in their order: depth first, each before what it holds, then the actions that
// its widgets show but do not own. Other windows the form owns are theirs to translate; its menus are
// its own.
void CollectControls(QObject* parent, QList<QObject*>& controls, QSet<QObject*>& seen) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
        if (seen.contains(child)) continue;
        seen.insert(child);
        controls.append(child);
        CollectControls(child, controls, seen);
    }
}

void AddShownActions(QList<QObject*>& controls, QSet<QObject*>& seen) {
    for (qsizetype i = 0; i < controls.size(); ++i) {
        auto* widget = qobject_cast<QWidget*>(controls[i]);
        if (!widget) continue;
        for (QAction* action : widget->actions()) {
            if (seen.contains(action)) continue;
            seen.insert(action);
            controls.append(action);
        }
    }
}

void ApplyFont(QWidget* form) {
    QFont font = form->font();
    const std::string name = LookUpUiText(20);
    if (!name.empty()) font.setFamily(QString::fromStdString(name));
    if (auto size = FontPointSize(LookUpUiText(21))) font.setPointSize(*size);
    // The controls take it from the form unless they were given their own.
    form->setFont(font);
}

bool SetButtonText(QWidget* form, const char* name, int32_t key) {
    auto* button = form ? form->findChild<QAbstractButton*>(name) : nullptr;
    if (!button) return false;
    button->setText(UiText(key));
    return true;
}

}  // namespace

std::optional<int32_t> LanguageKey(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    if (IsNumberType(value)) return RoundTo<int32_t>(value.toDouble());
    if (!value.canConvert<QString>()) return std::nullopt;
    return WholeNumber<int32_t>(value.toString().toStdString());
}

int32_t LeadingNumber(const QVariant& value) {
    if (!value.isValid()) return 0;
    if (IsNumberType(value)) return RoundTo<int32_t>(value.toDouble()).value_or(0);
    if (!value.canConvert<QString>()) return 0;
    const std::string text = value.toString().toStdString();
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    const auto number = ScanNumber(text, pos);
    return number ? RoundTo<int32_t>(*number).value_or(0) : 0;
}

std::optional<int> FontPointSize(std::string_view text) {
    const auto size = WholeNumber<int16_t>(text);
    if (!size || *size <= 0) return std::nullopt;
    return *size;
}

void LoadFormLanguage(QWidget* form) {
    if (!form) return;
    const LanguageTextScope texts;
    Try([&] {
        if (auto key = LanguageKey(form->property(kTagProperty))) form->setWindowTitle(UiText(*key));
    });
    Try([&] { ApplyFont(form); });
    QList<QObject*> controls;
    QSet<QObject*> seen;
    Try([&] {
        CollectControls(form, controls, seen);
        AddShownActions(controls, seen);
    });
    Translator translator;
    for (QObject* control : controls) Try([&] { translator.Object(control); });
}

bool SetOKCancelCaption(QWidget* form) {
    const bool ok = SetButtonText(form, "CommandOK", 90000);
    const bool cancel = SetButtonText(form, "CommandCancel", 90001);
    return ok && cancel;
}

bool SetCloseCaption(QWidget* form) { return SetButtonText(form, "CommandClose", 90002); }

bool SetHelpCaption(QWidget* form) { return SetButtonText(form, "CommandHelp", 90003); }

bool SetCloseHelpCaption(QWidget* form) {
    const bool close = SetCloseCaption(form);
    const bool help = SetHelpCaption(form);
    return close && help;
}
