/*
 * Builds bitmap files byte by byte and checks what the platform's picture code makes of them:
 * pixels, header values, or a PlatformError that names the file. The helpers at the top append
 * little-endian fields and rows in stored order, so a test can set the bytes of a file beside the
 * pixels it expects. Pictures are described top row first, while a file with a positive height
 * stores its bottom row first, so much of the data reads upside down. Tests that go through
 * LoadBitmap write and close the file before they read it back; the header and plain decoding
 * tests also work straight on the bytes in memory.
 */
#include "platform/pictures/bitmap.h"
#include "platform/pictures/bitmap_header.h"
#include "platform/pictures/plain_bitmap.h"
#include "platform/system/error.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace padanka::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as bitmap headers store their fields; the casts keep only the lowest 16 bits of
// value.
void Put16(Bytes& bytes, int value) {
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

// Takes 64 bits so that sizes and signed heights go in alike, and writes the lowest 32, low byte
// first. A negative number comes out in two's complement: -2 gives FE FF FF FF, which marks a
// top-down picture when it is the height.
void Put32(Bytes& bytes, std::int64_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(std::uint8_t(value >> shift));
    }
}

// A Windows bitmap, header by header: pixels holds the rows as the file stores them.
Bytes MakeBitmap(int width, int height, int bitsPerPixel, int compression,
                 const std::vector<QRgb>& palette, const Bytes& pixels) {
    // The 14-byte file header, the 40-byte info header and four bytes for each palette entry: with
    // the five colours of Palette the pixels start at 14 + 40 + 20 = 74.
    const int dataOffset = 14 + 40 + int(palette.size()) * 4;
    Bytes file{'B', 'M'};
    Put32(file, dataOffset + std::int64_t(pixels.size()));
    Put32(file, 0);
    Put32(file, dataOffset);
    Put32(file, 40);
    Put32(file, width);
    Put32(file, height);
    Put16(file, 1);
    Put16(file, bitsPerPixel);
    Put32(file, compression);
    Put32(file, std::int64_t(pixels.size()));
    Put32(file, 2835);
    Put32(file, 2835);
    // The number of colours in the table must be stated: zero would mean a full table for the bit
    // count, 256 entries at 8 bits, and a reader would take pixel data for colours.
    Put32(file, std::int64_t(palette.size()));
    Put32(file, 0);
    // A table entry is stored blue, green, red and a zero byte, the reverse of the order qRgb
    // takes.
    for (QRgb colour : palette) {
        file.insert(file.end(), {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)),
                                 std::uint8_t(qRed(colour)), 0});
    }
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

const std::vector<QRgb> Palette{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                qRgb(255, 255, 255)};
// The 4 x 2 picture every variant holds, as palette indices, top row first.
const int Picture[2][4] = {{1, 2, 3, 4}, {0, 1, 2, 3}};

// Gives the pixels of Picture as blue, green and red bytes in file order. Bottom-up, i = 0 picks y
// = 1, so the data starts with the bottom row: black as 0, 0, 0, then red as 0, 0, 255. No padding
// is needed, as four pixels of three bytes make 12, already a multiple of four.
Bytes DirectRows(int bytesPerPixel, bool topDown) {
    Bytes rows;
    for (int i = 0; i < 2; ++i) {
        const int y = topDown ? i : 1 - i;
        for (int x = 0; x < 4; ++x) {
            const QRgb colour = Palette[Picture[y][x]];
            rows.insert(rows.end(), {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)),
                                     std::uint8_t(qRed(colour))});
            if (bytesPerPixel == 4) {
                rows.push_back(0);
            }
        }
    }
    return rows;
}

struct Variant {
    const char* name;
    Bytes file;
    bool twoColours; // the 1-bit variant holds black and white only
};

