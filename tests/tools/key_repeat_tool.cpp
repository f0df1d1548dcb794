// Prints the keyboard repeat that a pad's held move follows, as the game finds
// it: "DELAY_MS INTERVAL_MS", or "off".
#include "platform/input/desktop_key_repeat.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (const std::optional<padanka::KeyRepeat> repeat = padanka::DesktopKeyRepeat()) {
        std::printf("%u %u\n", repeat->DelayMs, repeat->IntervalMs);
    } else {
        std::printf("off\n");
    }
}
