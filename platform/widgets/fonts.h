#pragma once

#include <QFont>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace padanka {

// Maps the font names the game's look was drawn for to fonts this system has
// (metric-compatible ones where they exist). Call once, before any window.
void RegisterFontSubstitutes();

// A font by family, character height in pixels and weight.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

// The windows' own font: MS Sans Serif, 8 point.
QFont WindowFont();

// Qt's own texts (message boxes, buttons, fields) in the windows' font. Its
// size is in pixels, so they grow with the factor the windows are drawn at,
// as the skins do; the system's fonts are sized for its own scale (1.25,
// 1.5), which the game rounds. Call once the application exists.
void UseWindowFontThroughout();

// Reads the system's font configuration and font list on a thread of its own
// while the application and the windows are made: reading them costs more
// than making the main window, so the first text measured then waits only for
// what is left. Make it first thing in main, and call ApplicationMade once the
// application exists and the substitutes are registered; it lives until the
// end of main.
class FontListLoading {
public:
    FontListLoading();
    ~FontListLoading();
    FontListLoading(const FontListLoading&) = delete;
    FontListLoading& operator=(const FontListLoading&) = delete;

    void ApplicationMade();

private:
    enum class Application { Coming, Made, Gone };

    void Load();
    void Tell(Application state);

    std::mutex mutex_;
    std::condition_variable told_;
    Application application_ = Application::Coming;
    std::thread thread_;
};

} // namespace padanka
