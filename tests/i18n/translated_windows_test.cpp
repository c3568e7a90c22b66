// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows in each of its languages: every text the player reads is the translation,
// every text fits its control at the layout's fonts, no two controls' texts meet at the widest
// counts a game can show, the pause banner stays in the arena, and the Liberation faces that
// stand in for the layout's fonts have every letter.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "high/frmhigh.h"
#include "high/score_file_error.h"
#include "mainwin/data_folder.h"
#include "mainwin/frmmain.h"
#include "mainwin/help_text.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "platform/player_language.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

const char* const languages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru"};

// The language's own translator, apart from the application's: it answers nothing for a text it
// lacks, where the application's lookup would answer the English.
class Translation {
public:
    explicit Translation(const std::string& language) {
        loaded_ = translator_.load(QString::fromStdString(":/i18n/veltrix_" + language + ".qm"));
    }
    bool loaded() const { return loaded_; }
    // The translation of one of the game's texts; fails the test when there is none.
    QString of(const char* context, const char* english) const {
        const QString text = translator_.translate(context, english);
        EXPECT_FALSE(text.isEmpty()) << context << " \"" << english << "\" has no translation";
        return text;
    }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Room for the caption in a push button, as its style lays it out, less the icon's.
int captionRoom(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return contents.width() - iconRoom;
}

int captionWidth(QPushButton* button) {
    QString caption = button->text();
    caption.remove(QChar('&'));  // the mnemonic's mark is not drawn
    return QFontMetrics(button->font()).horizontalAdvance(caption);
}

void expectCaptionFits(QPushButton* button) {
    EXPECT_LE(captionWidth(button), captionRoom(button))
        << button->text().toStdString() << ": " << captionWidth(button) << " px in "
        << captionRoom(button);
}

// The widest line of a text at a font.
int widestLine(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QChar('\n'))) {
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    }
    return widest;
}

class TranslatedWindowsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(translation.loaded());
        ASSERT_TRUE(useLanguage(GetParam()));
    }
    void TearDown() override { useLanguage(""); }

    QString tr(const char* context, const char* english) const {
        return translation.of(context, english);
    }

    Translation translation{GetParam()};
};

// The main window and the dialog, made in the language under test.
class TranslatedGameTest : public TranslatedWindowsTest {
protected:
    void SetUp() override {
        TranslatedWindowsTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        dialog.emplace();
        window.emplace();
        window->setHighScoreDialog(*dialog);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    }
    void TearDown() override {
        window.reset();
        dialog.reset();
        TranslatedWindowsTest::TearDown();
    }

    // A Non Stop game ends with 99999 points and a name is entered for it: the messages and the
    // dialog on the way are looked at, and the run's best is five digits wide.
    void finishAGameWithTheWidestBest() {
        QTest::keyClick(&*window, Qt::Key_F4);
        script.thenAnswerMessage().thenAnswerMessage().then([this](QWidget* modal) {
            auto* shown = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(shown, nullptr);
            dialogTitle = shown->windowTitle();
            offeredName = shown->ui().Edtname->text();
            for (QPushButton* button : {shown->ui().BtnOk, shown->ui().btnclose}) {
                captions.push_back(button->text());
                expectCaptionFits(button);
            }
            QTest::keyClick(shown->ui().Edtname, Qt::Key_Return);
            QTest::mouseClick(shown->ui().btnclose, Qt::LeftButton);
        });
        TGameState& s = window->state();
        s.score = 99999;
        s.lives = 1;
        s.carx = -50.0;  // the next tick drives off the arena
        ASSERT_TRUE(waitUntil([&] { return script.finished() && s.lives == 3; }));
    }

