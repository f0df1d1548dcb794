/*
 * Starts the program against a prepared program folder and checks what the window, the stored skin
 * setting, the sound player and the error dialogs hold afterwards. A test first shapes the folder,
 * the setting or the fixture's player, because the start reads them, and only then calls
 * StartProgram. Loops that start successfully several times destroy the program at the end of each
 * round. The red value of the first cube's corner pixel tells which skin is shown: 200 is the
 * default skin, and the tests write their own skins with other values.
 */
#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"
#include "shell/skin_preload.h"
#include "shell/skin_setting.h"
#include "support/board_fixture.h"
#include "support/game_fixture.h"

#include <QDir>
#include <atomic>
#include <fstream>
#include <future>

namespace padanka::test {
namespace {

class StartupTest : public GameFixture {
protected:
    // Worked out from folder at each call, so the expected text follows when a test replaces
    // folder with a new one.
    QString DefaultSkinSetting() const { return SkinSetting(folder->DefaultSkin()); }
};

TEST_F(StartupTest, FirstStartStoresTheDefaultSkinAndWaitsWithAnEmptyBoard) {
    StartProgram();
    EXPECT_EQ(ProgramFolder::StoredSkin(), DefaultSkinSetting());
    // The separator is part of the setting: a stored folder without it is replaced by the default,
    // as a later test shows.
    EXPECT_TRUE(ProgramFolder::StoredSkin().endsWith(QDir::separator()))
        << "a folder ends in the system's separator";
    EXPECT_TRUE(Occupied(State().Board).empty());
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Timer().Interval(), 550u);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(DigitShown(View().Digit(index).Picture()), 0);
    }
    EXPECT_TRUE(View().Zvuk1().Enabled());
    EXPECT_TRUE(View().Zvuk1().Checked());
    EXPECT_FALSE(View().Ulozit().Enabled());
    EXPECT_FALSE(View().Prew().Checked());
    // The whole list of calls is compared, so the start may check the sound file once and must
    // play nothing.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"check down.wav"}));
}

TEST_F(StartupTest, SoundIsOfferedOnlyOnceTheDeviceHasAnsweredThatItWorks) {
    const struct {
        const char* what;
        std::string failure;
    } answers[] = {{"a device", ""}, {"no device", "Connection refused"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.what);
        // Set before the start, because the check is begun there. The player then keeps the
        // callback, and the test gives the answer itself through heldDeviceCheck.
        player.holdDeviceCheck = true;
        StartProgram();
        EXPECT_FALSE(View().Zvuk1().Enabled()) << "greyed until the device answers";
        EXPECT_FALSE(View().Zvuk1().Checked());
        NewGame({SquareDraw, 0, LineDraw, 0});
        EXPECT_TRUE(Played().empty()) << "no sound before the answer";

        player.heldDeviceCheck(answer.failure);
        EXPECT_EQ(View().Zvuk1().Enabled(), answer.failure.empty());
        EXPECT_EQ(View().Zvuk1().Checked(), answer.failure.empty());
        EXPECT_TRUE(dialogs.errors.isEmpty()) << "a missing device is not reported";
        dialogs.warningAnswers = {true};
        NewGame({SquareDraw, 0, LineDraw, 0});
        // Nothing had been played up to the answer, so the count covers only what followed it: one
        // sound with a device, none without.
        EXPECT_EQ(Played().size(), answer.failure.empty() ? 1u : 0u);
        program.reset();
        // The player outlives the program, so its calls are cleared by hand; the next round again
        // expects nothing played before the answer.
        player.calls.clear();
    }
    // An answer that comes after the window has gone touches nothing of it.
    StartProgram();
    // holdDeviceCheck is still set from the loop, so this start's check is held too and can be
    // answered after the program is destroyed.
    program.reset();
    player.heldDeviceCheck("");
}

