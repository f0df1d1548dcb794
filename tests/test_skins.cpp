/*
 * Drives the skin dialog of a whole running program: listing and marking skins, applying one,
 * closing the dialog, and refusing an incomplete folder. Most tests start the program, open the
 * dialog through the menu, select an entry and press a button, then read the result from the
 * windows, the game state and the stored setting. Opening the dialog stops the game's timer, and
 * closing it may start the timer again only for the game that was running at that moment. The
 * skins differ in the colour of their cube and in their digits, which is how a test sees whose
 * pictures are shown.
 */
#include "platform/files/file_names.h"
#include "support/board_fixture.h"
#include "support/game_fixture.h"
#include "support/piece_kinds.h"
#include "support/row_marking.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <vector>

namespace padanka::test {
namespace {

class SkinTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        other = folder->Path() / "skins" / "Other";
        WriteTestSkin(other, 77, 40);
        for (int digit = 0; digit <= 9; ++digit) {
            // The digits are mirrored, so 0.bmp shows a nine and 4.bmp a five; a picture left over
            // from the default skin then reads as a wrong number.
            WriteBitmap(other / (std::to_string(digit) + ".bmp"), 16, 22, DigitColour(9 - digit));
        }
    }
    TForm3& Dialog() { return program->Form3(); }
    void Select(const QString& entry) {
        const auto found = Dialog().DirList().findItems(entry, Qt::MatchExactly);
        // A failed assertion leaves only this helper, not the test that called it; the test goes
        // on with the selection unchanged.
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        Dialog().DirList().setCurrentItem(found.front());
    }
    // One corner pixel is enough to tell the skins apart: the default cube has red 200, this
    // fixture's other skin 77.
    int CubeRed(PictureControl& cell) { return QColor(cell.Picture().pixel(0, 0)).red(); }

    std::filesystem::path other;
};

TEST_F(SkinTest, ListShowsTheSkinFoldersInBrackets) {
    StartProgram();
    Choose(QStringLiteral("Vybrat skin"));
    ASSERT_TRUE(Dialog().isVisible());
    QStringList entries;
    for (int row = 0; row < Dialog().DirList().count(); ++row) {
        entries.push_back(Dialog().DirList().item(row)->text());
    }
    EXPECT_EQ(entries, (QStringList{"[Other]", "[SpacePadanka 2001]"}));
    EXPECT_EQ(Dialog().windowTitle(), "Vybrat skin");
    EXPECT_EQ(Dialog().size(), QSize(394, 225));
    EXPECT_EQ(Dialog().DirList().geometry(), QRect(15, 9, 363, 175));
    EXPECT_EQ(Dialog().OK().geometry(), QRect(228, 193, 75, 25));
    EXPECT_EQ(Dialog().Zrusit().text(), "Zrušit");
}

// The dialog opens with the focus on OK; the player still sees at once which
// skin is the current one. The list gets Windows' colours, whose inactive
// selection is a grey next to white.
TEST_F(SkinTest, TheCurrentSkinsRowIsPlainlyMarkedWhenTheDialogOpens) {
    StartProgram();
    QPalette windowsColours = Dialog().DirList().palette();
    windowsColours.setColor(QPalette::Base, Qt::white);
    windowsColours.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 120, 215));
    windowsColours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
    windowsColours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    Dialog().DirList().setPalette(windowsColours);
    Choose(QStringLiteral("Vybrat skin"));
    QListWidget& list = Dialog().DirList();
    // The default skin is the second entry, after [Other].
    ASSERT_EQ(list.currentRow(), 1);
    // With the focus in the list the row would be drawn in the active colours, and the faint
    // inactive grey would go untested.
    ASSERT_FALSE(list.hasFocus());
    const QImage shown = list.viewport()->grab().toImage();
    const QRect current = list.visualItemRect(list.currentItem());
    // Taken two pixels above the lower edge, where the two rows of this list do not reach, so it
    // is the plain background.
    const QColor background = shown.pixelColor(shown.width() / 2, shown.height() - 2);
    EXPECT_GT(PlainlyMarkedShare(shown, current, background), 0.5)
        << "the current skin's row is drawn like the rest of the list";
    EXPECT_LT(PlainlyMarkedShare(shown, list.visualItemRect(list.item(0)), background), 0.2)
        << "the other row is marked too";
}