    // One tick puts the ball into the ring: the lives, score and level reach their widest.
    void scoreAGoalToTheWidestCounts() {
        TGameState& s = window->state();
        s.lives = 2001;
        s.score = 99949;
        s.level = 98;
        s.ballpoints = 50;
        s.levelscore = 0;
        s.ballbonus = 0;
        s.holex = 100;
        s.holey = 100;
        s.holesize = 20;
        s.ballon = true;
        s.ballx = 100.0;
        s.bally = 102.0;
        s.ballheading = 0;
        s.ballspeed = 1.0;
        const QString lives = tr("Game", "lives = %1").arg(2002);
        ASSERT_TRUE(waitUntil([&] { return window->lbllives->text() == lives; }))
            << window->lbllives->text().toStdString();
        QTest::keyClick(&*window, Qt::Key_P);
    }

    ScratchDir scratch;
    std::optional<TFrmhigh> dialog;
    std::optional<TFrmmain> window;
    ModalScript script;
    QString dialogTitle;
    QString offeredName;
    QStringList captions;
};

}  // namespace

TEST_P(TranslatedGameTest, TheWindowBeforeTheFirstGameIsInTheLanguage) {
    EXPECT_EQ(window->lblscore->text(), tr("TFrmmain", "Score"));
    EXPECT_EQ(window->lbllives->text(), tr("TFrmmain", "Lives"));
    EXPECT_EQ(window->lbllevel->text(), tr("TFrmmain", "Level"));
    EXPECT_EQ(window->lblhigh->text(), tr("TFrmmain", "High Score = 0"));
    EXPECT_EQ(window->lblnonstop->text(), tr("TFrmmain", "Normal"));
    EXPECT_EQ(window->lbltitle->text(), "Veltrix");  // the game's name
    EXPECT_EQ(window->Btnnew->text(), tr("TFrmmain", "New Game (%1)").arg("F2"));
    EXPECT_EQ(window->btnhigh->text(), tr("TFrmmain", "View high scores (%1)").arg("F3"));
    EXPECT_EQ(window->btnnonstop->text(), tr("TFrmmain", "Non Stop (%1)").arg("F4"));
    EXPECT_EQ(window->SpeedButton1->text(), "(P)");  // the key, which does not change
    QTest::keyClick(&*window, Qt::Key_F2);
    EXPECT_EQ(window->lblscore->text(), tr("Game", "score = %1").arg(0));
    EXPECT_EQ(window->lbllives->text(), tr("Game", "lives = %1").arg(3));
    EXPECT_EQ(window->lbllevel->text(), tr("Game", "Level = %1").arg(1));
}

TEST_P(TranslatedGameTest, AtTheWidestCountsEveryTextIsTranslatedFitsAndKeepsClear) {
    finishAGameWithTheWidestBest();
    scoreAGoalToTheWidestCounts();

    // The messages and the dialog of the game over, in the language; the offered name is not.
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[0].text,
              tr("TFrmmain", "game over\ryour score was %1").arg(99999).replace('\r', '\n'));
    EXPECT_EQ(script.seenBoxes()[1].text, tr("TFrmhigh", "you have a high score"));
    EXPECT_EQ(dialogTitle, tr("TFrmhigh", "High Scores"));
    EXPECT_EQ(captions, (QStringList{tr("TFrmhigh", "OK"), tr("TFrmhigh", "&Close")}));
    EXPECT_EQ(offeredName, "Name");
    EXPECT_EQ(dialog->scores()[1].name(), "Name");

    EXPECT_EQ(window->lblscore->text(), tr("Game", "score = %1").arg(99999));
    EXPECT_EQ(window->lbllevel->text(), tr("Game", "level = %1").arg(99));
    EXPECT_EQ(window->lblhigh->text(), tr("TFrmmain", "high score = %1").arg(99999));
    EXPECT_EQ(window->lblnonstop->text(), tr("TFrmmain", "Non Stop"));

    const std::vector<QLabel*> labels{window->lbltitle, window->lblnonstop, window->lblscore,
                                      window->lbllives, window->lbllevel, window->lblhigh};
    const std::vector<QWidget*> others{window->Btnnew, window->btnhigh, window->btnnonstop,
                                       window->SpeedButton1, window->picarena};
    for (QLabel* label : labels) {
        const QRect box = label->geometry();
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_GE(box.width(), textWidth) << label->text().toStdString() << " is cut";
        EXPECT_TRUE(window->rect().contains(box)) << label->text().toStdString();
        std::vector<QWidget*> neighbours(others);
        neighbours.insert(neighbours.end(), labels.begin(), labels.end());
        for (QWidget* other : neighbours) {
            QRect overlap = box.intersected(other->geometry());
            // The pause button's bottom row lies on the status row's top one in the layout.
            if (other == window->SpeedButton1 && overlap.height() == 1 && overlap.top() == 80) {
                overlap = {};
            }
            if (other != label) {
                EXPECT_TRUE(overlap.isEmpty()) << label->text().toStdString() << " overlaps "
                                               << other->geometry().x() << ","
                                               << other->geometry().y() << " by "
                                               << overlap.width() << " px";
            }
        }
    }
    EXPECT_LT(window->lblscore->geometry().right(), window->lbllives->x());
    EXPECT_LT(window->lbllives->geometry().right(), window->lbllevel->x());
    EXPECT_LT(window->lbllevel->geometry().right(), window->lblhigh->x());
}

