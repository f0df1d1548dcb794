#include "records/name_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <string>

namespace padanka {
namespace {

constexpr const char* CodePage = "windows-1250";

// Encoded one character at a time: the converter substitutes a control byte of
// its own for what it cannot map, which must never reach the file.
std::optional<std::uint8_t> EncodeCharacter(char32_t character) {
    QStringEncoder encoder(CodePage);
    const QByteArray encoded = encoder(QString::fromUcs4(&character, 1));
    if (encoder.hasError() || encoded.size() != 1) {
        return std::nullopt;
    }
    return std::uint8_t(encoded.front());
}

std::u32string ComposedCharacters(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toStdU32String();
}

} // namespace

Bytes EncodeTopName(const QString& name) {
    Bytes bytes;
    for (const char32_t character : ComposedCharacters(name)) {
        if (bytes.size() == TopNameCapacity) {
            break;
        }
        bytes.push_back(EncodeCharacter(character).value_or('?'));
    }
    return bytes;
}

QString KeepableTopName(const QString& name) {
    std::u32string kept;
    for (const char32_t character : ComposedCharacters(name)) {
        if (kept.size() == TopNameCapacity) {
            break;
        }
        if (EncodeCharacter(character)) {
            kept.push_back(character);
        }
    }
    return QString::fromStdU32String(kept);
}

QString DecodeTopName(std::span<const std::uint8_t> bytes) {
    QStringDecoder decoder(CodePage);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace padanka
