// Starts a program and reports, from the X server's own MapNotify event, how many
// milliseconds after the start its window of the given size was mapped, and how
// much CPU time the program had used by then (which a busy machine changes less
// than the wall time); then, from the server's damage report, how many
// milliseconds after the start the first picture was drawn into that window:
// the window is mapped before the program paints it, so a program that leaves
// its text until the paint is mapped sooner without being seen sooner. Prints
// "PID MILLISECONDS CPU_MILLISECONDS FRAME_MILLISECONDS" and leaves the program
// running.
//
// With --click X Y DELAY_MS it instead clicks the window at (X, Y) DELAY_MS
// after the map, as a player does, and prints "PID MILLISECONDS
// CPU_MILLISECONDS RESPONSE_MILLISECONDS": how many milliseconds passed from the
// click until the X server mapped the menu that the click opens.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

bool HasSize(Display* display, Window window, int width, int height) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width == width &&
           attributes.height == height;
}

// The run time of every thread of the process so far, those that have already
// ended too (a thread that loaded something at the start and ended counts), from
// the kernel's nanosecond clock of the whole process.
double CpuMilliseconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        return -1;
    }
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// A popup menu rather than a tooltip: the menu is the taller window.
bool IsMenu(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.height >= 100;
}

// Waits for the first drawing into the window, which damage on it reports.
void WaitForFirstFrame(Display* display, int damageEvent) {
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify) {
            return;
        }
    }
}

struct Click {
    int x = 0;
    int y = 0;
    int delayMs = -1;
};

// Clicks the window at (x, y) after the delay; answers the milliseconds until a
// menu was mapped.
double ClickAndWaitForMenu(Display* display, Window window, const Click& click) {
    std::this_thread::sleep_for(std::chrono::milliseconds(click.delayMs));
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), click.x, click.y, &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    const auto clicked = std::chrono::steady_clock::now();
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.window != window &&
            IsMenu(display, event.xmap.window)) {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             clicked)
                .count();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Click click;
    if (argc > 3 && std::string(argv[3]) == "--click" && argc > 7) {
        click = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
        for (int shifted = 3; shifted + 4 <= argc; ++shifted) {
            argv[shifted] = argv[shifted + 4];
        }
        argc -= 4;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_watcher WIDTH HEIGHT [--click X Y DELAY_MS] PROGRAM "
                             "[ARGUMENT...]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_watcher: no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0) {
        std::fprintf(stderr, "map_watcher: the X server reports no damage\n");
        return 2;
    }
    // Without a window manager the program's top-level windows are children of the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    bool watched = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // Watched from its creation: nothing drawn into it can come before.
        if (event.type == CreateNotify && event.xcreatewindow.width == width &&
            event.xcreatewindow.height == height) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            watched = true;
        }
        if (event.type == MapNotify && HasSize(display, event.xmap.window, width, height)) {
            // A window made at another size and resized: still unpainted at its map.
            if (!watched) {
                XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
            }
            const std::chrono::duration<double, std::milli> elapsed =
                std::chrono::steady_clock::now() - start;
            const double cpu = CpuMilliseconds(child);
            if (click.delayMs < 0) {
                WaitForFirstFrame(display, damageEvent);
                const std::chrono::duration<double, std::milli> frame =
                    std::chrono::steady_clock::now() - start;
                std::printf("%d %.1f %.1f %.1f\n", int(child), elapsed.count(), cpu, frame.count());
            } else {
                const double response = ClickAndWaitForMenu(display, event.xmap.window, click);
                std::printf("%d %.1f %.1f %.1f\n", int(child), elapsed.count(), cpu, response);
            }
            return 0;
        }
    }
}
