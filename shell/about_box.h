#pragma once

#include "platform/widgets/picture_button.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/surface.h"

#include <filesystem>
#include <memory>

namespace padanka {

// The about box: a borderless picture that stays on top of every window, closed
// only by the "OK" drawn on it.
class TAboutBox final : public Surface {
public:
    TAboutBox(QWidget* owner, const std::filesystem::path& programDir);

    PictureButton& MTranBtn1() { return *mTranBtn1_; }

    // Shows the box centred on the screen, without waiting for it.
    void ShowCentred();
    void MTranBtn1Click() { hide(); }

private:
    std::unique_ptr<PictureControl> image1_;
    std::unique_ptr<PictureButton> mTranBtn1_;
    std::unique_ptr<PictureButton> mTranBtn2_;
};

} // namespace padanka