TEST_P(TranslatedGameTest, TheControlsKeepTheirPlacesAndEveryCaptionFits) {
    const std::pair<QWidget*, QRect> designed[] = {
        {window->Btnnew, {30, 50, 91, 22}},       {window->btnhigh, {120, 50, 111, 22}},
        {window->btnnonstop, {230, 50, 91, 22}},  {window->SpeedButton1, {450, 50, 51, 31}},
        {window->picarena, {30, 110, 500, 300}},
    };
    for (const auto& [control, box] : designed) {
        EXPECT_EQ(control->geometry(), box);
    }
    // Labels size to their text; their corners stay.
    const std::pair<QLabel*, QPoint> corners[] = {
        {window->lbltitle, {30, 10}},  {window->lblnonstop, {330, 50}},
        {window->lblscore, {40, 80}},  {window->lbllives, {170, 80}},
        {window->lbllevel, {250, 80}}, {window->lblhigh, {390, 80}},
    };
    for (const auto& [label, corner] : corners) {
        EXPECT_EQ(label->pos(), corner) << label->text().toStdString();
    }
    int leastSpare = 1 << 20;
    std::string tightest;
    for (SpeedButton* button : {window->Btnnew, window->btnhigh, window->btnnonstop}) {
        EXPECT_EQ(button->font().pixelSize(), 11);
        expectCaptionFits(button);
        if (captionRoom(button) - captionWidth(button) < leastSpare) {
            leastSpare = captionRoom(button) - captionWidth(button);
            tightest = button->text().toStdString() + ": " + std::to_string(captionWidth(button)) +
                       " px of " + std::to_string(captionRoom(button));
        }
    }
    // For the record: the caption that comes closest to its button's edge.
    std::cout << GetParam() << " tightest caption " << tightest << '\n';
    RecordProperty("tightest_caption", tightest);
}

TEST_P(TranslatedGameTest, ThePauseBannerIsTranslatedAndStaysInsideTheArena) {
    QTest::keyClick(&*window, Qt::Key_F2);
    QTest::keyClick(&*window, Qt::Key_P);
    ASSERT_FALSE(window->Tmrgo->isActive());
    const QImage arena = window->picarena->image();
    const QString banner = tr("TFrmmain", "Game Paused");
    const QFontMetrics metrics(pointFont("msserif", 50));
    const int right = 50 + metrics.horizontalAdvance(banner);
    EXPECT_LT(right, arena.width() - 1) << banner.toStdString();
    EXPECT_LT(100 + metrics.height(), arena.height() - 1);
    int dark = 0;
    int rightmost = 0;
    for (int y = 100; y < arena.height() - 1; ++y) {
        for (int x = 1; x < arena.width() - 1; ++x) {
            // The player's car stands around (250, 150); it is not the banner's ink.
            if (qGray(arena.pixel(x, y)) < 80 && (x < 240 || x > 260 || y < 140 || y > 160)) {
                ++dark;
                rightmost = std::max(rightmost, x);
            }
        }
    }
    EXPECT_GT(dark, 300) << "no banner drawn";
    EXPECT_LT(rightmost, right);
    for (int y = 0; y < arena.height(); ++y) {
        EXPECT_EQ(arena.pixel(arena.width() - 1, y), 0xFF000000u) << "the border at row " << y;
    }
    // The paused window in each language, for a look by eye: build/tests/i18n/veltrix-<lang>.png.
    window->grab().save(QStringLiteral(VELTRIX_SCREENSHOT_FOLDER "/veltrix-") + GetParam() +
                        ".png");
}

