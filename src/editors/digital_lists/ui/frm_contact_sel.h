#pragma once

// The contact picker window: the grid `MSFlexGrid1` of contact names, six to a row, and nothing else.
// Double-click or Enter on a cell chooses it, Escape or the close box leaves without a choice. Each
// opening is a new window built from the current contacts, so no row of an earlier one stays.

#include <memory>

#include <QDialog>

#include "editors/digital_lists/contact_picker.h"

class QTableWidget;

class Frm_Contact_Sel : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Contact_Sel(QWidget* parent = nullptr);
    ~Frm_Contact_Sel() override;

    QTableWidget* MSFlexGrid1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowCell(int cell);
    int CellIndex(int row, int column) const;
    void CurrentCellChanged(int row, int column);
    void ChooseCurrent();

    ContactPicker picker_;
};

// Opens the picker modally over the owner; the result variables tell what was chosen.
void ShowContactPicker(QWidget* owner);
