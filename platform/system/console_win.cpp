#include "platform/system/console.h"

#include <QString>
#include <memory>
#include <windows.h>

#include <shellapi.h>

namespace padanka {
namespace {

HANDLE StandardHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A console takes UTF-16 and shows it whatever its code page; a file or a pipe
// gets the UTF-8 bytes.
void Print(DWORD which, std::string_view text) {
    const HANDLE handle = StandardHandle(which);
    if (handle == nullptr) {
        return;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide =
            QString::fromUtf8(text.data(), qsizetype(text.size())).toStdWString();
        WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr);
    }
}

} // namespace

QStringList ProgramArguments(int, char**) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    QStringList list;
    for (int i = 0; arguments && i < count; ++i) {
        list << QString::fromWCharArray(arguments.get()[i]);
    }
    return list;
}

// A windowed program started from cmd or PowerShell has no console of its own
// and no standard handles: it prints into its parent's console. Handles it was
// given (a redirection, a pipe) are used as they are.
bool ReachConsole() {
    if (StandardHandle(STD_OUTPUT_HANDLE) != nullptr ||
        StandardHandle(STD_ERROR_HANDLE) != nullptr) {
        return true;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;
    }
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        FreeConsole();
        return false;
    }
    SetStdHandle(STD_OUTPUT_HANDLE, console);
    SetStdHandle(STD_ERROR_HANDLE, console);
    return true;
}

void PrintOut(std::string_view text) {
    Print(STD_OUTPUT_HANDLE, text);
}

void PrintError(std::string_view text) {
    Print(STD_ERROR_HANDLE, text);
}

} // namespace padanka