// The dialog opened to look at a table, and to enter a name that the player then leaves without
// entering: every text in the language, every caption on its button.
TEST_P(TranslatedWindowsTest, TheDialogViewingAndEnteringIsInTheLanguage) {
    ScratchDir scratch;
    TFrmhigh dialog;
    ModalScript script;
    QStringList lines;
    script
        .then([&](QWidget* modal) {
            auto* shown = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->windowTitle(), tr("TFrmhigh", "High Scores"));
            EXPECT_EQ(shown->ui().btnclose->text(), tr("TFrmhigh", "&Close"));
            expectCaptionFits(shown->ui().btnclose);
            lines = shown->ui().memscore->toPlainText().split('\n');
            QTest::mouseClick(shown->ui().btnclose, Qt::LeftButton);
        })
        .thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            auto* shown = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->ui().BtnOk->text(), tr("TFrmhigh", "OK"));
            EXPECT_EQ(shown->ui().Edtname->text(), "Name");
            for (QPushButton* button : {shown->ui().BtnOk, shown->ui().btnclose}) {
                expectCaptionFits(button);
                EXPECT_TRUE(shown->rect().contains(
                    QRect(button->mapTo(shown, QPoint(0, 0)), button->size())));
            }
            const QLabel* score = shown->ui().lblScore;
            EXPECT_GE(score->width(), QFontMetrics(score->font()).horizontalAdvance("99999"));
            QTest::mouseClick(shown->ui().btnclose, Qt::LeftButton);  // highscore not added
            EXPECT_TRUE(shown->isVisible());
            QTest::keyClick(shown->ui().Edtname, Qt::Key_Return);
            QTest::mouseClick(shown->ui().btnclose, Qt::LeftButton);
        })
        .thenAnswerMessage();
    dialog.viewscores("veltrix");
    dialog.sendscore("veltrix", 99999);
    ASSERT_TRUE(script.finished());
    // The table's own names and numbers, as they are in every language.
    EXPECT_EQ(lines.front(), "aaa = 117");
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[0].text, tr("TFrmhigh", "you have a high score"));
    EXPECT_EQ(script.seenBoxes()[1].text, tr("TFrmhigh", "highscore not added"));
}

// What a notice showed, and whether it fitted: its OK button's caption fits the button, the
// label that shows the text is wide enough for its widest line, and the box lies on the screen.
struct SeenNotice {
    QString text;
    QString ok;
    bool fits = false;
};

void lookAtNotice(QWidget* modal, std::vector<SeenNotice>& seen) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    SeenNotice s{box->text(), box->buttons().front()->text(), true};
    QPushButton* ok = qobject_cast<QPushButton*>(box->buttons().front());
    ASSERT_NE(ok, nullptr);
    expectCaptionFits(ok);
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == box->text()) {
            s.fits = label->width() >= widestLine(label->font(), label->text());
        }
    }
    s.fits = s.fits && box->screen()->availableGeometry().contains(box->frameGeometry());
    seen.push_back(s);
    QTest::keyClick(modal, Qt::Key_Return);
}

