#pragma once

#include "platform/widgets/picture_button.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/picture_text.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/text_label.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace padanka {

// The about box: a borderless picture that stays on top of every window, closed
// by the "OK" drawn on it, or by Enter, Esc or Space as that OK.
class TAboutBox final : public Surface {
public:
    TAboutBox(QWidget* owner, const std::filesystem::path& programDir);

    PictureButton& MTranBtn1() { return *mTranBtn1_; }

    // Shows the box centred on the screen, without waiting for it.
    void ShowCentred();
    void MTranBtn1Click() { hide(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<PictureControl> image1_;
    std::vector<std::unique_ptr<PictureText>> drawnWords_;
    std::unique_ptr<PictureButton> mTranBtn1_;
    std::unique_ptr<TextLabel> mTranBtn2_;
};

} // namespace padanka
