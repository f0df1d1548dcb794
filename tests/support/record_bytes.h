#pragma once

#include "platform/files/record_file.h"
#include "records/saved_game.h"
#include "records/top_table.h"
#include "support/plain_game.h"

namespace padanka::test {

// A valid, ordered table's bytes: places 1 to 10 with scores 100 down to 91.
inline Bytes OrderedTableBytes() {
    Bytes bytes(TopTableSize, 0);
    for (int place = 0; place < TopPlaces; ++place) {
        bytes[std::size_t(place) * TopEntrySize] = std::uint8_t(place + 1);
        bytes[std::size_t(place) * TopEntrySize + 24] = std::uint8_t(100 - place);
    }
    return bytes;
}

// The bytes of a saved game with this score and falling piece.
inline Bytes SavedGameBytesOf(std::int32_t score, const TPiece& piece) {
    PlainGame game;
    game.State().Scores.Score = score;
    game.State().Piece = piece;
    game.State().Piece.Draw(game.State().Board);
    const SavedGameBytes bytes = EncodeSavedGame(CaptureSavedGame(game.State()));
    return Bytes(bytes.begin(), bytes.end());
}

} // namespace padanka::test