TEST_F(SkinTest, ChangingSkinMidGameKeepsTheGameAndIsRemembered) {
    StartProgram();
    Choose(QStringLiteral("Preview"));
    NewGame({SquareDraw, 0, LineDraw, 1});
    State().Board.Show(1, 20);
    State().Scores.AddPoints(1234);
    // Taken before the dialog opens, to be compared with the cells after the change of skin.
    const CellSet board = Occupied(State().Board);
    const CellSet preview = Occupied(State().Preview);

    Choose(QStringLiteral("Vybrat skin"));
    EXPECT_FALSE(Timer().Enabled());
    // The dialog remembers that the game was running, which lets OK start the timer again below.
    EXPECT_TRUE(Dialog().ResumeAfterSkin());
    Select(QStringLiteral("[Other]"));
    Dialog().OK().click();

    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Occupied(State().Board), board);
    EXPECT_EQ(Occupied(State().Preview), preview);
    EXPECT_EQ(State().Piece.Kind, PieceKind::Square);
    EXPECT_EQ(State().Scores.Score, 1234);
    // Every cell is checked, since one left out of the change would keep showing the old cube.
    for (int index = 0; index < 200; ++index) {
        ASSERT_EQ(CubeRed(View().BoardCell(index)), 77) << index;
    }
    EXPECT_EQ(CubeRed(program->Form4().PreviewCell(15)), 77);
    const QImage shot = Form().grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(320, 460)), QColor(60, 20, 90)) << "Form.bmp";
    EXPECT_EQ(QColor(shot.pixel(View().Volby().Geometry().center())), QColor(130, 90, 90))
        << "Options.bmp";
    EXPECT_EQ(QColor(program->Form4().grab().toImage().pixel(0, 0)), QColor(50, 10, 10))
        << "Prev.bmp";
    // The digits are listed from the units upwards: 1234 has 4 first, shown as 9 - 4 = 5, then 3
    // as 6, 2 as 7 and 1 as 8, and its two leading zeros as nines. The last pair is 01 read the
    // same way, 8 and 9.
    const int expected[] = {5, 6, 7, 8, 9, 9, 8, 9}; // 001234 and 01 in the mirrored digits
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(DigitShown(View().Digit(index).Picture()), expected[index]) << index;
    }
    EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(other));
    EXPECT_EQ(ProgramFolder::StoredSkin(), SkinSetting(other));

    // A fresh program has only the stored setting to go by, so this proves that the choice was
    // saved and not just shown.
    program.reset();
    StartProgram();
    EXPECT_EQ(CubeRed(View().BoardCell(0)), 77) << "the next start uses the chosen skin";
}

TEST_F(SkinTest, ASettingsStoreThatCannotBeWrittenMidGameIsReportedAndTheGameGoesOn) {
    if (!folder->SettingsAreATestFile()) {
        GTEST_SKIP() << "the settings are the registry, which this test cannot lock";
    }
    StartProgram();
    NewGame({SquareDraw, 0, LineDraw, 1});
    State().Scores.AddPoints(1234);
    const QString stored = ProgramFolder::StoredSkin();
    // Asked before the path is changed below, because a QSettings made afterwards would name a
    // file in the blocked place.
    const QString settingsFile =
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000")).fileName();
    TempFolder blocked;
    const auto notAFolder = blocked.Path() / "file";
    // An ordinary file stands where the settings folder is expected, so no settings file can be
    // created beneath it.
    QFile(PathText(notAFolder)).open(QIODevice::WriteOnly);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathText(notAFolder));

    Choose(QStringLiteral("Vybrat skin"));
    Select(QStringLiteral("[Other]"));
    Dialog().OK().click();

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("Nelze uložit nastavení"))
        << dialogs.errors.front().toStdString();
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Timer().Enabled()) << "the game goes on";
    EXPECT_EQ(State().Scores.Score, 1234);
    EXPECT_EQ(CubeRed(View().BoardCell(0)), 77) << "the chosen skin is shown all the same";
    // Opened by its full name as an INI file, which goes past the redirected path to the settings
    // that were in use before.
    EXPECT_EQ(
        QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Skin")).toString(),
        stored)
        << "the stored setting is as it was";
}

