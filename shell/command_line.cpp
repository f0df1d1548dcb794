#include "shell/command_line.h"

#include "shell/skin_report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

namespace padanka {
namespace {

const QStringList HelpNames{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")};
const QStringList VersionNames{QStringLiteral("v"), QStringLiteral("version")};
const QString CheckSkinName = QStringLiteral("check-skin");

// Only our own options turn the start into a terminal command; anything else
// ("-platform xcb", ...) belongs to Qt and the game starts as it always did.
bool AsksForCommand(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString name = arguments[i];
        if (!name.startsWith(QLatin1Char('-'))) {
            continue;
        }
        name.remove(0, name.startsWith(QStringLiteral("--")) ? 2 : 1);
        name = name.section(QLatin1Char('='), 0, 0);
        if (HelpNames.contains(name) || VersionNames.contains(name) || name == CheckSkinName) {
            return true;
        }
    }
    return false;
}

int CheckSkin(const QString& folder) {
    const SkinReport report = InspectSkin(folder.toStdString());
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
    if (!AsksForCommand(arguments)) {
        return std::nullopt;
    }
    QCoreApplication application(argc, argv);
    // The parser's own texts ("Usage:", "Options:") in Czech like ours.
    QTranslator czech;
    if (czech.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&czech);
    }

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
    if (!parser.parse(arguments)) {
        return Fail(parser.errorText());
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
    return CheckSkin(parser.value(checkSkin));
}

} // namespace padanka
