#include "shell/command_line.h"

#include "platform/system/path_text.h"
#include "platform/widgets/czech_texts.h"
#include "shell/qt_options.h"
#include "shell/skin_report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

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

int CheckSkin(const QString& folder) {
    const SkinReport report = InspectSkin(TextPath(folder));
    PrintSkinReport(std::cout, report);
    return report.Refusal.empty() ? 0 : 1;
}

int Fail(const QString& message) {
    std::cerr << message.toStdString() << "\n"
              << "Nápovědu vypíše: padanka2000 --help\n";
    return 2;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Qt's own options are left to Qt, also beside ours; with nothing else the
    // game starts.
    const QStringList ours = WithoutQtOptions(arguments);
    if (ours.size() == 1) {
        return std::nullopt;
    }
    QCoreApplication application(argc, argv);
    // The parser's own texts ("Usage:", "Options:") in Czech like ours.
    const CzechTexts czech;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Padanka 2000, hra s padajícími kostkami. Bez voleb spustí hru."));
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
        return Fail(unknown.isEmpty()
                        ? parser.errorText()
                        : QStringLiteral("Neznámá volba: %1").arg(AsTyped(ours, unknown[0])));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Fail(QStringLiteral("Nečekaný argument: %1").arg(parser.positionalArguments()[0]));
    }
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "Padanka 2000 " << PADANKA_VERSION << "\n";
        return 0;
    }
    if (parser.isSet(checkSkin)) {
        return CheckSkin(parser.value(checkSkin));
    }
    return std::nullopt;
}

} // namespace padanka
