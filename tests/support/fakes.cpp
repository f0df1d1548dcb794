/*
 * Replaces the score pictures with text and the sound device with a list of calls, so tests can
 * read what was shown and played. Sets of names choose which digits or sounds fail, and how: Open
 * throws, Play reports later through the handler, CheckDevice passes a message to its answer.
 */
#include "support/fakes.h"

#include "platform/system/error.h"

#include <QCoreApplication>
#include <new>

namespace padanka::test {

std::string TextScoreDisplay::Text(std::int32_t value, int places) const {
    const std::vector<int> digits = ShownDigits(value, places);
    std::string text;
    // The digits are taken from last to first, so that the text reads from left to right.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (failing.contains(*digit)) {
            throw PlatformError("Nelze načíst obrázek", std::to_string(*digit) + ".bmp");
        }
        text += char('0' + *digit);
    }
    return text;
}

void RecordingPlayer::Open() {
    const std::string name = file_.filename().string();
    // Noted before the checks, so failed attempts are listed too.
    calls.push_back("open " + name);
    if (failing.contains(name) || !std::filesystem::exists(file_)) {
        throw PlatformError("Nelze otevřít zvuk", file_);
    }
    if (exhausting.contains(name)) {
        throw std::bad_alloc();
    }
}

void RecordingPlayer::Play() {
    const std::string name = file_.filename().string();
    calls.push_back("play " + name);
    if (deviceFailing.contains(name)) {
        // Queued, so the failure arrives from the event loop after Play has returned. The file is
        // copied because file_ may name another sound by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, file = file_] {
                if (failureHandler_) {
                    failureHandler_(
                        file,
                        PlatformError("Nelze přehrát zvuk", file, "zvukové zařízení chybí").what());
                }
            },
            Qt::QueuedConnection);
    }
}

void RecordingPlayer::CheckDevice(CheckAnswer answer) {
    const std::string name = file_.filename().string();
    calls.push_back("check " + name);
    // A held check comes before the failure sets; the answer is kept for the test to call later.
    if (holdDeviceCheck) {
        heldDeviceCheck = std::move(answer);
    } else if (failing.contains(name) || !std::filesystem::exists(file_)) {
        answer("Nelze otevřít zvuk " + name);
    } else if (exhausting.contains(name)) {
        answer(std::bad_alloc().what());
    } else {
        answer(deviceCheckFailure);
    }
}

std::vector<std::string> RecordingPlayer::Played() const {
    std::vector<std::string> played;
    for (const std::string& call : calls) {
        if (call.starts_with("play ")) {
            played.push_back(call.substr(5));
        }
    }
    return played;
}

} // namespace padanka::test
