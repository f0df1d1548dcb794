/*
 * Builds a 44-byte header and the samples in memory and writes both in one call. Each number goes
 * through one helper that puts the lowest byte first, whatever the machine's own order.
 */
#include "wav_file.h"

#include <QByteArray>
#include <QFile>

namespace {

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

} // namespace

bool saveWav(const std::vector<std::int16_t>& samples, const QString& path) {
    constexpr int channels = 1;
    constexpr int bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    QByteArray bytes;
    bytes.append("RIFF");
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header, then the samples. For 22050 samples that is 36 + 44100 = 44136.
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVE");
    bytes.append("fmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2); // uncompressed PCM
    appendLittleEndian(bytes, channels, 2);
    appendLittleEndian(bytes, sampleRate, 4);
    appendLittleEndian(bytes, sampleRate * channels * bytesPerSample, 4);
    appendLittleEndian(bytes, channels * bytesPerSample, 2);
    appendLittleEndian(bytes, 8 * bytesPerSample, 2);
    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    for (std::int16_t sample : samples) {
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
