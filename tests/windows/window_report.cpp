// Reads back what Windows keeps of the game's windows, for the tests that run
// the real program under Wine:
//   window_report owner TITLE          the title of the window that owns TITLE
//   window_report above TITLE OTHER    exit 0 when TITLE stands above OTHER
//   window_report texts TITLE          TITLE's own text and its controls' texts
//                                      (a document in a rich-text box left out)
//   window_report client TITLE         TITLE's client area on the screen: X Y W H
//   window_report active               the title of the active window
// Titles are matched whole, spaces at their end left out; texts are printed in UTF-8, one a line.
// Places are in the screen's own pixels, as the game, aware of the scale, has them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring Text(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), int(text.size())));
    return text;
}

// The shown top-level windows from the top of the Z order down.
std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window)) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// NSIS ends its captions with a space.
std::wstring Trimmed(std::wstring text) {
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
}

HWND Find(const std::wstring& title) {
    for (HWND window : TopLevelWindows()) {
        if (Trimmed(Text(window)) == title) {
            return window;
        }
    }
    std::fprintf(stderr, "no shown window \"%s\"\n", Utf8(title).c_str());
    std::exit(2);
}

int Owner(const std::wstring& title) {
    const HWND owner = GetWindow(Find(title), GW_OWNER);
    std::printf("%s\n", owner != nullptr ? Utf8(Text(owner)).c_str() : "(none)");
    return 0;
}

int Above(const std::wstring& title, const std::wstring& other) {
    const HWND upper = Find(title);
    const HWND lower = Find(other);
    for (HWND window : TopLevelWindows()) {
        if (window == upper) {
            return 0;
        }
        if (window == lower) {
            std::printf("\"%s\" stands below \"%s\"\n", Utf8(title).c_str(), Utf8(other).c_str());
            return 1;
        }
    }
    return 1;
}

int Client(const std::wstring& title) {
    const HWND window = Find(title);
    RECT client{};
    POINT origin{};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
}

int Active() {
    const HWND window = GetForegroundWindow();
    std::printf("%s\n", window != nullptr ? Utf8(Text(window)).c_str() : "(none)");
    return 0;
}

int Texts(const std::wstring& title) {
    const HWND window = Find(title);
    std::printf("%s\n", Utf8(Text(window)).c_str());
    EnumChildWindows(
        window,
        [](HWND child, LPARAM) -> BOOL {
            // A rich-text box holds a document (the licence), not the program's words.
            wchar_t kind[64] = {};
            GetClassNameW(child, kind, 64);
            if (IsWindowVisible(child) && std::wstring(kind).rfind(L"RichEdit", 0) != 0) {
                const std::wstring text = Text(child);
                if (!text.empty()) {
                    std::printf("%s\n", Utf8(text).c_str());
                }
            }
            return TRUE;
        },
        0);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == L"owner") {
        return Owner(args[1]);
    }
    if (args.size() == 3 && args[0] == L"above") {
        return Above(args[1], args[2]);
    }
    if (args.size() == 2 && args[0] == L"texts") {
        return Texts(args[1]);
    }
    if (args.size() == 2 && args[0] == L"client") {
        return Client(args[1]);
    }
    if (args.size() == 1 && args[0] == L"active") {
        return Active();
    }
    std::fprintf(stderr, "usage: window_report owner TITLE | above TITLE OTHER | texts TITLE | "
                         "client TITLE | active\n");
    return 2;
}
