#include "records/name_codec.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace padanka {
namespace {

constexpr const char* CodePage = "windows-1250";

// Encoded one character at a time: the converter substitutes a control byte of
// its own for what it cannot map, which must never reach the file.
std::uint8_t EncodeCharacter(char32_t character) {
    QStringEncoder encoder(CodePage);
    const QByteArray encoded = encoder(QString::fromUcs4(&character, 1));
    if (encoder.hasError() || encoded.size() != 1) {
        return '?';
    }
    return std::uint8_t(encoded.front());
}

} // namespace

Bytes EncodeTopName(const QString& name) {
    Bytes bytes;
    // Composed first, so that a letter typed as base and accent stays one letter.
    for (const char32_t character : name.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (bytes.size() == TopNameCapacity) {
            break;
        }
        bytes.push_back(EncodeCharacter(character));
    }
    return bytes;
}

QString DecodeTopName(std::span<const std::uint8_t> bytes) {
    QStringDecoder decoder(CodePage);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace padanka
