#pragma once

// Translating a whole window from language keys held in its controls, and the standard button
// captions.
//
// Where the keys live:
// - the window's caption key: the form's dynamic property "tag" (an int or a numeric string);
// - QLabel, QAbstractButton, QGroupBox, QDockWidget: their "tag" property gives the caption;
// - QAction and QMenu (through its menuAction): a numeric "tag" gives the text; without one, a
//   numeric text moves into "tag" first, so a later translation reads the key again;
// - tabs of a QTabBar (and so of a QTabWidget): tabData(i) is the caption key; a numeric tab tool tip
//   is the tool tip key and moves into the tab bar's "tipTag" property (a QVariantList by tab);
// - actions of a QToolBar and any other widget: a numeric tool tip is the tool tip key and moves into
//   the object's "tipTag" property.
// Tool tip keys are kept in "tipTag" so that a translation after a language switch reads the key
// again instead of finding translated text where the key was.

#include <cstdint>
#include <optional>
#include <string_view>

#include <QVariant>

class QWidget;

inline constexpr char kTagProperty[] = "tag";
inline constexpr char kTipTagProperty[] = "tipTag";

// Caption, font (texts 20 and 21) and every control of the form, from section "OTHER". A step that
// fails (no key, a key that is not a number, a missing text) leaves that property and goes on.
void LoadFormLanguage(QWidget* form);

// The form's buttons "CommandOK" and "CommandCancel" get texts 90000 and 90001; "CommandClose" 90002;
// "CommandHelp" 90003. False when the form lacks one of the buttons (the others are still set).
bool SetOKCancelCaption(QWidget* form);
bool SetCloseCaption(QWidget* form);
bool SetHelpCaption(QWidget* form);
bool SetCloseHelpCaption(QWidget* form);

// A key held as a number or as a text that is wholly a number (blanks around it allowed, a
// fraction rounded half to even); nullopt for anything else or a number beyond 32 bits.
std::optional<int32_t> LanguageKey(const QVariant& value);
// The leading number of a text (blanks before it skipped, rounded half to even), 0 when it starts
// with none; a number is taken as it is.
int32_t LeadingNumber(const QVariant& value);
// A font size text as a 16-bit whole number above 0; nullopt when empty, not a number or out of range.
std::optional<int> FontPointSize(std::string_view text);
