#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace padanka {

// Windows bitmaps may code their pixels in runs (8 or 4 bits a pixel). The
// runs may end before the picture is filled, or skip pixels, which the format
// allows; Qt's reader leaves such pixels undefined. These are decoded here
// instead, with every pixel the runs do not cover taking colour index 0, as
// Windows shows them.

// Whether the bytes start with the header of such a bitmap.
bool IsRunLengthBitmap(std::span<const std::uint8_t> bytes);

// The picture as 8-bit indices into its colour table, which has an entry for
// every index the pixels can hold. A null image when the headers or the colour
// table do not fit in the bytes, or the picture has no pixels or more than
// largestSide on a side.
QImage DecodeRunLengthBitmap(std::span<const std::uint8_t> bytes, int largestSide);

} // namespace padanka
