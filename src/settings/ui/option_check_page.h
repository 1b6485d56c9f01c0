#pragma once

// The frame of the two option pages: a title, an optional heading, one check box per block byte
// (Check1_0, Check1_1, ...), OK and Cancel. The boxes are the working copy: nothing is written
// before OK, and Cancel or the close box writes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class OptionCheckPage : public QDialog {
    Q_OBJECT

  protected:
    OptionCheckPage(const char* name, int32_t title, int32_t heading, std::span<const int32_t> boxTexts,
                    std::span<const uint8_t> loaded, QWidget* parent);

    // The value of each box for the block: a box the user left as loaded keeps its loaded byte.
    template <std::size_t N>
    std::array<uint8_t, N> BoxValues() const {
        std::array<uint8_t, N> values{};
        for (std::size_t i = 0; i < N && i < boxes_.size(); ++i) values[i] = BoxValue(i);
        return values;
    }

  private:
    // Writes the boxes back (and saves); the page then closes.
    virtual void CommandOK_Click() = 0;
    uint8_t BoxValue(std::size_t index) const;

    QLabel* Label1 = nullptr;
    std::vector<QCheckBox*> boxes_;  // Check1_i
    std::vector<uint8_t> loaded_;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};
