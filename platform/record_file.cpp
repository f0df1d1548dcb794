#include "platform/record_file.h"

#include "platform/czech_reason.h"
#include "platform/error.h"

#include <QFile>
#include <QSaveFile>

namespace padanka {

Bytes ReadFileStart(const std::filesystem::path& file, std::size_t count) {
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) {
        throw PlatformError("Nelze otevřít soubor", file, CzechReason(input));
    }
    Bytes bytes(count);
    const qint64 read = input.read(reinterpret_cast<char*>(bytes.data()), qint64(count));
    if (read < 0) {
        throw PlatformError("Nelze číst soubor", file, CzechReason(input));
    }
    if (std::size_t(read) < count) {
        throw PlatformError("Soubor je příliš krátký", file,
                            "má " + std::to_string(read) + " bajtů, očekáváno " +
                                std::to_string(count));
    }
    return bytes;
}

Bytes ReadWholeFile(const std::filesystem::path& file, std::size_t largest) {
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) {
        throw PlatformError("Nelze otevřít soubor", file, CzechReason(input));
    }
    if (input.size() > qint64(largest)) {
        throw PlatformError("Soubor je příliš velký", file,
                            "má " + std::to_string(input.size()) + " bajtů, nejvýše smí mít " +
                                std::to_string(largest));
    }
    Bytes bytes(std::size_t(input.size()));
    const qint64 read = input.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size()));
    if (read < 0) {
        throw PlatformError("Nelze číst soubor", file, CzechReason(input));
    }
    bytes.resize(std::size_t(read));
    return bytes;
}

void CheckWritable(const std::filesystem::path& file) {
    QFile output(QString::fromStdString(file.string()));
    if (!output.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        throw PlatformError("Nelze zapsat soubor", file, CzechReason(output));
    }
}

void WriteFileAtomically(const std::filesystem::path& file, const Bytes& bytes) {
    QSaveFile output(QString::fromStdString(file.string()));
    if (!output.open(QIODevice::WriteOnly)) {
        throw PlatformError("Nelze zapsat soubor", file, CzechReason(output));
    }
    const qint64 written =
        output.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    if (written != qint64(bytes.size()) || !output.commit()) {
        throw PlatformError("Nelze zapsat soubor", file, CzechReason(output));
    }
}

} // namespace padanka
