#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The names of the files the game finds in its program folder and in a skin
// folder. Every file is looked up by these names without regard to case.
namespace padanka::files {

inline constexpr std::string_view SkinsFolder = "skins";
inline constexpr std::string_view DefaultSkin = "SpacePadanka 2001";

inline constexpr std::string_view Background = "Form.bmp";
inline constexpr std::string_view OptionsButton = "Options.bmp";
inline constexpr std::string_view PreviewBackground = "Prev.bmp";
inline constexpr std::string_view Cube = "Cube.bmp";

// The pictures of the digits 0 to 9 of the score and level, by digit.
inline constexpr std::array<std::string_view, 10> DigitPictures{
    "0.bmp", "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp", "8.bmp", "9.bmp"};

// Every picture that makes a skin folder complete.
inline constexpr std::array<std::string_view, 14> SkinPictures = [] {
    std::array<std::string_view, 14> pictures{Background, OptionsButton, PreviewBackground, Cube};
    for (std::size_t digit = 0; digit < DigitPictures.size(); ++digit) {
        pictures[4 + digit] = DigitPictures[digit];
    }
    return pictures;
}();

inline constexpr std::string_view StartSound = "start.wav";
inline constexpr std::string_view LandingSound = "down.wav";
inline constexpr std::string_view RowSound = "line.wav";
inline constexpr std::string_view TurnSound = "rotace.wav";
inline constexpr std::string_view GameOverSound = "konec.wav";
inline constexpr std::array<std::string_view, 5> Sounds{StartSound, LandingSound, RowSound,
                                                        TurnSound, GameOverSound};

inline constexpr std::string_view TopTable = "Top10.sco";
inline constexpr std::string_view AboutPicture = "About.bmp";
inline constexpr std::string_view WindowIcon = "Padanka.png";

} // namespace padanka::files
