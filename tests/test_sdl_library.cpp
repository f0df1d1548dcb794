#include "platform/system/sdl_library.h"
#include "platform/system/shared_library.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace padanka::test {
namespace {

// SDL's functions come from the real library, less the one a case leaves out,
// as an older SDL would lack it: sound needs only its own functions, and an SDL
// without the pads' functions still plays sound, with the pads off.
TEST(SdlLibraryLoading, SoundNeedsOnlyItsOwnFunctionsAndPadsAreOffWithoutTheirs) {
    void* library = LoadLibraryForGood(SdlLibraryFile);
    const struct {
        std::string missing;
        bool sound;
        bool pads;
    } cases[] = {
        {"", true, true},
        {"SDL_GameControllerPath", true, false},
        {"SDL_JoystickGetDeviceInstanceID", true, false},
        {"SDL_QueueAudio", false, false},
        {"SDL_TLSCleanup", false, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.missing);
        const auto lookup = [&](const char* name) {
            return name == entry.missing ? nullptr : LibraryFunction(library, name);
        };
        try {
            const SdlLibrary sdl = ResolveSdl(lookup);
            EXPECT_TRUE(entry.sound) << "resolved without " << entry.missing;
            EXPECT_NE(sdl.QueueAudio, nullptr);
            EXPECT_EQ(sdl.Pads.has_value(), entry.pads);
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(entry.sound) << error.what();
            EXPECT_NE(std::string(error.what()).find(entry.missing), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace padanka::test
