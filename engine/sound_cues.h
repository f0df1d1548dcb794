#pragma once

namespace padanka {

// The moments of play that have a sound of their own.
enum class SoundCue { Start, Landing, Row, Turn, GameOver };

// The sounds the play field asks for, by cue: which file a cue plays, whether
// sound is on and what a failing sound does are the listener's business; the
// play field goes on either way.
class SoundCues {
public:
    virtual ~SoundCues() = default;
    // Closes the sound before, then opens and plays the cue's sound.
    virtual void Play(SoundCue cue) = 0;
    // The first half of Play: close, open the cue's sound, but do not play it yet.
    virtual void Prepare(SoundCue cue) = 0;
    // The second half: play what Prepare opened.
    virtual void PlayPrepared() = 0;
};

} // namespace padanka
