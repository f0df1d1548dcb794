#include "shell/command_line.h"

#include "platform/system/console.h"
#include "platform/system/path_text.h"
#include "platform/widgets/czech_texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_system.h"
#include "shell/qt_options.h"
#include "shell/skin_report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <sstream>

namespace padanka {
namespace {

const QStringList HelpNames{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")};
const QStringList VersionNames{QStringLiteral("v"), QStringLiteral("version")};
const QString CheckSkinName = QStringLiteral("check-skin");

// The name of an option as the parser reports it: without its dashes and value.
QString OptionName(QString argument) {
    argument.remove(0, argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    return argument.section(QLatin1Char('='), 0, 0);
}

// An unknown option as the player typed it, so the message names what they wrote.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1Char('-')) && OptionName(arguments[i]) == name) {
            return arguments[i].section(QLatin1Char('='), 0, 0);
        }
    }
    return name;
}

CommandLineAnswer Answered(int exitCode, const std::string& text) {
    return CommandLineAnswer{exitCode, text, false, {}};
}

CommandLineAnswer CheckSkin(const QString& folder) {
    const SkinReport report = InspectSkin(TextPath(folder));
    std::ostringstream text;
    PrintSkinReport(text, report);
    return Answered(report.Refusal.empty() ? 0 : 1, text.str());
}

CommandLineAnswer Refuse(const QString& message) {
    return CommandLineAnswer{
        2,
        (message + QStringLiteral("\nNápovědu vypíše: padanka2000 --help\n")).toStdString(),
        true,
        {}};
}

// A windowed program without a console shows its answer in a box, with the
// widgets made for it alone.
void ShowInBox(int argc, char** argv, const CommandLineAnswer& answer) {
    QApplication application(argc, argv);
    const CzechTexts czech;
    const QString text = QString::fromStdString(answer.Text).trimmed();
    if (answer.Refused) {
        QMessageBox::warning(nullptr, QStringLiteral("Padanka 2000"), text);
    } else {
        QMessageBox::information(nullptr, QStringLiteral("Padanka 2000"), text);
    }
}

} // namespace

CommandLineAnswer AnswerCommandLine(const QStringList& arguments) {
    const QStringList ours = WithoutQtOptions(arguments);
    if (ours.size() == 1) {
        return {};
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Padanka 2000, hra s padajícími kostkami. Bez voleb spustí hru, "
                       "s uloženou hrou (soubor .pds) ji spustí a tu hru otevře."));
    parser.addPositionalArgument(QStringLiteral("hra.pds"),
                                 QStringLiteral("Uložená hra, kterou hra po spuštění otevře."),
                                 QStringLiteral("[hra.pds]"));
    const QCommandLineOption help(HelpNames, QStringLiteral("Vypíše tuto nápovědu."));
    const QCommandLineOption version(VersionNames, QStringLiteral("Vypíše verzi hry."));
    const QCommandLineOption checkSkin(
        CheckSkinName,
        QStringLiteral("Zkontroluje skin ve složce <složka>: u každého ze 14 obrázků vypíše, "
                       "zda je, zda jde přečíst, jeho velikost a barevnou hloubku. Skončí "
                       "kódem 1, když by hra skin odmítla."),
        QStringLiteral("složka"));
    parser.addOptions({help, version, checkSkin});
    // "-help" is one option, as Qt's own "-platform" is, never the letters h, e, l, p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(ours)) {
        const QStringList unknown = parser.unknownOptionNames();
        return Refuse(unknown.isEmpty()
                          ? parser.errorText()
                          : QStringLiteral("Neznámá volba: %1").arg(AsTyped(ours, unknown[0])));
    }
    const QStringList files = parser.positionalArguments();
    const bool optionGiven = parser.isSet(help) || parser.isSet(version) || parser.isSet(checkSkin);
    // One saved game, alone: what a file manager or Explorer passes.
    if (files.size() > 1 || (optionGiven && !files.isEmpty())) {
        return Refuse(QStringLiteral("Nečekaný argument: %1").arg(files[optionGiven ? 0 : 1]));
    }
    if (parser.isSet(help)) {
        return Answered(0, parser.helpText().toStdString());
    }
    if (parser.isSet(version)) {
        return Answered(0, "Padanka 2000 " PADANKA_VERSION "\n");
    }
    if (parser.isSet(checkSkin)) {
        return CheckSkin(parser.value(checkSkin));
    }
    CommandLineAnswer start;
    start.SavedGame = TextPath(QFileInfo(files.value(0)).absoluteFilePath());
    return start;
}

CommandLineAnswer RunCommandLine(int argc, char** argv) {
    const QStringList arguments = ProgramArguments(argc, argv);
    // Nothing of ours, or one saved game alone: the game starts and makes its
    // application itself, on the screen.
    const QStringList ours = WithoutQtOptions(arguments);
    if (ours.size() == 1 || (ours.size() == 2 && !ours[1].startsWith(QLatin1Char('-')))) {
        return AnswerCommandLine(arguments);
    }
    const bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    CommandLineAnswer answer;
    {
        // The skin check measures the pause label's caption in the window font.
        ChooseWindowlessSystem();
        QGuiApplication application(argc, argv);
        RegisterFontSubstitutes();
        // The parser's own texts ("Usage:", "Options:") in Czech like ours.
        const CzechTexts czech;
        answer = AnswerCommandLine(arguments);
    }
    if (answer.Text.empty()) {
        return answer;
    }
    if (ReachConsole()) {
        (answer.Refused ? PrintError : PrintOut)(answer.Text);
        return answer;
    }
    // The box needs the screen, not the windowless platform the answer had.
    if (!platformGiven) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    ShowInBox(argc, argv, answer);
    return answer;
}

} // namespace padanka
