#pragma once

#include <QLocale>
#include <QTranslator>

namespace padanka {

// Qt's own texts (buttons, the command line's help, the file dialogs) in Czech
// whatever the system's language: Qt's Czech translation, and the game's own
// words for what that translation lacks. Also makes Czech the locale that Qt's
// texts format with. Lives as long as the application shows anything.
class CzechTexts {
public:
    CzechTexts();
    CzechTexts(const CzechTexts&) = delete;
    CzechTexts& operator=(const CzechTexts&) = delete;
    ~CzechTexts();

private:
    // The words Qt's Czech translation does not have.
    class MissingWords final : public QTranslator {
    public:
        QString translate(const char* context, const char* sourceText, const char* disambiguation,
                          int n) const override;
        bool isEmpty() const override { return false; }
    };

    QLocale before_;
    QTranslator qt_;
    MissingWords missing_;
};

} // namespace padanka
