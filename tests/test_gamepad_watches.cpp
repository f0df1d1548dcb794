/*
 * Checks how pads are noticed through the file system: a watch on a folder of device nodes, a
 * watch on a single node, and a test of whether a folder may hold a pad at all. Temporary files
 * and FIFOs stand for the devices. The watches report while Qt's event loop runs, so the tests
 * wait for an expected count with WaitFor() and run the loop for a fixed time to show that nothing
 * more comes. A counter is declared before the watch that raises it, so it outlives the watch.
 */
#include "platform/input/device_node_watch.h"
#include "platform/input/gamepad_presence.h"
#include "platform/input/input_folder_watch.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace padanka::test {
namespace {

// Runs the event loop for a while, for what must not happen.
void RunEventsFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        // The call returns early when no events are pending, so the loop around it is what fills
        // the time.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void Touch(const std::filesystem::path& file) {
    std::ofstream(file) << "";
}

TEST(InputFolderWatch, TellsWhenANodeComesChangesPermissionsOrGoesButNotWhenOneIsUsed) {
    const TempFolder input;
    // Present before the watch starts, so it must not be reported.
    Touch(input.Path() / "event0");
    int changes = 0;
    const InputFolderWatch watch(input.Path(), [&] { ++changes; });
    RunEventsFor(50);
    EXPECT_EQ(changes, 0);

    Touch(input.Path() / "event1");
    EXPECT_TRUE(WaitFor([&] { return changes == 1; })) << "a node came";
    chmod((input.Path() / "event1").c_str(), 0644);
    EXPECT_TRUE(WaitFor([&] { return changes == 2; })) << "its permissions changed";
    std::ofstream(input.Path() / "event0", std::ios::app) << "input";
    std::ifstream(input.Path() / "event0").get();
    RunEventsFor(100);
    EXPECT_EQ(changes, 2) << "reading or writing a device is no change";
    std::filesystem::remove(input.Path() / "event1");
    EXPECT_TRUE(WaitFor([&] { return changes == 3; })) << "a node went";
}

TEST(InputFolderWatch, AFolderThatAppearsLaterIsWatchedFromThen) {
    const TempFolder dev;
    const std::filesystem::path input = dev.Path() / "input";
    int changes = 0;
    const InputFolderWatch watch(input, [&] { ++changes; });
    Touch(dev.Path() / "tty1");
    RunEventsFor(50);
    EXPECT_EQ(changes, 0) << "other devices are no input devices";

    std::filesystem::create_directory(input);
    EXPECT_TRUE(WaitFor([&] { return changes == 1; })) << "the folder came";
    Touch(input / "event0");
    EXPECT_TRUE(WaitFor([&] { return changes == 2; })) << "a node came into it";

    std::filesystem::remove_all(input);
    // Removing the folder deletes event0 and then the folder itself, which may be told more than
    // once; the count reached is therefore kept and only a further rise is expected.
    EXPECT_TRUE(WaitFor([&] { return changes >= 3; }));
    const int afterRemoval = changes;
    std::filesystem::create_directory(input);
    EXPECT_TRUE(WaitFor([&] { return changes > afterRemoval; })) << "the folder came back";
}

// A FIFO stands for a pad's device node: it can be read when written to, and a
// writer that closes it ends it as an unplugged pad ends its node.
TEST(DeviceNodeWatch, TellsEachTimeTheNodeHasNewsAndLetsGoOfANodeThatEnded) {
    const TempFolder folder;
    const std::filesystem::path node = folder.Path() / "event5";
    ASSERT_EQ(mkfifo(node.c_str(), 0600), 0);
    int news = 0;
    const DeviceNodeWatch watch(node, [&] { ++news; });
    ASSERT_TRUE(watch.Watching());
    // Opening a FIFO for writing without blocking fails when nobody has it open for reading, so
    // this succeeds only because the watch holds the node open.
    const int pad = open(node.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(pad, 0);

    ASSERT_EQ(write(pad, "press", 5), 5);
    EXPECT_TRUE(WaitFor([&] { return news == 1; }));
    RunEventsFor(100);
    EXPECT_EQ(news, 1) << "what was told is read away: nothing wakes the game again";
    ASSERT_EQ(write(pad, "release", 7), 7);
    EXPECT_TRUE(WaitFor([&] { return news == 2; }));

    close(pad);
    EXPECT_TRUE(WaitFor([&] { return news == 3; })) << "the end is told too";
    EXPECT_FALSE(watch.Watching());
    // A FIFO whose writer is gone stays readable at its end, so a watch that had not let go would
    // keep reporting.
    RunEventsFor(100);
    EXPECT_EQ(news, 3);
}

TEST(DeviceNodeWatch, ANodeThatCannotBeOpenedIsNotWatched) {
    const TempFolder folder;
    const DeviceNodeWatch watch(folder.Path() / "event9", [] {});
    EXPECT_FALSE(watch.Watching());
}

TEST(GamepadPresence, NoPadInAMissingFolderOrAmongNodesThatAreNoDevices) {
    const TempFolder input;
    EXPECT_FALSE(GamepadMayBeConnected(input.Path() / "missing"));
    Touch(input.Path() / "event0");
    // A plain file, a FIFO and a folder carry the names of event nodes, but none is a character
    // device.
    ASSERT_EQ(mkfifo((input.Path() / "event1").c_str(), 0600), 0);
    std::filesystem::create_directory(input.Path() / "event2");
    EXPECT_FALSE(GamepadMayBeConnected(input.Path()));
}

} // namespace
} // namespace padanka::test
