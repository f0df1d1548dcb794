#include "shell/qt_options.h"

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

} // namespace
} // namespace padanka::test