std::vector<Variant> Variants() {
    const std::vector<QRgb> mono{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // Uncompressed rows are padded to four bytes, bottom row first. In the 1-bit data 0x50 is
    // 0101, so the bottom row is black, white, black, white, and 0xA0 is the opposite row above
    // it. The run-length data is pairs of count and colour, where 0, 0 ends a row and 0, 1 ends
    // the bitmap; at 4 bits the pair 2, 0x01 gives one pixel of colour 0 and one of colour 1.
    return {
        {"1 bit", MakeBitmap(4, 2, 1, 0, mono, {0x50, 0, 0, 0, 0xA0, 0, 0, 0}), true},
        {"4 bit", MakeBitmap(4, 2, 4, 0, Palette, {0x01, 0x23, 0, 0, 0x12, 0x34, 0, 0}), false},
        {"8 bit", MakeBitmap(4, 2, 8, 0, Palette, {0, 1, 2, 3, 1, 2, 3, 4}), false},
        {"8 bit top-down", MakeBitmap(4, -2, 8, 0, Palette, {1, 2, 3, 4, 0, 1, 2, 3}), false},
        {"24 bit", MakeBitmap(4, 2, 24, 0, {}, DirectRows(3, false)), false},
        {"24 bit top-down", MakeBitmap(4, -2, 24, 0, {}, DirectRows(3, true)), false},
        {"32 bit", MakeBitmap(4, 2, 32, 0, {}, DirectRows(4, false)), false},
        {"run-length 8 bit", MakeBitmap(4, 2, 8, 1, Palette, {1, 0, 1, 1, 1, 2, 1, 3, 0, 0, 1,
                                                              1, 1, 2, 1, 3, 1, 4, 0, 0, 0, 1}),
         false},
        {"run-length 4 bit",
         MakeBitmap(4, 2, 4, 2, Palette, {2, 0x01, 2, 0x23, 0, 0, 2, 0x12, 2, 0x34, 0, 0, 0, 1}),
         false},
    };
}

TEST(Bitmaps, EveryCommonVariantLoads) {
    TempFolder folder;
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        const auto path = folder.Path() / "picture.bmp";
        QFile file(PathText(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(variant.file.data()), qint64(variant.file.size()));
        // Closing flushes what QFile buffers; LoadBitmap opens the file by its path and could
        // otherwise find it incomplete.
        file.close();

        const QImage picture = LoadBitmap(path);
        ASSERT_EQ(picture.size(), QSize(4, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                const int index = Picture[y][x];
                // The 1-bit picture cannot hold the five colours, so it is a chequerboard instead:
                // white where x + y is even, starting with the top left pixel.
                const QRgb expected = variant.twoColours
                                          ? ((x + y) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                          : Palette[index];
                // Alpha is forced to opaque before comparing, so only the colour counts; the
                // 32-bit variant stores zero in its fourth byte.
                EXPECT_EQ(picture.pixel(x, y) | 0xff000000u, expected) << x << "," << y;
            }
        }
    }
}

// Run-length data may end before the picture is full or skip pixels with a
// delta; every pixel it does not cover is colour 0 of the table, never whatever
// the memory held. A picture of the same size, all in colour 4, is decoded and
// dropped first, so memory that is not written shows that colour; the
// valgrind entry of these tests catches any pixel still left undefined.
TEST(Bitmaps, PixelsTheRunsDoNotCoverTakeTheFirstColour) {
    // Fits the single count byte of a run, so one pair fills a row. At 8 bits a row of 37 bytes is
    // padded to 40.
    constexpr int Width = 37;
    Bytes fullRuns;
    for (int row = 0; row < 2; ++row) {
        fullRuns.insert(fullRuns.end(), {Width, 4, 0, 0});
    }
    // Run-length data starts at the bottom row, so the first run of each case lands on y 1. The
    // delta case puts one pixel at (0, 1), leaving the position at x 1; 0, 2, 3, 1 then moves
    // three right and one row up, and the next pixel falls on (4, 0). In the last case 0, 3
    // announces three literal pixels, held in the half bytes 1, 2 and 3, and no end marker
    // follows.
    const struct {
        const char* name;
        int bits;
        Bytes runs;
        // Pixels not listed here are expected in colour 0.
        std::vector<std::pair<QPoint, int>> covered; // top row is y 0
    } cases[] = {
        {"4 bit, the bitmap ends after part of the first row",
         4,
         {4, 0x34, 0, 1},
         {{{0, 1}, 3}, {{1, 1}, 4}, {{2, 1}, 3}, {{3, 1}, 4}}},
        {"8 bit, the bitmap ends after part of the first row",
         8,
         {2, 3, 0, 0, 1, 2, 0, 1},
         {{{0, 1}, 3}, {{1, 1}, 3}, {{0, 0}, 2}}},
        {"8 bit, a delta skips pixels",
         8,
         {1, 1, 0, 2, 3, 1, 1, 2, 0, 1},
         {{{0, 1}, 1}, {{4, 0}, 2}}},
        {"4 bit, pixels as they stand, then the data ends",
         4,
         {0, 3, 0x12, 0x30},
         {{{0, 1}, 1}, {{1, 1}, 2}, {{2, 1}, 3}}},
    };
    TempFolder folder;
    const auto path = folder.Path() / "picture.bmp";
    // The file is closed when the local QFile goes out of scope, so the bytes are on disk before
    // the caller loads the path. ASSERT_TRUE needs a function that returns nothing, which this
    // lambda is.
    const auto write = [&path](const Bytes& bytes) {
        QFile file(PathText(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(MakeBitmap(Width, 2, 8, 1, Palette, fullRuns));
        // Proves that the first picture really was filled to its last column with colour 4;
        // without that, leftover memory would not stand out in the second one.
        ASSERT_EQ(LoadBitmap(path).pixel(Width - 1, 0), Palette[4]);
        // Compression 1 is run-length data at 8 bits and 2 is run-length data at 4 bits; the bit
        // count and the method have to agree.
        write(MakeBitmap(Width, 2, c.bits, c.bits == 8 ? 1 : 2, Palette, c.runs));

        const QImage picture = LoadBitmap(path);
        ASSERT_EQ(picture.size(), QSize(Width, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < Width; ++x) {
                int index = 0;
                for (const auto& [point, colour] : c.covered) {
                    // A point that does not match leaves the index as it was, so a pixel that no
                    // entry covers keeps 0.
                    index = point == QPoint(x, y) ? colour : index;
                }
                EXPECT_EQ(picture.pixel(x, y), Palette[std::size_t(index)]) << x << "," << y;
            }
        }
    }
}

// An uncompressed 24-bit bitmap as the skins are drawn: rows padded to four
// bytes, any info header of the three Windows knows, gap bytes between the
// headers and the pixels, and a resolution.
Bytes MakeDirectBitmap(int width, int height, std::uint32_t infoSize, int gap, int metresX,
                       int metresY) {
    // Rounds the row up to a multiple of four bytes: a width of 5 gives 15 bytes and a row of 16,
    // a width of 3 gives 9 and a row of 12.
    const std::size_t rowBytes = (std::size_t(width) * 3 + 3) / 4 * 4;
    const std::size_t dataOffset = 14 + infoSize + std::size_t(gap);
    Bytes file{'B', 'M'};
    Put32(file, std::int64_t(dataOffset + rowBytes * std::size_t(std::abs(height))));
    Put32(file, 0);
    Put32(file, std::int64_t(dataOffset));
    Put32(file, infoSize);
    Put32(file, width);
    Put32(file, height);
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, 0);
    // The size of the pixel data may be left at zero in an uncompressed bitmap.
    Put32(file, 0);
    Put32(file, metresX);
    Put32(file, metresY);
    // Zeroes the rest of the info header, whichever of the sizes it has, and only then fills the
    // gap with a value that is not zero, so a decoder that ignores the stated data offset reads
    // visibly wrong pixels.
    file.resize(14 + infoSize, 0);
    file.resize(dataOffset, 0xAB);
    for (int row = 0; row < std::abs(height); ++row) {
        for (int x = 0; x < width; ++x) {
            // Each channel follows its own formula, so swapped channels, columns or rows change
            // the picture. Row counts in file order: in row 1, x 2 has blue 15, green 253 and red
            // 33.
            file.insert(file.end(), {std::uint8_t(7 * x + row), std::uint8_t(255 - x),
                                     std::uint8_t(31 * row + x)});
        }
        // Padding is not zero either, so a decoder that steps by the wrong row length takes it for
        // pixels.
        file.resize(file.size() + rowBytes - std::size_t(width) * 3, 0xCD);
    }
    return file;
}

// The headers of a bitmap file: the file header, then an info header of
// infoSize bytes whose sides and bit count stand where that header keeps them.
Bytes HeaderBytes(std::uint32_t infoSize, std::uint16_t bits) {
    Bytes bytes{'B', 'M'};
    bytes.resize(14, 0);
    Put32(bytes, infoSize);
    // The 12-byte header keeps its sides in 16 bits each, the longer ones in 32 bits with a sign,
    // which is why only those are given the top-down height of -5.
    if (infoSize == 12) {
        Put16(bytes, 7);
        Put16(bytes, 5);
        Put16(bytes, 1);
        Put16(bytes, bits);
    } else {
        Put32(bytes, 7);
        Put32(bytes, -5);
        Put16(bytes, 1);
        Put16(bytes, bits);
    }
    // Every result is 54 bytes long, so a header that claims 124 bytes has only its first 40 here,
    // and the v5 case expects that to be enough.
    bytes.resize(14 + 40, 0);
    return bytes;
}

TEST(Bitmaps, HeadersAreReadFromWhereEachHeaderKindKeepsThem) {
    Bytes notBitmap = HeaderBytes(40, 24);
    notBitmap[0] = 'P';
    Bytes coreOnly = HeaderBytes(12, 8);
    coreOnly.resize(14 + 12);
    Bytes infoCutShort = HeaderBytes(40, 24);
    // One byte short of the info header. The sides and the bit count are all still present, yet
    // the header has to be refused.
    infoCutShort.resize(14 + 39);
    const struct {
        const char* what;
        Bytes bytes;
        // Empty when the header must be refused; the height of such an entry is not looked at.
        std::optional<int> depth;
        std::int64_t height;
    } cases[] = {
        {"core header", HeaderBytes(12, 8), 8, 5},
        {"core header and nothing more", coreOnly, 8, 5},
        {"info header", HeaderBytes(40, 24), 24, -5},
        {"v5 header", HeaderBytes(124, 32), 32, -5},
        {"one bit", HeaderBytes(40, 1), 1, -5},
        {"no BM signature", notBitmap, std::nullopt, 0},
        {"shorter than a header", Bytes(20, 'B'), std::nullopt, 0},
        {"info header cut short", infoCutShort, std::nullopt, 0},
        {"unknown header size", HeaderBytes(20, 24), std::nullopt, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const std::optional<BitmapHeader> header = ReadBitmapHeader(entry.bytes);
        // Stops the test on a mismatch, since the checks below dereference the expected depth
        // whenever a header was read.
        ASSERT_EQ(header.has_value(), entry.depth.has_value());
        if (header) {
            EXPECT_EQ(header->BitsPerPixel, *entry.depth);
            EXPECT_EQ(header->Width, 7);
            EXPECT_EQ(header->Height, entry.height);
        }
    }
}

// The bit count the report shows comes from the same single read as the picture.
TEST(Bitmaps, AFileReadGivesItsPictureAndItsStatedBitCount) {
    TempFolder folder;
    const auto path = folder.Path() / "Runs.bmp";
    // Four pixels of colour 1, end of row, four of colour 2, end of bitmap.
    const Bytes runs{4, 1, 0, 0, 4, 2, 0, 1};
    const Bytes bitmap = MakeBitmap(4, 2, 8, 1, Palette, runs);
    QFile file(PathText(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bitmap.data()), qint64(bitmap.size()));
    file.close();
    const BitmapFile read = ReadBitmapFile(path);
    EXPECT_EQ(read.BitsPerPixel, 8);
    EXPECT_EQ(read.Picture.size(), QSize(4, 2));
}

// The skins' own form is decoded without Qt's reader: exactly as Qt reads it,
// pixels, form and resolution.
TEST(Bitmaps, Uncompressed24BitPicturesDecodeExactlyAsQtReadsThem) {
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"bottom-up, rows padded by 1", MakeDirectBitmap(5, 3, 40, 0, 3780, 3780)},
        {"top-down, rows padded by 3", MakeDirectBitmap(3, -4, 40, 0, 2835, 1000)},
        {"one pixel, no resolution", MakeDirectBitmap(1, 1, 40, 0, 0, 0)},
        {"a negative resolution", MakeDirectBitmap(4, 2, 40, 0, -5, 7)},
        {"Windows 95 header", MakeDirectBitmap(6, 2, 108, 0, 3780, 3780)},
        {"Windows 98 header and gap bytes", MakeDirectBitmap(2, 5, 124, 9, 3780, 3780)},
        {"gap bytes after the 40-byte header", MakeDirectBitmap(7, -2, 40, 16, 3780, 3780)},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.Path() / "Direct.bmp";
        QFile file(PathText(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(c.file.data()), qint64(c.file.size()));
        file.close();
        // The reference comes from Qt directly, with the format named, and not through LoadBitmap,
        // which is one of the two results compared with it.
        const QImage byQt = QImageReader(PathText(path), "bmp").read();
        ASSERT_FALSE(byQt.isNull());

        const auto layout = ReadPlainBitmapLayout(c.file, MaxPictureSide);
        ASSERT_TRUE(layout.has_value());
        // The size worked out from the header has to take in the gap bytes and the padding of
        // every row, the last one included.
        EXPECT_EQ(layout->FileBytes(), c.file.size());
        const QImage decoded = DecodePlainBitmap(c.file, MaxPictureSide);
        // The same checks run on the bytes decoded in memory and on the file loaded by its path,
        // so both ways must give the same picture.
        for (const QImage& picture : {decoded, LoadBitmap(path)}) {
            EXPECT_EQ(picture.format(), byQt.format());
            EXPECT_EQ(picture, byQt);
            // Comparing two QImages does not cover their resolution, so it is checked separately.
            EXPECT_EQ(picture.dotsPerMeterX(), byQt.dotsPerMeterX());
            EXPECT_EQ(picture.dotsPerMeterY(), byQt.dotsPerMeterY());
        }
        // Where rows are padded, the byte dropped is only padding and no pixel is lost, but the
        // plain decoder must still decline the file.
        const Bytes cutShort(c.file.begin(), c.file.end() - 1);
        EXPECT_TRUE(DecodePlainBitmap(cutShort, MaxPictureSide).isNull())
            << "a file cut short is left to Qt's reader";
    }
}

// Whatever form the bitmap was decoded in, the key colour's pixels are cleared
// (the alpha of a pixel with alpha does not spare it) and the rest keep their
// colour, in the form painting takes as it is.
TEST(Bitmaps, KeyColourIsTheBottomLeftPixel) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(qRgb(9, 9, 9));
        picture.setPixel(0, 1, qRgb(255, 0, 255));
        // A second pixel of the key colour, away from the corner, shows that the whole picture is
        // searched. It is half transparent only in the ARGB32 round.
        picture.setPixel(2, 0, qRgba(255, 0, 255, format == QImage::Format_ARGB32 ? 128 : 255));
        // The colour table is given and holds both colours used, so the conversion to indices does
        // not alter either of them.
        picture = format == QImage::Format_Indexed8
                      ? picture.convertToFormat(format, {qRgb(9, 9, 9), qRgb(255, 0, 255)})
                      : picture.convertToFormat(format);
        const QImage keyed = WithKeyColourRemoved(picture);
        EXPECT_EQ(keyed.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(qAlpha(keyed.pixel(0, 1)), 0);
        EXPECT_EQ(qAlpha(keyed.pixel(2, 0)), 0);
        EXPECT_EQ(keyed.pixel(1, 0), qRgb(9, 9, 9));
        EXPECT_EQ(picture.pixel(0, 1), qRgb(255, 0, 255)) << "a picture shared is not changed";
    }
}

// A few hundred bytes of run-length data can claim any size: the header alone
// decides, before a pixel is decoded.
TEST(Bitmaps, PicturesClaimingHugeSizesAreRefusedAndTheLargestAllowedLoads) {
    // The runs take 100 x 4 + 2 = 402 bytes; with 74 bytes of headers and palette each file is 476
    // bytes, whatever size it claims.
    Bytes runs;
    for (int row = 0; row < 100; ++row) {
        runs.insert(runs.end(), {255, 1, 0, 0}); // a run of 255 pixels, then end of row
    }
    runs.insert(runs.end(), {0, 1});
    // The limit is tried one pixel beyond on either side, and for a top-down picture too, where
    // the magnitude of the negative height must count. A square of exactly the limit still loads,
    // though its runs cover only a small part of it.
    const struct {
        int width;
        int height;
        bool loads;
    } cases[] = {
        {5600, 5600, false},
        {MaxPictureSide + 1, 2, false},
        {2, MaxPictureSide + 1, false},
        {2, -(MaxPictureSide + 1), false},
        {2, -55810, false},
        {MaxPictureSide, MaxPictureSide, true},
    };
    TempFolder folder;
    for (const auto& size : cases) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const Bytes bitmap = MakeBitmap(size.width, size.height, 8, 1, Palette, runs);
        ASSERT_LT(bitmap.size(), 1024u);
        const auto path = folder.Path() / "Huge.bmp";
        QFile file(PathText(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bitmap.data()), qint64(bitmap.size()));
        file.close();
        if (size.loads) {
            EXPECT_EQ(LoadBitmap(path).size(), QSize(size.width, std::abs(size.height)));
            continue;
        }
        try {
            LoadBitmap(path);
            // Reached only when LoadBitmap returns instead of throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "decoded";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), path);
            // The message gives the height with the sign it has in the header, so the last refused
            // case is looked up as 2 × -55810.
            EXPECT_NE(std::string(error.what())
                          .find(std::to_string(size.width) + " × " + std::to_string(size.height)),
                      std::string::npos)
                << error.what();
        }
    }
}

// A header of a size the game's own reader does not know is left to Qt's
// reader, whose claimed sides are held to the same bound: this one, cut short
// after 50 bytes, claims 2570 pixels a side to Qt's reader.
TEST(Bitmaps, AHeaderOnlyQtReadsIsHeldToTheSameBound) {
    const Bytes bitmap{0x42, 0x4d, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x0a, 0x0a,
                       0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x01, 0x00, 0x01, 0x00,
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x0a, 0x0a, 0x0a, 0x54, 0x00, 0x00,
                       0x0a, 0x00, 0x00, 0x00, 0x13, 0x0b, 0x00, 0x00, 0xa0, 0x00, 0x20};
    // If the game's own reader accepted this header, the refusal below would no longer test the
    // path through Qt's reader.
    ASSERT_FALSE(ReadBitmapHeader(bitmap).has_value());
    TempFolder folder;
    const auto path = folder.Path() / "Form.bmp";
    QFile file(PathText(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bitmap.data()), qint64(bitmap.size()));
    file.close();
    try {
        const QImage picture = LoadBitmap(path);
        ADD_FAILURE() << "decoded " << picture.width() << " x " << picture.height();
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.File(), path);
        EXPECT_NE(std::string(error.what()).find("2570 × 2570 bodů"), std::string::npos)
            << error.what();
    }
}

TEST(Bitmaps, MissingOrDamagedFilesNameTheFile) {
    TempFolder folder;
    const auto damaged = folder.Path() / "Damaged.bmp";
    QFile file(PathText(damaged));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts with the BM signature but has only 21 bytes, too few for even the shortest headers,
    // so the file must be refused for what follows the signature.
    file.write("BM this is no picture");
    file.close();
    for (const auto& path : {folder.Path() / "Missing.bmp", damaged}) {
        try {
            LoadBitmap(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), path);
            EXPECT_NE(std::string(error.what()).find(PathUtf8(path.filename())), std::string::npos);
            // The reason has to close the message: the damaged file is reported as damaged or
            // incomplete, and the one that was never created as not existing.
            EXPECT_TRUE(std::string(error.what())
                            .ends_with(path == damaged ? "obrázek je poškozený nebo neúplný"
                                                       : "soubor neexistuje"))
                << error.what();
        }
    }
}

} // namespace
} // namespace padanka::test
