#pragma once

#include "flow/game_state.h"
#include "platform/system/random_source.h"
#include "platform/timer/fall_timer.h"

#include <array>
#include <cstdint>
#include <span>

namespace padanka::test {

// A game over plain flag cells, without a window, for programs that handle
// many games fast: score digits show nothing, sounds go nowhere and the timer
// never ticks on its own.
class PlainGame {
public:
    PlainGame();
    PlainGame(const PlainGame&) = delete;
    PlainGame& operator=(const PlainGame&) = delete;

    GameState& State() { return state_; }

    // Plays on from where the game stands: each byte of moves is one step
    // (left, right, turn or down); a refused step down lands the piece, clears
    // rows, scores and spawns the next piece from numbers. Stops at a game over.
    void PlayOn(std::span<const std::uint8_t> moves, std::span<const std::uint8_t> numbers);

private:
    class NoDigits final : public ScoreDisplay {
    public:
        void ShowScore(std::int32_t) override {}
        void ShowLevel(std::int32_t) override {}
    };
    class StillClock final : public TimerClock {
    public:
        void Start(unsigned) override {}
        void Stop() override {}
    };
    // Hands out the fuzzer's bytes as random numbers, then zeros.
    class ByteRandom final : public RandomSource {
    public:
        explicit ByteRandom(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
        int Below(int bound) override;

    private:
        std::span<const std::uint8_t> bytes_;
        std::size_t next_ = 0;
    };

    NoDigits digits_;
    StillClock clock_;
    FallTimer timer_{clock_};
    std::array<FlagCell, BoardCells::CellCount> cells_;
    std::array<FlagCell, PreviewCells::CellCount> previewCells_;
    GameState state_;
};

} // namespace padanka::test
