/*
 * Puts empty files into a temporary runtime folder and a temporary card folder, then asks
 * SoundDeviceMayExist for its verdict on them. The environment goes in as a lookup function and
 * the card folder as a path, so a case describes a whole machine without touching the process's
 * own variables. The cases share both folders, which is why each one starts by removing what an
 * earlier case may have left there.
 */
#include "platform/audio/sound_system_unix.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace padanka::test {
namespace {

// Whether the game may find a sound device, from the sockets of the servers,
// the sound cards and the environment, as a start-up without SDL sees them.
TEST(SoundDevicePresence, OnlyNoServerNoCardAndNoChosenDriverMeanNoDevice) {
    TempFolder folder;
    const auto runtime = folder.Path() / "runtime";
    const auto cards = folder.Path() / "snd";
    // This makes runtime as well, the folder the PipeWire file is put in.
    std::filesystem::create_directories(runtime / "pulse");
    std::filesystem::create_directories(cards);
    // The stream creates an ordinary empty file, not a socket, so the cases expecting true hold
    // only while the name's presence is enough.
    const auto touch = [](const std::filesystem::path& file) { std::ofstream{file}; };
    // Removing a file that is not there is no error, so this may run before the first case. A file
    // used by a new case belongs in this list too, or it stays for the cases after it.
    const auto remove = [&] {
        for (const auto& file : {runtime / "pulse" / "native", runtime / "pipewire-0",
                                 cards / "pcmC0D0p", cards / "pcmC0D0c", cards / "controlC0"}) {
            std::filesystem::remove(file);
        }
    };
    const struct {
        const char* what;
        std::vector<std::filesystem::path> files;
        std::map<std::string, std::string> environment;
        bool mayExist;
    } cases[] = {
        {"nothing at all", {}, {}, false},
        {"a card that only records", {cards / "pcmC0D0c", cards / "controlC0"}, {}, false},
        {"a card that plays", {cards / "pcmC0D0p"}, {}, true},
        {"a PulseAudio socket", {runtime / "pulse" / "native"}, {}, true},
        {"a PipeWire socket", {runtime / "pipewire-0"}, {}, true},
        {"PULSE_SERVER naming a missing socket",
         {},
         {{"PULSE_SERVER", "unix:" + (folder.Path() / "gone").string()}},
         false},
        {"PULSE_SERVER naming an existing socket",
         {runtime / "pulse" / "native"},
         {{"PULSE_SERVER", "unix:" + (runtime / "pulse" / "native").string()}},
         true},
        {"PULSE_SERVER on another host", {}, {{"PULSE_SERVER", "tcp:sound.example:4713"}}, true},
        {"PIPEWIRE_REMOTE naming a missing socket", {}, {{"PIPEWIRE_REMOTE", "elsewhere"}}, false},
        {"a driver chosen for SDL", {}, {{"SDL_AUDIODRIVER", "dummy"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remove();
        for (const auto& file : c.files) {
            touch(file);
        }
        std::map<std::string, std::string> environment = c.environment;
        environment.emplace("XDG_RUNTIME_DIR", runtime.string());
        // The returned text belongs to the map, which outlives the call below. An absent name
        // gives nullptr, as getenv does.
        const Environment lookup = [&](const char* name) -> const char* {
            const auto value = environment.find(name);
            return value != environment.end() ? value->second.c_str() : nullptr;
        };
        EXPECT_EQ(SoundDeviceMayExist(lookup, cards), c.mayExist);
    }
}

} // namespace
} // namespace padanka::test
