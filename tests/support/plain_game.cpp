/*
 * Runs a whole game in memory, driven by two byte sequences. The constructor ties the board and
 * preview to plain cells; PlayOn then turns each move byte into a step of the piece and does the
 * landing work itself, with no timer tick involved. The game state lasts between calls, but the
 * random numbers start again from the first byte given.
 */
#include "support/plain_game.h"

#include "engine/rows.h"
#include "engine/sound_cues.h"

namespace padanka::test {
namespace {

class Silence final : public SoundCues {
public:
    void Play(SoundCue) override {}
    void Prepare(SoundCue) override {}
    void PlayPrepared() override {}
};

} // namespace

// Needs a bound above zero. With bound 7 a byte of 9 gives 2; once the bytes run out, each draw
// gives 0.
int PlainGame::ByteRandom::Below(int bound) {
    const int value = next_ < bytes_.size() ? bytes_[next_] : 0;
    ++next_;
    return value % bound;
}

PlainGame::PlainGame() : state_(digits_, timer_) {
    for (int i = 0; i < BoardCells::CellCount; ++i) {
        state_.Board.Attach(i, cells_[i]);
    }
    for (int i = 0; i < PreviewCells::CellCount; ++i) {
        state_.Preview.Attach(i, previewCells_[i]);
    }
}

void PlainGame::PlayOn(std::span<const std::uint8_t> moves, std::span<const std::uint8_t> numbers) {
    Silence silence;
    ByteRandom random(numbers);
    TPiece& piece = state_.Piece;
    for (const std::uint8_t move : moves) {
        if (piece.GameOver) {
            return;
        }
        // Every byte value is a valid move: 6 leaves 2 and turns the piece, 7 leaves 3 and moves
        // it down.
        switch (move % 4) {
        case 0:
            piece.Move(-1, 0, 0, state_.Board, silence);
            break;
        case 1:
            piece.Move(1, 0, 0, state_.Board, silence);
            break;
        case 2:
            piece.Move(0, 0, -1, state_.Board, silence);
            break;
        default:
            if (!piece.Move(0, 1, 0, state_.Board, silence)) {
                // Full rows go before the spawn, so the new piece meets the board as the landing
                // left it.
                ClearRows(state_.Board, state_.Scores, timer_, silence);
                state_.Scores.AddPoints(5);
                piece.Spawn(state_.NextPiece, state_.Preview, false, random, state_.Board);
            }
            break;
        }
    }
}

} // namespace padanka::test
