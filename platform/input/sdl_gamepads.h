#pragma once

#include "platform/input/gamepad_actions.h"

#include <map>
#include <string>

struct _SDL_GameController;

namespace padanka {

// The pads that SDL's game-controller layer knows (it maps hundreds of
// Xbox-, PlayStation- and Switch-style pads and handhelds' controls to one
// standard layout). Made once a pad may be there: making it loads SDL and
// starts that layer, which finds the pads already connected.
class SdlGamepads {
public:
    // Where what the pads did goes, in the order they did it.
    class Listener {
    public:
        virtual ~Listener() = default;
        // node: the pad's device node, empty when it has none (a virtual pad).
        virtual void PadAdded(int pad, const std::string& node) = 0;
        virtual void PadRemoved(int pad) = 0;
        virtual void Button(int pad, PadButton button, bool pressed) = 0;
        virtual void Axis(int pad, PadAxis axis, int value) = 0;
    };

    // Throws std::runtime_error when SDL cannot be loaded or its layer started.
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Reads what the pads have sent and what came and went since the last read.
    void Read(Listener& listener);

private:
    void Open(int deviceIndex, Listener& listener);

    std::map<int, _SDL_GameController*> open_;
};

} // namespace padanka
