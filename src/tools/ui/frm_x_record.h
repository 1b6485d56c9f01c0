#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "tools/recording_viewer_model.h"

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RecordingTransferInstallation;

// One voice recording of the list: its fields, its first 64 data bytes in hexadecimal once read
// from the radio, the export to a file, and OK, which stores the working copy back into the list.
// The rules are in tools/recording_viewer_model.h; for a number outside the list nothing is shown
// or offered. A running read keeps the window open.
class Frm_X_Record : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_X_Record(QWidget* parent = nullptr);
    ~Frm_X_Record() override;

    // A data read ended normally: the working copy shown again.
    void ShowDataByComm();
    bool busy() const { return model_.busy(); }

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void ShowRecording();
    void Command3_Click();
    void Command2_Click();
    void CommandOK_Click();

    std::array<QLabel*, 6> Label1{};
    std::array<QLineEdit*, 6> Text1{};  // Text1(4), the dump, is the box below
    QPlainTextEdit* Text1_4;
    std::array<QLabel*, 3> Label2{};
    std::array<QComboBox*, 3> Combo1{};
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    RecordingViewerModel model_;
    std::unique_ptr<RecordingTransferInstallation> hooks_;
};

// The viewer on entry SelectedRecNumber, modal.
void ShowRecordingViewer(QWidget* parent);
