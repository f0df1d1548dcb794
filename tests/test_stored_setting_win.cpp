// Where older installations left the game's setting in the registry.
#include "platform/files/stored_setting.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace padanka::test {
namespace {

// A key of its own, so the game's setting and the other suites stay untouched.
const QString Organisation = QStringLiteral("Padanka Test");
const QString Application = QStringLiteral("Stored Setting");
const QString Name = QStringLiteral("Skin");

// A registry key and the view it is opened through. The description is also the value stored there
// and the answer expected from it, so it must differ from place to place.
struct Place {
    const char* what;
    QString key;
    QSettings::Format view;
};

const Place Player{"the player's key", "HKEY_CURRENT_USER\\Software\\Padanka Test\\Stored Setting",
                   QSettings::NativeFormat};
// Registry32Format reaches the 32-bit view from a 64-bit program too. Writing under
// HKEY_LOCAL_MACHINE normally takes an elevated process.
const Place Machine{"the machine's 32-bit key",
                    "HKEY_LOCAL_MACHINE\\Software\\Padanka Test\\Stored Setting",
                    QSettings::Registry32Format};
const Place VirtualStore{"the player's VirtualStore",
                         "HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\Machine\\Software\\"
                         "Padanka Test\\Stored Setting",
                         QSettings::Registry64Format};
// WOW6432Node is spelled out as part of the path here, and the key is opened through the 64-bit
// view.
const Place VirtualStore32{"the player's VirtualStore of 32-bit programs",
                           "HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\Machine\\Software\\"
                           "WOW6432Node\\Padanka Test\\Stored Setting",
                           QSettings::Registry64Format};

// Each place holds its own description, so the answer tells where it came from.
void Store(const Place& place) {
    QSettings settings(place.key, place.view);
    settings.setValue(Name, QString::fromUtf8(place.what));
    // Writes the value out before StoredSetting looks for it through settings of its own.
    settings.sync();
}

// All four places are emptied, since a value left in a nearer one would win over the place a case
// is about.
void ClearAll() {
    for (const Place* place : {&Player, &Machine, &VirtualStore, &VirtualStore32}) {
        QSettings settings(place->key, place->view);
        settings.clear();
        settings.sync();
    }
}

TEST(StoredSetting, TheNearestPlaceThatHoldsTheValueWins) {
    // Together the cases fix the order: the player's key, the machine's, VirtualStore, then
    // VirtualStore32. The first case expects no answer when no place holds the value.
    const struct {
        std::vector<const Place*> holding;
        const Place* answering;
    } cases[] = {
        {{}, nullptr},
        {{&VirtualStore}, &VirtualStore},
        {{&VirtualStore32}, &VirtualStore32},
        {{&VirtualStore, &VirtualStore32}, &VirtualStore},
        {{&Machine, &VirtualStore}, &Machine},
        {{&Player, &Machine, &VirtualStore, &VirtualStore32}, &Player},
    };
    for (const auto& example : cases) {
        ClearAll();
        std::string holding;
        for (const Place* place : example.holding) {
            Store(*place);
            holding += std::string(place->what) + "; ";
        }
        SCOPED_TRACE("held in: " + holding);
        const std::optional<QString> answer = StoredSetting(Organisation, Application, Name);
        // A missing answer and a case with no answering place both read "(none)", so one
        // comparison covers them.
        EXPECT_EQ(answer ? answer->toStdString() : "(none)",
                  example.answering ? example.answering->what : "(none)");
    }
    // The last case fills all four places, so they are emptied once more.
    ClearAll();
}

} // namespace
} // namespace padanka::test
