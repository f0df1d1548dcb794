#include "support/fakes.h"

#include "platform/error.h"

#include <new>

namespace padanka::test {

std::string TextScoreDisplay::Text(std::int32_t value, int places) const {
    const std::vector<int> digits = ShownDigits(value, places);
    std::string text;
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
    calls.push_back("open " + name);
    if (failing.contains(name) || !std::filesystem::exists(file_)) {
        throw PlatformError("Nelze otevřít zvuk", file_);
    }
    if (exhausting.contains(name)) {
        throw std::bad_alloc();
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
