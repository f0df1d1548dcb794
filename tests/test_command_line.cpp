#include "platform/system/path_text.h"
#include "shell/command_line.h"
#include "shell/qt_options.h"

#include <QDir>

#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// Qt takes its own options from the command line when the game starts; the
// game refuses anything else, so Qt's options and their values must be told
// apart from the game's options, unknown options and stray arguments.
TEST(QtOptions, AreTakenOutWithTheirValuesAndEverythingElseStays) {
    const struct {
        const char* what;
        QStringList arguments;
        QStringList left;
    } cases[] = {
        {"no options", {"padanka2000"}, {"padanka2000"}},
        {"platform beside the skin check",
         {"padanka2000", "-platform", "offscreen", "--check-skin", "Klasik"},
         {"padanka2000", "--check-skin", "Klasik"}},
        {"two dashes as Qt allows",
         {"padanka2000", "--platform", "xcb", "--reverse"},
         {"padanka2000"}},
        {"values after a space",
         {"padanka2000", "-style", "fusion", "-display", ":1", "-qwindowtitle", "--help", "-name",
          "hra", "-stylesheet", "a.qss", "-qwindowgeometry", "335x473+0+0"},
         {"padanka2000"}},
        {"values after =",
         {"padanka2000", "-style=fusion", "-qmljsdebugger=port:1234"},
         {"padanka2000"}},
        {"switches",
         {"padanka2000", "-reverse", "-widgetcount", "-nograb", "-sync"},
         {"padanka2000"}},
        {"a value-taking option last",
         {"padanka2000", "--version", "-platform"},
         {"padanka2000", "--version"}},
        {"the game's own options",
         {"padanka2000", "-h", "-v", "-?", "--help", "--version"},
         {"padanka2000", "-h", "-v", "-?", "--help", "--version"}},
        {"unknown options and arguments",
         {"padanka2000", "--bogus", "-platformx", "-platform=xcb", "-p", "hra.pds"},
         {"padanka2000", "--bogus", "-platformx", "-platform=xcb", "-p", "hra.pds"}},
        {"the program's own name is never an option",
         {"-platform", "offscreen"},
         {"-platform", "offscreen"}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(WithoutQtOptions(entry.arguments), entry.left) << entry.what;
    }
}

// A file manager, "Open with" and a file dropped on the executable pass one
// saved game; anything more is refused as a mistyped command line is.
TEST(CommandLine, OneSavedGameAloneStartsTheGameWithItAndMoreIsRefused) {
    const QString here = QDir::currentPath();
    const struct {
        const char* what;
        QStringList arguments;
        std::optional<int> exitCode;
        QString savedGame; // relative to the current folder
        const char* text;  // what the answer starts with
    } cases[] = {
        {"nothing", {"padanka2000"}, std::nullopt, "", ""},
        {"a saved game", {"padanka2000", "hra.pds"}, std::nullopt, "hra.pds", ""},
        {"a saved game by its full name",
         {"padanka2000", here + "/Hry – kopie/Úroveň ěščřž.pds"},
         std::nullopt,
         "Hry – kopie/Úroveň ěščřž.pds",
         ""},
        {"beside Qt's options",
         {"padanka2000", "-platform", "offscreen", "Hra.PDS"},
         std::nullopt,
         "Hra.PDS",
         ""},
        {"two saved games", {"padanka2000", "a.pds", "b.pds"}, 2, "", "Nečekaný argument: b.pds\n"},
        {"a saved game and the version",
         {"padanka2000", "--version", "a.pds"},
         2,
         "",
         "Nečekaný argument: a.pds\n"},
        {"an unknown option beside a saved game",
         {"padanka2000", "--bogus", "a.pds"},
         2,
         "",
         "Neznámá volba: --bogus\n"},
        {"the version", {"padanka2000", "--version"}, 0, "", "Padanka 2000 "},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const CommandLineAnswer answer = AnswerCommandLine(entry.arguments);
        EXPECT_EQ(answer.ExitCode, entry.exitCode);
        EXPECT_EQ(answer.Refused, entry.exitCode == 2);
        EXPECT_EQ(answer.SavedGame, entry.savedGame.isEmpty()
                                        ? std::filesystem::path()
                                        : TextPath(here + "/" + entry.savedGame));
        EXPECT_TRUE(QString::fromStdString(answer.Text).startsWith(entry.text)) << answer.Text;
    }
}

} // namespace
} // namespace padanka::test
