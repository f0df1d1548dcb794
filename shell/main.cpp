#include "layout/program_folder.h"
#include "platform/audio/sdl_sound_player.h"
#include "platform/files/executable_folder.h"
#include "platform/files/player_folders.h"
#include "platform/files/program_folder_location.h"
#include "platform/input/gamepad_input.h"
#include "platform/system/after_first_paint.h"
#include "platform/system/end_requests.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"
#include "platform/system/process_end.h"
#include "platform/system/random_source.h"
#include "platform/system/startup_timeline.h"
#include "platform/timer/qt_timer_clock.h"
#include "platform/timer/stall_probe.h"
#include "platform/widgets/czech_texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/user_dialogs.h"
#include "platform/widgets/window_system.h"
#include "shell/command_line.h"
#include "shell/gamepad_keys.h"
#include "shell/program.h"
#include "shell/skin_preload.h"
#include "shell/skin_setting.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>

namespace padanka {
namespace {

// The program ends when its main window closes, whatever other window is open.
class QuitOnMainWindowClosed final : public ProgramEnd {
public:
    void MainWindowClosed() override { QCoreApplication::quit(); }
};

} // namespace
} // namespace padanka

int main(int argc, char** argv) {
    padanka::IgnoreRelativeDesktopFolders();
    const padanka::CommandLineAnswer commandLine = padanka::RunCommandLine(argc, argv);
    if (commandLine.ExitCode) {
        return *commandLine.ExitCode;
    }
    padanka::MarkStartupStep("main entered");
    padanka::PrepareWindowSystem();
    padanka::FontListLoading fontList;
    padanka::SkinPreload skinPreload([] {
        const std::filesystem::path executableDir = padanka::ExecutableFolder();
        return executableDir.empty()
                   ? executableDir
                   : padanka::StartSkinFolder(executableDir, PADANKA_DATA_FROM_EXECUTABLE);
    });
    padanka::ClockSeededRandom random;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Padanka 2000"));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("cz.vorlak.padanka2000"));
    // Qt's own buttons and file dialogs speak Czech like the rest of the game.
    const padanka::CzechTexts czech;
    padanka::RegisterFontSubstitutes();
    padanka::UseWindowFontThroughout();
    fontList.ApplicationMade();

    const padanka::ProgramLocation location = padanka::LocateProgramFolder(
        padanka::TextPath(QCoreApplication::applicationDirPath()), PADANKA_DATA_FROM_EXECUTABLE);
    const std::filesystem::path& programDir = location.Folder;

    padanka::SdlSoundPlayer player;
    padanka::QtUserDialogs dialogs;
    padanka::QtTimerClock clock;
    padanka::QuitOnMainWindowClosed end;
    const padanka::ShellServices services{
        programDir,
        padanka::UserDataFolder(),
        random,
        player,
        dialogs,
        clock,
        end,
        location.Installed,
        [&skinPreload](const std::filesystem::path& folder) { return skinPreload.Open(folder); }};
    try {
        padanka::Program program(services);
        // kill, logout and Ctrl+C end the program as closing its window does.
        const std::unique_ptr<QObject> endRequests =
            padanka::WatchEndRequests([&program] { program.Form1().close(); });
        // Where the window does not carry the executable's icon, it shows
        // without one; the icon is read once it has been painted, as the PNG it
        // is: Qt would otherwise load every picture format's plugin to find out.
        if (!padanka::WindowsCarryTheExecutablesIcon()) {
            padanka::AfterFirstPaint(program.Form1(), [&programDir] {
                QImageReader icon(padanka::PathText(programDir / padanka::files::WindowIcon),
                                  "PNG");
                icon.setAutoDetectImageFormat(false);
                QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
            });
        }
        padanka::MarkFirstPaint(program.Form1());
        program.Form1().show();
        program.Form1().activateWindow();
        padanka::MarkStartupStep("main window shown");
        if (!commandLine.SavedGame.empty()) {
            program.Form1().OpenGivenGame(commandLine.SavedGame);
        }
        padanka::StartStallProbeWhenAsked(application);
        // The pads are looked for once the start is over.
        padanka::QtTimerClock padRepeatClock;
        padanka::GamepadInput pads(padRepeatClock);
        const padanka::GamepadKeys padKeys(program, pads);
        pads.StartLater();
        const int exitCode = QApplication::exec();
        // The windows are closed and every file is written: whatever the sound
        // device is doing, the program is gone soon.
        padanka::EndProcessWithin(padanka::EndGrace, exitCode);
        return exitCode;
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Padanka 2000"),
                              QString::fromStdString(error.what()));
        return 1;
    }
}