TEST_P(TranslatedGameTest, TheHelpIsInTheLanguageNamesEveryKeyAndFitsItsBox) {
    std::vector<SeenNotice> seen;
    script.then([&](QWidget* modal) { lookAtNotice(modal, seen); });
    QTest::keyClick(&*window, Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, helpText());
    EXPECT_TRUE(seen[0].fits) << seen[0].text.toStdString();
    // The keys and buttons keep their names in every language, each on its own line.
    const QStringList lines = seen[0].text.split(QChar('\n'));
    const QStringList names{"↑ ↓ (", "← → (", "F1 (Guide)", "F2 (Back)", "F3 (Y, ", "F4 (X, ",
                            "P (Start)", "M", "F11, ", " (A, ", " (B, ", "(", "A–Z, a–z, 0–9", "",
                            "B ("};
    ASSERT_EQ(lines.size(), names.size() + 1);
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(lines[i + 1].contains(names[i])) << lines[i + 1].toStdString();
    }
}

// A notice and the error reports of the score files, with their OK button, in the language.
TEST_P(TranslatedWindowsTest, TheMessagesAndErrorReportsAreInTheLanguageAndFitTheirBox) {
    std::vector<SeenNotice> seen;
    ModalScript script;
    const auto look = [&](QWidget* modal) { lookAtNotice(modal, seen); };
    script.then(look).then(look).then(look).then(look);
    ShowMessage(nullptr, QCoreApplication::translate("TFrmhigh", "you have a high score"));
    guarded(nullptr, [] { throw ScoreFileError(ScoreFileError::readBeyondEnd); });
    guarded(nullptr, [] { throw ScoreFileError::fromErrno(EIO); });
    guarded(nullptr, [] { throw 1; });
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(seen.size(), 4u);
    const QStringList expected{
        tr("TFrmhigh", "you have a high score"),
        withFullStop(tr("ErrorReport", "Read beyond end of file")),
        withFullStop(tr("ErrorReport", "I/O error %1").arg(EIO)),
        withFullStop(tr("ErrorReport", "Unknown error")),
    };
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[static_cast<qsizetype>(i)]);
        EXPECT_EQ(seen[i].ok, tr("ModalMessage", "OK"));
        EXPECT_TRUE(seen[i].fits) << seen[i].text.toStdString();
    }
}

TEST_P(TranslatedWindowsTest, TheDataFoldersErrorsAreInTheLanguage) {
    EXPECT_EQ(QString::fromStdString(enterDataFolder({}).value_or("")),
              tr("DataFolder", "Cannot find a folder for the high-score tables: neither "
                               "XDG_DATA_HOME nor HOME is set to an absolute path"));
    const std::optional<std::string> failed = enterDataFolder("/proc/veltrix-%2/x");
    ASSERT_TRUE(failed.has_value());
    const QString pattern = tr("DataFolder", "Cannot keep the high-score tables in %1: %2");
    const QString head = pattern.left(pattern.indexOf("%1"));
    EXPECT_TRUE(QString::fromStdString(*failed).startsWith(head + "/proc/veltrix-%2/x"))
        << *failed;
}

// Every finished translation of the language's file, drawn in the faces that stand in for the
// layout's: each has every letter of it, so no text falls back to another face or to boxes.
TEST_P(TranslatedWindowsTest, TheLiberationFacesHaveEveryLetterOfTheTranslations) {
    QFile file(QStringLiteral(VELTRIX_TS_FOLDER "/veltrix_") + GetParam() + ".ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString letters;
    int translations = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation" &&
            xml.attributes().value("type").isEmpty()) {
            letters += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++translations;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(translations, 30);
    for (const QFont& font : {pixelFont("MS Sans Serif", 11), pixelFont("MS Sans Serif", 19, true),
                              pixelFont("MS Serif", 16, true), pixelFont("MS Serif", 19, true),
                              pointFont("msserif", 50)}) {
        const QFontInfo info(font);
        ASSERT_TRUE(info.family().startsWith("Liberation")) << info.family().toStdString();
        const QRawFont raw = QRawFont::fromFont(font);
        for (const uint c : letters.toUcs4()) {
            if (c >= 0x20) {
                EXPECT_TRUE(raw.supportsCharacter(c))
                    << info.family().toStdString() << " lacks U+" << std::hex << c;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedGameTest, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedWindowsTest, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param); });
