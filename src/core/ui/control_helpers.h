#pragma once

// Placing a label before its field, and keeping the context menu (and so the clipboard commands) out
// of text boxes.

class QComboBox;
class QLabel;
class QWidget;

// For controls placed by geometry: the label's right edge comes gap pixels left of the field; its
// top stays. Controls in a layout are placed by the layout instead.
void PlaceLabelBefore(QLabel* label, const QWidget* textBox, int gap);
void PlaceLabelBeforeCombo(QLabel* label, const QComboBox* combo, int gap);

// The box swallows right mouse buttons and context-menu requests (mouse or keyboard) until unhooked;
// everything else reaches it as usual. Any kind of text box can be hooked, many at a time.
void HookTextMenu(QWidget* textBox);
void UnhookTextMenu(QWidget* textBox);
