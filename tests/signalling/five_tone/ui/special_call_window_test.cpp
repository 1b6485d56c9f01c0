// The information-code frame and the special-call composer in the 5-Tone editor.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "signalling/five_tone/five_tone_session.h"
#include "signalling/five_tone/ui/frm_5tone.h"
#include "signalling/five_tone/ui/frm_special.h"
#include "support/scripted_ui_host.h"

namespace {

class SpecialCallWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Tone5() = Tone5Data{};
        InitFiveToneDefault(CurrentCodeplug);
        Tone5().UncodeTones = "12345";
        Tone5().UncodeToneCount = 5;
    }

    static Tone5Data& Tone5() { return CurrentCodeplug.RadioSet.Tone5; }

    template <class T>
    static T* Find(QWidget* dialog, const char* name) {
        auto* control = dialog->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void OpenEditor() {
        editor = std::make_unique<Frm5Tone>();
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }

    ScriptedUiHost host;
    std::unique_ptr<Frm5Tone> editor;
};

TEST_F(SpecialCallWindowTest, TheComposerPreselectsTheGridRowAndWritesTheRowItsNumberNames) {
    OpenEditor();
    editor->MSHFlexGrid1->setFocus(Qt::MouseFocusReason);
    editor->MSHFlexGrid1->setCurrentCell(6, 0);
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "FrmSpecial");
        auto* number = Find<QComboBox>(dialog, "Combo1_0");
        EXPECT_EQ(number->currentText(), "6");
        EXPECT_TRUE(Find<QGroupBox>(dialog, "Frame2")->isVisible());
        number->setCurrentIndex(99);
        emit Find<QComboBox>(dialog, "Combo1_1")->activated(2);
        EXPECT_FALSE(Find<QGroupBox>(dialog, "Frame2")->isVisible());
        Find<QPushButton>(dialog, "CommandOK")->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    editor->Command1->click();
    EXPECT_EQ(editor->MSHFlexGrid1->item(99, 1)->text(), "PTTID");
    EXPECT_EQ(Tone5Edit.Codes[100].Tones.text(), "E6SelfID");
    EXPECT_EQ(Tone5Edit.Codes[100].ToneCount, 8);

    // OK brings the token to the self ID.
    editor->CommandOK->click();
    EXPECT_EQ(Tone5().Codes[100].Tones.text(), "E612345");
}

TEST_F(SpecialCallWindowTest, TheKindSwitchResetsTheSeparatorAndCancelChangesNothing) {
    Tone5().ANI_InterChar = 11;
    OpenEditor();
    const Tone5Data edit = Tone5Edit;
    const QString begin = editor->Text4[0]->text();
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_FALSE(Find<QComboBox>(dialog, "Combo1_0")->isVisible());
        EXPECT_EQ(Find<QLabel>(dialog, "Label1_0")->text(), "PTT-ID Begin");
        auto* kind = Find<QComboBox>(dialog, "Combo1_1");
        auto* separator = Find<QComboBox>(dialog, "Combo3");
        EXPECT_EQ(separator->currentText(), "B");
        emit kind->activated(1);
        EXPECT_TRUE(Find<QGroupBox>(dialog, "Frame4")->isVisible());
        EXPECT_EQ(Find<QGroupBox>(dialog, "Frame4")->title(), "ANI");
        separator->setCurrentIndex(4);
        emit kind->activated(0);
        emit kind->activated(1);
        EXPECT_EQ(separator->currentText(), "B");
        separator->setCurrentIndex(5);
        auto* id = Find<QLineEdit>(dialog, "Text1_1");
        id->setFocus(Qt::MouseFocusReason);
        id->selectAll();
        QTest::keyClicks(id, "a9b-");
        EXPECT_EQ(id->text(), "A9");
        QTest::keyClicks(Find<QLineEdit>(dialog, "Text2"), "q 1");
        Find<QPushButton>(dialog, "CommandCancel")->click();
    });
    editor->Command2->click();
    EXPECT_EQ(Tone5Edit, edit);
    EXPECT_EQ(editor->Text4[0]->text(), begin);
    QTest::qWait(0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SpecialCallWindowTest, AnAniCallGoesIntoTheEndBoxInItsStoredForm) {
    OpenEditor();
    editor->Text2->setFocus(Qt::MouseFocusReason);
    editor->Text2->selectAll();
    QTest::keyClicks(editor->Text2, "54321");
    WhenModalOpens([](QDialog* dialog) {
        emit Find<QComboBox>(dialog, "Combo1_1")->activated(1);
        Find<QComboBox>(dialog, "Combo3")->setCurrentIndex(1);
        Find<QPushButton>(dialog, "CommandOK")->click();
    });
    editor->Command3->click();
    EXPECT_EQ(editor->Text4[1]->text(), "12345A54321");
    EXPECT_EQ(Tone5Edit.ANI_InterChar, 10);
}

TEST_F(SpecialCallWindowTest, TheFunctionLocksTheResponseAndARefusedOkKeepsTheEditorOpen) {
    OpenEditor();
    EXPECT_EQ(Find<QGroupBox>(editor.get(), "Frame3")->title(), "Information Code 1");
    auto* function = Find<QComboBox>(editor.get(), "Combo7_0");
    auto* response = Find<QComboBox>(editor.get(), "Combo7_1");
    emit function->activated(1);
    EXPECT_EQ(response->count(), 2);
    emit function->activated(3);
    EXPECT_EQ(response->count(), 3);
    EXPECT_EQ(response->currentIndex(), 2);
    EXPECT_FALSE(response->isEnabled());
    auto* code = Find<QLineEdit>(editor.get(), "Text5");
    code->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(code, "3a3g");
    EXPECT_EQ(code->text(), "3A3");
    emit Find<QComboBox>(editor.get(), "Combo6")->activated(6);
    EXPECT_EQ(Find<QGroupBox>(editor.get(), "Frame3")->title(), "Information Code 7");
    EXPECT_EQ(code->text(), "");
    emit Find<QComboBox>(editor.get(), "Combo6")->activated(0);
    EXPECT_EQ(code->text(), "3A3");

    const Tone5Data before = Tone5();
    editor->CommandOK->click();
    EXPECT_TRUE(editor->isVisible());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(Tone5(), before);
}

TEST_F(SpecialCallWindowTest, TheComposerRendersToPng) {
    OpenEditor();
    SpecialCallTarget = 0;
    FrmSpecial composer(editor->Session(), 7, editor.get());
    composer.show();
    QApplication::processEvents();
    const QImage image = composer.grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString((dirs.userDir().path() / "FrmSpecial.png").string())));
}

}  // namespace
