/*
 * Plays one sound per cue, and only while the device check has offered sound and it is switched
 * on. Play is Prepare followed by PlayPrepared, with prepared_ carrying the file's name between
 * them. Failures thrown at once and those the device sends later both end in ReportOnce, keyed by
 * file name.
 */
#include "flow/sound_step.h"

#include "flow/game_view.h"
#include "layout/program_folder.h"
#include "platform/audio/sound_player.h"
#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"

namespace padanka {

std::string_view SoundFileOf(SoundCue cue) {
    switch (cue) {
    case SoundCue::Start:
        return files::StartSound;
    case SoundCue::Landing:
        return files::LandingSound;
    case SoundCue::Row:
        return files::RowSound;
    case SoundCue::Turn:
        return files::TurnSound;
    case SoundCue::GameOver:
        return files::GameOverSound;
    }
    return files::LandingSound;
}

SoundStep::SoundStep(SoundPlayer& player, const std::filesystem::path& programDir, GameView& view,
                     Reporter report)
    : player_(player), programDir_(programDir), view_(view), report_(std::move(report)) {
    player_.SetFailureHandler(
        [this](const std::filesystem::path& file, const std::string& message) {
            ReportDeviceFailure(file, message);
        });
}

SoundStep::~SoundStep() {
    // The handler captured this object, so the player must drop it before the object goes.
    player_.SetFailureHandler(nullptr);
}

void SoundStep::CheckAtStartup() {
    offered_ = on_ = false;
    Show();
    try {
        player_.SetFileName(FindNoCase(programDir_, files::LandingSound));
    } catch (...) {
        return;
    }
    // self_ is the one lasting strong reference, so lock fails once this object is gone; an empty
    // text means the check passed.
    player_.CheckDevice([self = std::weak_ptr(self_)](const std::string& failure) {
        const auto step = self.lock();
        if (step && failure.empty()) {
            (*step)->offered_ = (*step)->on_ = true;
            (*step)->Show();
        }
    });
}

void SoundStep::SwitchSound() {
    if (offered_) {
        on_ = !on_;
        Show();
    }
}

void SoundStep::Show() {
    view_.ShowSound(offered_, on_);
}

void SoundStep::Attempt(const std::string& file, const std::function<void()>& step) {
    try {
        step();
    } catch (const PlatformError& error) {
        ReportOnce(file, error.what());
    } catch (const std::exception& error) {
        ReportOnce(file,
                   PlatformError("Nelze přehrát zvuk", programDir_ / file, error.what()).what());
    } catch (...) {
        ReportOnce(file, PlatformError("Nelze přehrát zvuk", programDir_ / file).what());
    }
}

void SoundStep::ReportOnce(const std::string& file, const std::string& message) {
    if (reported_.insert(file).second && report_) {
        report_(message);
    }
}

void SoundStep::ReportDeviceFailure(const std::filesystem::path& file, const std::string& message) {
    // The device names only the path; mapping it back to the asked name keeps one file from being
    // reported under two.
    const auto sound = soundOfFile_.find(file);
    ReportOnce(sound != soundOfFile_.end() ? sound->second : PathUtf8(file.filename()), message);
}

void SoundStep::Prepare(SoundCue cue) {
    if (!SoundOn()) {
        return;
    }
    prepared_ = std::string(SoundFileOf(cue));
    Attempt(prepared_, [&] {
        // Closed before the search, so the last sound is closed even if the new file is not found.
        player_.Close();
        const std::filesystem::path path = FindNoCase(programDir_, prepared_);
        // Noted before Open, so a failure while opening already finds its name.
        soundOfFile_[path] = prepared_;
        player_.SetFileName(path);
        player_.Open();
    });
}

void SoundStep::PlayPrepared() {
    if (SoundOn()) {
        Attempt(prepared_, [&] { player_.Play(); });
    }
}

void SoundStep::Play(SoundCue cue) {
    if (!SoundOn()) {
        return;
    }
    Prepare(cue);
    // Runs even when Prepare failed; a second failure under the same name is not reported again.
    PlayPrepared();
}

} // namespace padanka
