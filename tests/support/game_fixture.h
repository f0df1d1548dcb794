#pragma once

#include "shell/main_window_view.h"
#include "shell/program.h"
#include "support/digit_skin.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QEvent>
#include <QSettings>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace padanka::test {

// The random numbers that draw each kind of piece (the kind less one); an
// orientation is drawn the same way, 0 for orientation 1.
inline constexpr int LineDraw = 0;
inline constexpr int TDraw = 1;
inline constexpr int SquareDraw = 6;

// A program folder of the test's own (a small skin, the about picture, empty
// sound files) and a settings store in a temporary place.
class ProgramFolder {
public:
    ProgramFolder();
    std::filesystem::path Path() const { return folder_.Path(); }
    // The player's data folder, for a program folder the player cannot write.
    std::filesystem::path UserDataPath() const { return userData_.Path(); }
    std::filesystem::path DefaultSkin() const { return Path() / "skins" / "SpacePadanka 2001"; }
    void WriteTopTable(const std::array<std::int32_t, 10>& scores) const;
    static QString StoredSkin();
    static void StoreSkin(const QString& value);
    // Whether the settings are a file in this fixture's folder, which a test
    // can make unwritable; on Windows they are the registry.
    bool SettingsAreATestFile() const;

private:
    TempFolder folder_;
    TempFolder settings_;
    TempFolder userData_;
};

// A skin folder as the game stores it: with the system's separators, one at the end.
QString SkinSetting(const std::filesystem::path& folder);

// The real windows, with only the random source, the sound device, the dialogs
// and the timer's clock replaced.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void StartProgram();
    // The main window shown and made the active window, as the pads and the
    // keys need it; answers whether it became active in time.
    bool ShowInFront();

    TForm1& Form() { return program->Form1(); }
    MainWindowView View() { return MainWindowView(Form()); }
    GameState& State() { return Form().State(); }
    FallTimer& Timer() { return Form().Casovac(); }

    // Chooses a menu item as a player does: through the options button.
    void Choose(const QString& caption);
    void PressKey(Qt::Key key, bool autoRepeat = false);
    void ReleaseKey(Qt::Key key, bool autoRepeat = false);
    void Tick() { clock.Fire(); }
    // A block just under the entering square makes it land at once, and the
    // square after it finds its entry taken: the game ends in this tick.
    void EndGameAtTheNextTick();
    // Starts a new game whose pieces come from the scripted numbers.
    void NewGame(std::initializer_list<int> randomNumbers);
    std::vector<std::string> Played() const { return player.Played(); }

    std::unique_ptr<ProgramFolder> folder;
    ScriptedRandom random;
    RecordingPlayer player;
    ScriptedDialogs dialogs;
    ManualClock clock;
    CountingEnd end;
    // Whether the program starts as an installed game does.
    bool installed = false;
    // How the start opens its skin.
    SkinOpener openStartSkin = Skin::Open;
    std::unique_ptr<Program> program;
};

void SendMouse(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace padanka::test