TEST_F(StartupTest, AStoredSkinThatNoLongerWorksIsReplacedByTheDefault) {
    const auto other = folder->Path() / "skins" / "Other";
    WriteTestSkin(other, 77);
    const QString otherSetting = SkinSetting(other);
    struct Case {
        const char* what;
        QString stored;
        bool kept;
    };
    // Only the exact setting of a working skin is kept. chopped(1) names the same existing folder
    // without its last separator, which shows that the form of the text counts as well as the
    // folder.
    const Case cases[] = {
        {"a working skin", otherSetting, true},
        {"a deleted folder", SkinSetting(folder->Path() / "gone"), false},
        {"no trailing separator", otherSetting.chopped(1), false},
        {"an empty value", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored anew for each case, since the start before may have put the default in its place.
        ProgramFolder::StoreSkin(c.stored);
        StartProgram();
        EXPECT_EQ(ProgramFolder::StoredSkin(), c.kept ? otherSetting : DefaultSkinSetting());
        // The setting and the picture are checked separately: a replaced setting must also mean
        // that the default's cube, red 200, is on the board.
        EXPECT_EQ(QColor(View().BoardCell(0).Picture().pixel(0, 0)).red(), c.kept ? 77 : 200);
        program.reset();
    }
}

// The skin is read ahead from the setting the window then reads, and shown
// only when the setting still names it: a setting changed meanwhile, or a
// stored skin that fails, is met as if nothing had been read ahead.
TEST_F(StartupTest, TheSkinReadAheadIsShownOnlyWhileTheSettingNamesIt) {
    const auto other = folder->Path() / "skins" / "Other";
    WriteTestSkin(other, 77);
    const auto broken = folder->Path() / "skins" / "Broken";
    WriteTestSkin(broken, 55);
    // One missing picture is enough to make opening this skin fail, and the report is expected to
    // name this file.
    std::filesystem::remove(broken / "7.bmp");
    struct Case {
        const char* what;
        QString storedAhead;
        QString storedAtStart;
        int cubeRed;
        int openings;
        bool reported;
    };
    // openings counts ahead and start together. A skin that is still named is opened once. With
    // the default stored meanwhile, Other is opened ahead and the default at the start, which
    // makes 2. Broken fails ahead, is tried again at the start to be reported, and then the
    // default is opened, which makes 3.
    const Case cases[] = {
        {"the stored skin", SkinSetting(other), SkinSetting(other), 77, 1, false},
        {"nothing stored", QString(), QString(), 200, 1, false},
        {"the default stored meanwhile", SkinSetting(other), DefaultSkinSetting(), 200, 2, false},
        {"a stored skin that fails", SkinSetting(broken), SkinSetting(broken), 200, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.errors.clear();
        ProgramFolder::StoreSkin(c.storedAhead);
        // Atomic because the opener also runs on the preload's thread. It and settingRead stand
        // before preload, so they are destroyed after it and the callbacks' references stay good.
        std::atomic<int> openings = 0;
        std::promise<void> settingRead;
        SkinPreload preload(
            [this, &settingRead] {
                const auto skin = StartSkinFolder(folder->Path(), "../share/games/padanka2000");
                settingRead.set_value();
                return skin;
            },
            [&openings](const std::filesystem::path& skin) {
                ++openings;
                return Skin::Open(skin);
            });
        // The setting may change only after the thread has read storedAhead; without this wait the
        // thread could see storedAtStart, and the case would test nothing.
        settingRead.get_future().wait();
        ProgramFolder::StoreSkin(c.storedAtStart);
        // Sends the start's skin opening through the preload, so it must be in place before
        // StartProgram.
        openStartSkin = [&preload](const std::filesystem::path& skin) {
            return preload.Open(skin);
        };

        StartProgram();

        EXPECT_EQ(QColor(View().BoardCell(0).Picture().pixel(0, 0)).red(), c.cubeRed);
        EXPECT_EQ(openings, c.openings);
        if (c.reported) {
            ASSERT_EQ(dialogs.errors.size(), 1);
            EXPECT_TRUE(dialogs.errors.front().contains("7.bmp"))
                << dialogs.errors.front().toStdString();
        } else {
            EXPECT_TRUE(dialogs.errors.isEmpty());
        }
        program.reset();
    }
}

TEST_F(StartupTest, WithoutDownWavSoundIsGreyedOutForTheRun) {
    std::filesystem::remove(folder->Path() / "down.wav");
    StartProgram();
    EXPECT_FALSE(View().Zvuk1().Enabled());
    EXPECT_FALSE(View().Zvuk1().Checked());
    // A game must still start without the sound file, silently and with no error shown.
    NewGame({6, 0, 0, 0});
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(StartupTest, ASoundCheckThatRunsOutOfMemoryAlsoGreysSoundSilently) {
    // Running out of memory during the check must end just as a missing down.wav does: greyed,
    // unchecked and not reported.
    player.exhausting = {"down.wav"};
    StartProgram();
    EXPECT_FALSE(View().Zvuk1().Enabled());
    EXPECT_FALSE(View().Zvuk1().Checked());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(StartupTest, FilesComeFromTheProgramFolderWhateverTheCurrentFolder) {
    const QString before = QDir::currentPath();
    TempFolder elsewhere;
    QDir::setCurrent(PathText(elsewhere.Path()));
    StartProgram();
    // Put back before elsewhere goes out of scope, and so that later tests in this process run
    // from the folder they expect.
    QDir::setCurrent(before);
    EXPECT_EQ(State().ProgramDir, AsFolder(folder->Path()));
    EXPECT_EQ(ProgramFolder::StoredSkin(), DefaultSkinSetting());
}

TEST_F(StartupTest, SkinFilesAreFoundWhateverTheCaseOfTheirNames) {
    const auto skin = folder->DefaultSkin();
    std::filesystem::rename(skin / "Cube.bmp", skin / "CUBE.BMP");
    std::filesystem::rename(skin / "Form.bmp", skin / "form.bmp");
    // Renamed last, because skin still spells the folder "skins" and the two renames above go
    // through that path.
    std::filesystem::rename(folder->Path() / "skins", folder->Path() / "Skins");
    StartProgram();
    EXPECT_FALSE(View().BoardCell(0).Picture().isNull());
    EXPECT_FALSE(View().Pozadi().Picture().isNull());
}

TEST_F(StartupTest, AnIncompleteStoredSkinIsReportedAndTheDefaultTakesItsPlace) {
    struct Case {
        const char* file;
        bool broken; // present but not a picture, rather than missing
    };
    const Case cases[] = {{"Cube.bmp", false}, {"Options.bmp", false}, {"Prev.bmp", false},
                          {"7.bmp", false},    {"Cube.bmp", true},     {"Form.bmp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.broken ? " broken" : " missing"));
        // A fresh folder for each case, so that only one file is damaged at a time.
        folder = std::make_unique<ProgramFolder>();
        dialogs.errors.clear();
        const auto other = folder->Path() / "skins" / "Other";
        WriteTestSkin(other, 77);
        // Removed in both kinds of case; a broken file is then written again as plain text, so it
        // exists but does not read as a picture.
        std::filesystem::remove(other / c.file);
        if (c.broken) {
            std::ofstream(other / c.file) << "not a picture";
        }
        ProgramFolder::StoreSkin(SkinSetting(other));

        StartProgram();

        // Fatal on purpose: front() below needs an element.
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.front().contains(c.file))
            << dialogs.errors.front().toStdString();
        EXPECT_EQ(ProgramFolder::StoredSkin(), DefaultSkinSetting());
        EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(folder->DefaultSkin()));
        EXPECT_EQ(QColor(View().BoardCell(0).Picture().pixel(0, 0)).red(), 200);
        // The default that stepped in must be fully usable, so a game is started and its timer
        // must run.
        NewGame({SquareDraw, 0, LineDraw, 0});
        EXPECT_TRUE(Timer().Enabled());
        program.reset();
    }
}

TEST_F(StartupTest, AMissingSkinPictureStopsTheStartNamingTheFile) {
    // Here the default skin itself is incomplete, so there is nothing to fall back on and the
    // error leaves StartProgram as an exception instead of a dialog.
    for (const char* file : {"Form.bmp", "Options.bmp", "Prev.bmp", "Cube.bmp", "0.bmp", "7.bmp"}) {
        SCOPED_TRACE(file);
        folder = std::make_unique<ProgramFolder>();
        std::filesystem::remove(folder->DefaultSkin() / file);
        try {
            StartProgram();
            FAIL() << "the start went on";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File().filename(), file);
        }
    }
}

TEST_F(StartupTest, ASettingsStoreThatCannotBeWrittenIsReportedAndTheDefaultSkinUsed) {
    if (!folder->SettingsAreATestFile()) {
        GTEST_SKIP() << "the settings are the registry, which this test cannot lock";
    }
    TempFolder blocked;
    const auto notAFolder = blocked.Path() / "file";
    // Opening for writing creates an empty plain file. With that file given as the settings
    // folder, no settings file can be made beneath it.
    QFile(PathText(notAFolder)).open(QIODevice::WriteOnly);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathText(notAFolder));
    StartProgram();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("Skin")) << dialogs.errors.front().toStdString();
    // The default skin is used for this run although its setting could not be stored.
    EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(folder->DefaultSkin()));
}

} // namespace
} // namespace padanka::test
