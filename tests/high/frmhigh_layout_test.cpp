// The dialog as it is created: its window, its controls, their fonts and colours, and the
// order Tab takes through them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStyle>
#include <QTest>

#include <vector>

#include "frmhigh_test_support.h"
#include "platform/fonts.h"
#include "tests/support/modal_script.h"

namespace {

const QColor purple(0x80, 0x00, 0x80);
const QColor navy(0x00, 0x00, 0x80);
const QColor skyBlue(0xA6, 0xCA, 0xF0);

}  // namespace

TEST_F(DialogTest, IsAHiddenTopLevelWindowWithTheUsualFrame) {
    EXPECT_EQ(Frmhigh.parentWidget(), nullptr);
    EXPECT_TRUE(Frmhigh.isWindow());
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_EQ(Frmhigh.windowTitle(), "High Scores");
    EXPECT_EQ(Frmhigh.pos(), QPoint(303, 112));
    // Offscreen windows have no frame: this is the client area of the 271 x 434 window.
    EXPECT_EQ(Frmhigh.size(), QSize(263, 400));
    const Qt::WindowFlags flags = Frmhigh.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    for (const Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    }
    EXPECT_EQ(Frmhigh.palette().color(QPalette::Window), purple);
    EXPECT_EQ(Frmhigh.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Frmhigh.font().pixelSize(), 11);
}

TEST_F(DialogTest, ControlsSitWhereTheyWereDesigned) {
    const struct {
        const char* label;
        QWidget* control;
        QWidget* parent;
        QRect geometry;
    } controls[] = {
        {"memscore", Frmhigh.ui().memscore, &Frmhigh, {30, 20, 201, 261}},
        {"pnlNewhigh", Frmhigh.ui().pnlNewhigh, &Frmhigh, {30, 290, 201, 71}},
        {"lblScore", Frmhigh.ui().lblScore, Frmhigh.ui().pnlNewhigh, {110, 10, 45, 24}},
        {"Edtname", Frmhigh.ui().Edtname, Frmhigh.ui().pnlNewhigh, {10, 10, 91, 21}},
        {"BtnOk", Frmhigh.ui().BtnOk, Frmhigh.ui().pnlNewhigh, {110, 40, 71, 25}},
        {"btnclose", Frmhigh.ui().btnclose, &Frmhigh, {160, 370, 75, 25}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->parentWidget(), c.parent) << c.label;
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.label;
    }

    const struct {
        const char* label;
        QWidget* control;
        int pixelSize;
        bool bold;
    } fonts[] = {
        {"memscore", Frmhigh.ui().memscore, 19, true},
        {"lblScore", Frmhigh.ui().lblScore, 19, true},
        {"Edtname", Frmhigh.ui().Edtname, 11, false},
        {"BtnOk", Frmhigh.ui().BtnOk, 11, false},
        {"btnclose", Frmhigh.ui().btnclose, 11, false},
    };
    for (const auto& f : fonts) {
        EXPECT_EQ(f.control->font().family(), QStringLiteral("MS Sans Serif")) << f.label;
        EXPECT_EQ(f.control->font().pixelSize(), f.pixelSize) << f.label;
        EXPECT_EQ(f.control->font().bold(), f.bold) << f.label;
    }

    EXPECT_EQ(Frmhigh.ui().memscore->palette().color(QPalette::Text), navy);
    EXPECT_EQ(Frmhigh.ui().lblScore->palette().color(QPalette::WindowText), navy);
    EXPECT_EQ(Frmhigh.ui().pnlNewhigh->palette().color(QPalette::Window), skyBlue);
    EXPECT_TRUE(Frmhigh.ui().pnlNewhigh->autoFillBackground());
}

TEST_F(DialogTest, ControlsStartWithTheirDesignedSettings) {
    EXPECT_TRUE(Frmhigh.ui().memscore->isReadOnly());
    EXPECT_FALSE(Frmhigh.ui().memscore->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(Frmhigh.ui().pnlNewhigh->isHidden());
    EXPECT_EQ(Frmhigh.ui().Edtname->text(), "Name");
    EXPECT_EQ(Frmhigh.ui().Edtname->maxLength(), 7);
    EXPECT_EQ(Frmhigh.ui().lblScore->text(), "9999");
    EXPECT_EQ(Frmhigh.ui().lblScore->textFormat(), Qt::PlainText);
    EXPECT_EQ(Frmhigh.ui().BtnOk->text(), "OK");
    EXPECT_EQ(Frmhigh.ui().btnclose->text(), "&Close");
    const QImage glyph = Frmhigh.style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16).toImage();
    EXPECT_FALSE(glyph.isNull());
    EXPECT_EQ(Frmhigh.ui().btnclose->icon().pixmap(16).toImage(), glyph);
    for (QPushButton* button : {Frmhigh.ui().BtnOk, Frmhigh.ui().btnclose}) {
        EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    }
    // FormCreate filled the table with the default entries.
    EXPECT_EQ(Frmhigh.scores()[1].name(), "aaa");
    EXPECT_EQ(Frmhigh.scores()[1].score, 117);
    EXPECT_EQ(Frmhigh.scores()[10].score, 90);
}

TEST_F(DialogTest, TabGoesNameBoxOkCloseAndPassesTheListBy) {
    ModalScript script;
    std::vector<QWidget*> forward;
    std::vector<QWidget*> backward;
    QString selectedOnReturn;
    QWidget* afterEntry = nullptr;
    script.thenAnswerMessage().then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(activate(*dialog));
        type(*dialog, "Zo");
        for (int i = 0; i < 3; ++i) {
            press(*dialog, Qt::Key_Tab);
            forward.push_back(dialog->focusWidget());
        }
        selectedOnReturn = dialog->ui().Edtname->selectedText();  // back in the name box by Tab
        for (int i = 0; i < 3; ++i) {
            press(*dialog, Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(dialog->focusWidget());
        }
        press(*dialog, Qt::Key_Return);
        press(*dialog, Qt::Key_Tab);  // the panel has gone: the close button is all there is
        afterEntry = dialog->focusWidget();
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        expectClosed(*dialog);
    });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(forward, (std::vector<QWidget*>{Frmhigh.ui().BtnOk, Frmhigh.ui().btnclose, Frmhigh.ui().Edtname}));
    EXPECT_EQ(backward, (std::vector<QWidget*>{Frmhigh.ui().btnclose, Frmhigh.ui().BtnOk, Frmhigh.ui().Edtname}));
    EXPECT_EQ(selectedOnReturn, "Zo");
    EXPECT_EQ(afterEntry, Frmhigh.ui().btnclose);
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zo");
}
