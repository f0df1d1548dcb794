#pragma once

#include <string_view>

namespace padanka {

// The sounds the play field asks for. Whether sound is on, and what a failing
// sound does, is the listener's business: the play field goes on either way.
class SoundCues {
public:
    virtual ~SoundCues() = default;
    // Closes the sound before, then opens and plays the named sound file.
    virtual void Play(std::string_view file) = 0;
    // The first half of Play: close, open the named file, but do not play it yet.
    virtual void Prepare(std::string_view file) = 0;
    // The second half: play what Prepare opened.
    virtual void PlayPrepared() = 0;
};

} // namespace padanka
