#include "platform/files/documents_folder.h"
#include "platform/files/player_folders.h"
#include "platform/system/path_text.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace padanka::test {
namespace {

namespace fs = std::filesystem;

// Sets environment values for one test and puts the old ones back.
class Environment {
public:
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) {
                qunsetenv(name.c_str());
            } else {
                qputenv(name.c_str(), value);
            }
        }
    }
    void Set(const std::string& name, const QByteArray& value) {
        saved_.try_emplace(name, qgetenv(name.c_str()));
        qputenv(name.c_str(), value);
    }

private:
    std::map<std::string, QByteArray> saved_;
};

// A relative XDG_DATA_HOME or XDG_CONFIG_HOME would put the player's table or
// the settings wherever the game was started from; they are ignored, as the
// desktop's rules say, and absolute ones are kept.
TEST(DesktopFolders, RelativeOnesAreIgnored) {
    TempFolder home;
    const fs::path elsewhere = home.Path() / "jinde";
    Environment environment;
    environment.Set("HOME", QByteArray::fromStdString(home.Path().string()));
    const struct {
        QByteArray value;
        fs::path data;
        fs::path config;
    } cases[] = {
        {"data", home.Path() / ".local" / "share", home.Path() / ".config"},
        {"./data", home.Path() / ".local" / "share", home.Path() / ".config"},
        {QByteArray::fromStdString(elsewhere.string()), elsewhere, elsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        environment.Set("XDG_DATA_HOME", c.value);
        environment.Set("XDG_CONFIG_HOME", c.value);
        IgnoreRelativeDesktopFolders();
        EXPECT_EQ(UserDataFolder().parent_path(), c.data);
        EXPECT_EQ(fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               .toStdString()),
                  c.config)
            << "where the settings are kept";
    }
}

// The desktop's "Documents" changes its name with the language; the player's
// saved games have always gone to the home folder.
TEST(DesktopFolders, ThePlayersDocumentsAreTheHomeFolder) {
    EXPECT_EQ(PlayersDocumentsFolder(), TextPath(QDir::homePath()));
}

} // namespace
} // namespace padanka::test
