#pragma once

#include "platform/widgets/picture_control.h"
#include "platform/widgets/surface.h"

#include <memory>
#include <vector>

namespace padanka {

class TForm1;

// The small borderless window glued to the main window's right edge that shows
// the next piece in a 4 x 4 grid.
class TForm4 final : public Surface {
public:
    // Loads its background and cells from the main window's skin folder and
    // attaches its 16 cells to the game's preview grid.
    explicit TForm4(TForm1& mainWindow);

    PictureControl& PreviewCell(int index) { return *cells_.at(index); }

    // Switches the preview on or off from the menu item "Preview".
    void PrewClick();
    // Shows the window beside the main window's current position.
    void ShowBesideMainWindow();
    void PozadiPrevClick();
    // Loads the current skin's pictures into the background and every cell,
    // each cell keeping its shown state.
    void ReloadPictures();

private:
    TForm1& mainWindow_;
    std::unique_ptr<PictureControl> pozadiPrev_;
    std::vector<std::unique_ptr<PictureControl>> cells_;
};

} // namespace padanka
