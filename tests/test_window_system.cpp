/*
 * Checks which platform ChooseWindowSystem leaves in QT_QPA_PLATFORM for different mixes of an X
 * display, a Wayland display and a choice made beforehand. Each case sets the three variables
 * through guards, runs the choice and reads the result back from the environment before the guards
 * restore it.
 */
#include "platform/widgets/widgets_unix.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// Sets or clears an environment variable for the test, and puts it back after.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        Set(value);
    }
    // For a variable that was not set, constData() would give an empty text and not nullptr, so
    // had_ decides between clearing and restoring.
    ~EnvironmentVariable() { Set(had_ ? old_.constData() : nullptr); }

private:
    void Set(const char* value) {
        if (value == nullptr) {
            qunsetenv(name_);
        } else {
            qputenv(name_, value);
        }
    }
    // Only the pointer is kept, so the name must outlive the guard, as a literal does.
    const char* name_;
    QByteArray old_;
    bool had_;
};

TEST(WindowSystem, XIsChosenWhenThereAndThePlayersChoiceStays) {
    const struct {
        const char* chosen;
        const char* display;
        const char* waylandDisplay;
        const char* expected;
    } cases[] = {
        {nullptr, ":0", "wayland-0", "xcb"},
        {nullptr, ":0", nullptr, "xcb"},
        {nullptr, nullptr, "wayland-0", "wayland"},
        {nullptr, nullptr, nullptr, nullptr},
        {"wayland", ":0", "wayland-0", "wayland"},
        {"offscreen", nullptr, "wayland-0", "offscreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "-") + " " +
                     (c.waylandDisplay ? c.waylandDisplay : "-"));
        // This guard also undoes what ChooseWindowSystem writes, which the next case would
        // otherwise inherit.
        const EnvironmentVariable platform("QT_QPA_PLATFORM", c.chosen);
        const EnvironmentVariable display("DISPLAY", c.display);
        const EnvironmentVariable wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        ChooseWindowSystem();
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.expected != nullptr);
        if (c.expected != nullptr) {
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.expected);
        }
    }
}

} // namespace
} // namespace padanka::test