TEST_F(SkinTest, ClosingTheDialogResumesOnlyAGameThatRan) {
    StartProgram();
    struct Case {
        const char* what;
        bool paused;
        std::function<void(TForm3&)> close;
    };
    const Case cases[] = {
        {"Zrušit", false, [](TForm3& dialog) { dialog.Zrusit().click(); }},
        {"close box", false, [](TForm3& dialog) { dialog.close(); }},
        {"OK while paused", true, [](TForm3& dialog) { dialog.OK().click(); }},
    };
    NewGame({SquareDraw, 0, LineDraw, 0});
    // The cases share one game and their order matters: the pause is never lifted, so the paused
    // case has to come last. Its caption is checked after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.paused) {
            PressKey(Qt::Key_F3);
        }
        Choose(QStringLiteral("Vybrat skin"));
        EXPECT_FALSE(Timer().Enabled());
        c.close(Dialog());
        EXPECT_FALSE(Dialog().isVisible());
        // The timer is off while the dialog is open in every case, so only its state after closing
        // tells a resumed game from a paused one.
        EXPECT_EQ(Timer().Enabled(), !c.paused);
        EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(folder->DefaultSkin()));
    }
    EXPECT_EQ(View().Pauza().Caption(), "F3-Pokračovat");
}

// The dialog holds the game that ran when it opened. A game started or opened
// while it is open, and ended before it closes, stays ended when it closes: it
// never falls on, ends again or asks a second name.
TEST_F(SkinTest, ClosingTheDialogNeverRestartsAGameThatEndedMeanwhile) {
    StartProgram();
    const QString saved = QString::fromStdString((folder->Path() / "hra.pds").string());
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The answer has to be queued before the menu entry is chosen, as the save asks for its file
    // name at once.
    dialogs.fileAnswers.push_back(saved);
    Choose(QStringLiteral("Uložit hru"));
    struct Case {
        const char* what;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"a new game started meanwhile ends",
         [this] {
             NewGame({SquareDraw, 0, SquareDraw, 0});
         }},
        {"a game opened meanwhile ends",
         [&] {
             dialogs.fileAnswers.push_back(saved);
             Choose(QStringLiteral("Otevřít hru"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A running game is needed when the dialog opens, so that there is something it could
        // wrongly resume.
        NewGame({SquareDraw, 0, SquareDraw, 0});
        Choose(QStringLiteral("Vybrat skin"));
        c.replace();
        EndGameAtTheNextTick();
        // Asserted because the rest means something only if the replacing game has really ended
        // while the dialog is still open.
        ASSERT_EQ(View().Panel1().Caption(), "Konec hry");
        // Counted before the dialog closes. A game set going again would play a sound or put cubes
        // on the board within the ticks below.
        const auto sounds = Played().size();
        Dialog().Zrusit().click();
        EXPECT_FALSE(Timer().Enabled());
        for (int i = 0; i < 3; ++i) {
            Tick();
        }
        EXPECT_EQ(Played().size(), sounds) << "the ended game stays still";
        EXPECT_TRUE(Occupied(State().Board).empty());
    }
}

TEST_F(SkinTest, EscAppliesTheSelectedSkinLikeOK) {
    StartProgram();
    Choose(QStringLiteral("Vybrat skin"));
    Select(QStringLiteral("[Other]"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog and handled before the call returns, so the test needs no
    // keyboard focus. Esc applies the selection here; only Zrušit and the close box leave the skin
    // as it was.
    QApplication::sendEvent(&Dialog(), &escape);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(other));
}

// The windows show the pictures the skin decoded, one cube for every cell;
// once another skin is applied, nothing in the program keeps a picture of the
// skin before, so looking at skin after skin does not add up.
TEST_F(SkinTest, TheWindowsShareTheSkinsPicturesAndKeepNoneOfASkinNoLongerInUse) {
    StartProgram();
    // This refers to the form's current skin, so it is not read again once another skin is
    // applied.
    const Skin& first = Form().CurrentSkin();
    // Equal cache keys mean that both images share the same pixel data, not merely that they look
    // alike.
    EXPECT_EQ(View().Pozadi().Picture().cacheKey(), first.Background().cacheKey());
    EXPECT_EQ(View().Digit(0).Picture().cacheKey(), first.Digit(0).cacheKey());
    EXPECT_EQ(program->Form4().PreviewCell(0).Picture().cacheKey(), first.Cube().cacheKey());
    for (int index = 0; index < 200; ++index) {
        ASSERT_EQ(View().BoardCell(index).Picture().cacheKey(), first.Cube().cacheKey()) << index;
    }
    // QImage copies share their data by counting references, so these copies keep the old pictures
    // alive without duplicating them.
    const std::vector<QImage> before{first.Background(), first.OptionsButton(),
                                     first.PreviewBackground(), first.Cube(), first.Digit(0)};

    Choose(QStringLiteral("Vybrat skin"));
    Select(QStringLiteral("[Other]"));
    Dialog().OK().click();
    ASSERT_EQ(Form().CurrentSkin().Folder(), AsFolder(other));
    for (std::size_t i = 0; i < before.size(); ++i) {
        // An image is detached when nobody else shares its data. If a window or the program still
        // held the old picture, the count would be above one and this would fail.
        EXPECT_TRUE(before[i].isDetached()) << "picture " << i << " of the skin before is kept";
    }
}

TEST_F(SkinTest, AFolderThatIsNoCompleteSkinKeepsTheCurrentOne) {
    const auto broken = folder->Path() / "skins" / "Broken";
    WriteTestSkin(broken, 33);
    // Two pictures are missing, yet a single error is expected, and it has to name Prev.bmp.
    std::filesystem::remove(broken / "Prev.bmp");
    std::filesystem::remove(broken / "4.bmp");
    StartProgram();
    NewGame({SquareDraw, 0, LineDraw, 0});
    struct Case {
        QString entry;
        const char* named;
    };
    // The entries [..] and [.] lead to folders without a Form.bmp. The empty entry has no file to
    // name; contains("") is true for any text, so that case checks only that one error came.
    for (const Case& c : {Case{"[Broken]", "Prev.bmp"}, Case{"[..]", "Form.bmp"},
                          Case{"[.]", "Form.bmp"}, Case{"", ""}}) {
        SCOPED_TRACE(c.entry.toStdString());
        Choose(QStringLiteral("Vybrat skin"));
        // Emptied for each case, so that the count of one below covers this entry alone.
        dialogs.errors.clear();
        EXPECT_FALSE(Dialog().ApplyEntry(c.entry));
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.front().contains(c.named))
            << dialogs.errors.front().toStdString();
        EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(folder->DefaultSkin()));
        EXPECT_EQ(CubeRed(View().BoardCell(0)), 200);
        EXPECT_EQ(ProgramFolder::StoredSkin(), SkinSetting(folder->DefaultSkin()));
        // A refused entry leaves the dialog to be closed by hand, and the game that ran before
        // then goes on.
        Dialog().Zrusit().click();
        EXPECT_TRUE(Timer().Enabled());
    }
}

TEST_F(SkinTest, BracketsInTheProgramFolderAndUpperCaseFileNamesStillWork) {
    // List entries are written in brackets too, so a program folder with brackets of its own shows
    // whether only those around the entry are taken off.
    const auto bracketed = folder->Path() / "[hry]";
    std::filesystem::create_directories(bracketed);
    const auto oldProgram = folder->Path();
    for (const auto& entry : std::filesystem::directory_iterator(oldProgram)) {
        // The new folder lies inside the one being emptied and cannot be moved into itself.
        if (entry.path() != bracketed) {
            std::filesystem::rename(entry.path(), bracketed / entry.path().filename());
        }
    }
    const auto shouting = bracketed / "skins" / "Shouting";
    WriteTestSkin(shouting, 55);
    for (const auto& entry : std::filesystem::directory_iterator(shouting)) {
        // Turns 7.bmp into 7.BMP and Form.bmp into FORM.BMP, so the skin opens only if its files
        // are found whatever their case.
        std::string upper = PathUtf8(entry.path().filename());
        std::ranges::transform(upper, upper.begin(),
                               [](unsigned char c) { return std::toupper(c); });
        std::filesystem::rename(entry.path(), shouting / upper);
    }
    // Built by hand, because the program folder must be the bracketed one, while the user's data
    // stays where the fixture put it.
    program = std::make_unique<Program>(
        ShellServices{bracketed, folder->UserDataPath(), random, player, dialogs, clock, end});
    Choose(QStringLiteral("Vybrat skin"));
    Select(QStringLiteral("[Shouting]"));
    Dialog().OK().click();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(shouting));
    EXPECT_EQ(CubeRed(View().BoardCell(0)), 55);
}

} // namespace
} // namespace padanka::test
