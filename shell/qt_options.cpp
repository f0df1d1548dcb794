/*
 * Removes the options meant for Qt from an argument list and keeps the rest in order.
 * WithoutQtOptions walks the list once, and the three tables decide whether an option goes alone,
 * goes together with the argument after it, or stays.
 */
#include "shell/qt_options.h"

#include <array>
#include <string_view>

namespace padanka {
namespace {

// The options of QGuiApplication, QApplication and the X platform plugin, by
// the name Qt compares after taking one dash off a "--" option.
constexpr std::array<std::string_view, 15> WithValue{"-platform",
                                                     "-platformpluginpath",
                                                     "-platformtheme",
                                                     "-plugin",
                                                     "-qwindowgeometry",
                                                     "-geometry",
                                                     "-qwindowicon",
                                                     "-icon",
                                                     "-qwindowtitle",
                                                     "-title",
                                                     "-session",
                                                     "-display",
                                                     "-name",
                                                     "-style",
                                                     "-stylesheet"};
constexpr std::array<std::string_view, 6> WithoutValue{"-reverse", "-widgetcount", "-nograb",
                                                       "-dograb",  "-sync",        "-testability"};
// These also take their value after "=" in the same argument.
constexpr std::array<std::string_view, 4> WithJoinedValue{
    "-style=", "-stylesheet=", "-session=", "-qmljsdebugger="};

// Compares the whole name, so "-style=x" does not match "-style" here and is left to
// HasJoinedValue.
template <std::size_t N>
bool IsOneOf(const QString& name, const std::array<std::string_view, N>& names) {
    for (std::string_view candidate : names) {
        if (name == QLatin1String(candidate.data(), qsizetype(candidate.size()))) {
            return true;
        }
    }
    return false;
}

bool HasJoinedValue(const QString& argument) {
    for (std::string_view prefix : WithJoinedValue) {
        // Each prefix ends in "=", so "-stylesheet=a" is not taken for "-style=".
        if (argument.startsWith(QLatin1String(prefix.data(), qsizetype(prefix.size())))) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        // The first argument, by convention the program's own name, stays whatever it looks like.
        if (i == 0 || !name.startsWith(QLatin1Char('-'))) {
            left << arguments[i];
            continue;
        }
        if (name.startsWith(QStringLiteral("--"))) {
            // Only the copy loses a dash; an option that is kept goes out as it was typed.
            name.remove(0, 1);
        }
        if (IsOneOf(name, WithValue)) {
            // Skips the value as well: from "game -style fusion a" only "game a" is left. When the
            // option is the last argument, i just passes the end and the loop stops.
            ++i;
        } else if (!IsOneOf(name, WithoutValue) && !HasJoinedValue(name)) {
            // Unknown options stay, for the caller to deal with.
            left << arguments[i];
        }
    }
    return left;
}

} // namespace padanka
