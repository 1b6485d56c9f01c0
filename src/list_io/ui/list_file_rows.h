#pragma once

// The rows both list dialogs show: per list kind a button that opens a file dialog and a box that
// holds the chosen path. Rows of lists without a file in the dialog are hidden.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/list_kinds.h"
#include "core/ui_host.h"

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

class ListFileRows {
  public:
    // Builds the rows into `layout` of `owner`; `shown` tells whether a kind's row is visible. A button
    // asks the UI host for a file of the given mode and puts the answer into its box.
    ListFileRows(QWidget* owner, QGridLayout* layout, FileDialogMode mode, bool offerDownloadedLists,
                 const std::function<bool(PortListKind)>& shown);

    // The text of every box, index = kind; hidden rows give "".
    std::vector<std::string> Paths() const;
    QPushButton* Button(PortListKind kind) const { return buttons_[Index(kind)]; }
    QLineEdit* Box(PortListKind kind) const { return boxes_[Index(kind)]; }

    // The file dialog of this window: it proposes the last name chosen in it.
    std::optional<std::string> AskFile(const std::string& filter);

  private:
    static std::size_t Index(PortListKind kind) { return static_cast<std::size_t>(kind); }
    void ButtonClicked(PortListKind kind);

    FileDialogMode mode_;
    bool offerDownloadedLists_;
    std::array<QPushButton*, kPortListKindCount> buttons_{};
    std::array<QLineEdit*, kPortListKindCount> boxes_{};
    std::string lastFileName_;
};

// The filter of a ".LST" set's file dialog.
std::string ListSetFilter();
// The index file of a set saved under the name: the name with ".LST" added when it has no extension
// (the import's file dialog shows only ".LST" files); a name with one stays as it is.
std::string WithListSetExtension(const std::string& name);
// The index file a set is saved to under the name the save dialog gave (WithListSetExtension). The
// dialog asked before replacing the file it was given, not one the added extension names: an existing
// file of that name is replaced only when the user says so. nullopt when the user keeps it.
std::optional<std::string> ListSetIndexToWrite(const std::string& chosen);
