#include "core/ui/frm_report.h"

#include <gtest/gtest.h>

#include <string>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest/QTest>

#include "core/report_window.h"

namespace {

TEST(ReportWindowSize, AsLargeAsItsTextAsksWithinTheScreen) {
    const struct {
        WindowExtent wanted, screen, fitted;
    } cases[] = {
        {{500, 300}, {1280, 800}, {500, 300}},     // fits as asked
        {{100, 50}, {1280, 800}, {360, 200}},      // never smaller than a readable window
        {{3000, 40000}, {1280, 800}, {1152, 640}},  // nine tenths of the width, four fifths of the height
        {{3000, 40000}, {300, 150}, {270, 120}},   // a screen smaller than the smallest window still wins
    };
    for (const auto& c : cases) {
        const WindowExtent fitted = FitReportWindow(c.wanted, c.screen);
        EXPECT_EQ(fitted.width, c.fitted.width) << c.wanted.width << "x" << c.wanted.height;
        EXPECT_EQ(fitted.height, c.fitted.height) << c.wanted.width << "x" << c.wanted.height;
    }
}

// An import's report of 1,000 notes: the window, its text and its OK button stay on a 1280x800 screen,
// the notes scroll, and their text can be selected and copied.
TEST(FrmReport, AThousandNotesFitA1280By800ScreenScrollAndCanBeCopied) {
    ReportWindowModel model{"Import Complete! 1000 notes:", {}};
    for (int n = 1; n <= 1000; ++n) {
        model.lines.push_back("/home/dealer/lists/Channels.CSV, line " + std::to_string(n) +
                              ", column 10 (\"Contact\"): no contact \"0101 gone\"; contact \"Alpha\" is used instead.");
    }
    FrmReport window(model, MsgIcon::Information, nullptr, QSize(1280, 800));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRect frame = window.frameGeometry();
    EXPECT_LE(frame.width(), 1280);
    EXPECT_LE(frame.height(), 800);
    auto* text = window.findChild<QPlainTextEdit*>("TextReport");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    auto* buttons = window.findChild<QDialogButtonBox*>("Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->isVisible());
    EXPECT_TRUE(window.rect().contains(buttons->geometry()));

    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    text->selectAll();
    text->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), model.Text());
}

// Lines far wider than the screen, with blanks and without (a path, a Chinese text): each wraps within
// the window, none runs off to the right, and the window grows tall enough to show them all at once.
TEST(FrmReport, LongLinesWrapWithinTheWindow) {
    ReportWindowModel model{"Import Complete! 3 notes:", {}};
    std::string words;
    std::string path = "/home/dealer";
    std::string chinese;
    for (int n = 0; n < 40; ++n) {
        words += "column " + std::to_string(n) + " keeps its value; ";
        path += "/folder" + std::to_string(n);
        chinese += "联系人已被替换为同名";
    }
    model.lines = {words, path, chinese};
    FrmReport window(model, MsgIcon::Information, nullptr, QSize(1280, 800));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_LE(window.frameGeometry().width(), 1280);
    auto* text = window.findChild<QPlainTextEdit*>("TextReport");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "nothing runs off to the right";
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "the wrapped lines show whole";
    for (QTextBlock block = text->document()->firstBlock(); block.isValid(); block = block.next()) {
        EXPECT_GT(block.layout()->lineCount(), 1) << "wrapped: " << block.text().left(20).toStdString();
    }
}

}  // namespace
