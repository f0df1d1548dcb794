#include "flow/sound_step.h"

#include "layout/program_folder.h"
#include "platform/error.h"
#include "platform/file_names.h"
#include "platform/popup_menu.h"
#include "platform/sound_player.h"

namespace padanka {

SoundStep::SoundStep(SoundPlayer& player, const std::filesystem::path& programDir,
                     MenuItem& soundItem, Reporter report)
    : player_(player), programDir_(programDir), soundItem_(soundItem), report_(std::move(report)) {}

void SoundStep::CheckAtStartup() {
    try {
        player_.SetFileName(FindNoCase(programDir_, files::LandingSound));
        player_.Open();
    } catch (...) {
        soundItem_.SetEnabled(false);
        soundItem_.SetChecked(false);
    }
}

bool SoundStep::SoundOn() const {
    return soundItem_.Checked();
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

void SoundStep::Prepare(std::string_view file) {
    if (!SoundOn()) {
        return;
    }
    prepared_ = std::string(file);
    Attempt(prepared_, [&] {
        player_.Close();
        player_.SetFileName(FindNoCase(programDir_, prepared_));
        player_.Open();
    });
}

void SoundStep::PlayPrepared() {
    if (SoundOn()) {
        Attempt(prepared_, [&] { player_.Play(); });
    }
}

void SoundStep::Play(std::string_view file) {
    if (!SoundOn()) {
        return;
    }
    Prepare(file);
    PlayPrepared();
}

} // namespace padanka
