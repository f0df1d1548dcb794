// Reads the game's windows as Windows keeps them, for the real-program test.
//   window_tool show TITLE      one line per top-level window of that title:
//                               its style, whether it is visible and
//                               minimised, and its client size
//   window_tool restore TITLE   asks the minimised windows of that title to
//                               come back, as a click on the taskbar does
// Exits 1 when no window has the title.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<HWND> WindowsTitled(const std::wstring& title) {
    struct Search {
        std::wstring title;
        std::vector<HWND> found;
    } search{title, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            if (search.title == text) {
                search.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Show(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    std::printf("style=0x%08lx visible=%d iconic=%d client=%ldx%ld\n",
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
                IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0, client.right,
                client.bottom);
}

} // namespace

int main() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring command = count == 3 ? arguments[1] : L"";
    if (command != L"show" && command != L"restore") {
        std::fprintf(stderr, "usage: window_tool show|restore TITLE\n");
        return 2;
    }
    const std::vector<HWND> windows = WindowsTitled(arguments[2]);
    for (HWND window : windows) {
        if (command == L"show") {
            Show(window);
        } else if (IsIconic(window)) {
            PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        }
    }
    LocalFree(arguments);
    return windows.empty() ? 1 : 0;
}
