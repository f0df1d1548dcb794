#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace padanka::test {

// The colour of the test skin's picture of a digit: red 10 * digit + 5.
QColor DigitColour(int digit);
// Reads back which digit a picture of the test skin shows, or -1.
int DigitShown(const QImage& picture);

// Writes a small but complete skin of single-colour BMP pictures into folder;
// tint adds to the red of the background, button and preview pictures.
void WriteTestSkin(const std::filesystem::path& folder, int cubeRed = 200, int tint = 0);
// Leaves the test skin's pause slot see-through only up to width columns from
// the label's corner, as the skins made for the old game's narrower font do.
void NarrowPauseSlot(const std::filesystem::path& folder, int width);
void WriteBitmap(const std::filesystem::path& file, int width, int height, const QColor& colour);

} // namespace padanka::test
