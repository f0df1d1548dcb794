// A saved game through the game's reader and its check; an accepted record is
// applied to a game over plain cells, which then plays on with the rest of the
// input as its moves and random numbers.
#include "scratch_folder.h"
#include "support/plain_game.h"

#include "platform/system/error.h"
#include "records/saved_game.h"

#include <cstddef>
#include <cstdint>

using namespace padanka;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const std::filesystem::path file = fuzzing::ScratchFolder() / "hra.pds";
    fuzzing::WriteInput(file, input);

    TSavedGame game;
    try {
        game = ReadSavedGameFile(file);
    } catch (const PlatformError&) {
        if (size >= SavedGameSize &&
            !CheckSavedGame(DecodeSavedGame(input.first<SavedGameSize>())).has_value()) {
            fuzzing::Broken("a fit record was refused");
        }
        return 0;
    }
    if (size < SavedGameSize) {
        fuzzing::Broken("a file shorter than a record was accepted");
    }

    test::PlainGame plain;
    ApplySavedGame(game, plain.State());
    if (CaptureSavedGame(plain.State()) != game) {
        fuzzing::Broken("the applied game differs from its record");
    }
    const std::span<const std::uint8_t> rest = input.subspan(SavedGameSize);
    plain.PlayOn(rest.first(rest.size() / 2), rest.subspan(rest.size() / 2));
    if (const auto fault = CheckSavedGame(CaptureSavedGame(plain.State()))) {
        fuzzing::Broken("play went on to a game that cannot be opened again");
    }
    return 0;
}
