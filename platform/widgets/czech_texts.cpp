#include "platform/widgets/czech_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace padanka {
namespace {

struct Word {
    const char* Context;
    const char* Source;
    const char* Czech;
};

// Found missing in the file dialogs of Qt 6.4 and 6.8; Windows names a folder as
// its Explorer does.
constexpr Word MissingCzech[] = {
    {"QAbstractFileIconProvider", "Folder", "Složka"},
    {"QAbstractFileIconProvider", "File Folder", "Složka souborů"},
};

} // namespace

QString CzechTexts::MissingWords::translate(const char* context, const char* sourceText,
                                            const char*, int) const {
    for (const Word& word : MissingCzech) {
        if (context != nullptr && sourceText != nullptr &&
            std::strcmp(context, word.Context) == 0 && std::strcmp(sourceText, word.Source) == 0) {
            return QString::fromUtf8(word.Czech);
        }
    }
    return {};
}

CzechTexts::CzechTexts() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    if (qt_.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    // Asked first, so it needs to hold only what Qt's translation lacks.
    QCoreApplication::installTranslator(&missing_);
}

CzechTexts::~CzechTexts() {
    QCoreApplication::removeTranslator(&missing_);
    QCoreApplication::removeTranslator(&qt_);
    QLocale::setDefault(before_);
}

} // namespace padanka
