#pragma once

#include <string>

#include <QtCore/qnamespace.h>

// Placing a label before its field, and keeping the context menu (and so the clipboard commands) out
// of text boxes.

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The small one-field dialogs: the label and its field on one row, OK and Cancel at the right
// below, the dialog as small as its contents. The label and the buttons get their usual object
// names (the caller names the field); OK is the default.
void LayOutLabelFieldDialog(QDialog* dialog, QLabel* label, QWidget* field, QPushButton* ok, QPushButton* cancel,
                            Qt::Alignment labelAlignment = {});

// The bottom row of a dialog that only shows: `close` at the right, named CommandClose, the default
// button, closing the dialog as accepted. The caller adds the row to its layout.
QHBoxLayout* CloseButtonRow(QDialog* dialog, QPushButton* close);

// For controls placed by geometry: the label's right edge comes gap pixels left of the field; its
// top stays. Controls in a layout are placed by the layout instead.
void PlaceLabelBefore(QLabel* label, const QWidget* textBox, int gap);
void PlaceLabelBeforeCombo(QLabel* label, const QComboBox* combo, int gap);

// The box swallows right and middle mouse buttons (no menu, no paste of the X11 selection) and
// context-menu requests (mouse or keyboard) until unhooked; everything else reaches it as usual. Any kind of text box can be hooked, many at a time.
void HookTextMenu(QWidget* textBox);
void UnhookTextMenu(QWidget* textBox);

// A read-only box two lines high and wide enough for a band's display text: the split receive and
// transmit bands take both lines.
void SetUpBandTextBox(QPlainTextEdit* box);
// The text in the box, its CR LF shown as a line break.
void ShowBandText(QPlainTextEdit* box, const std::string& text);
