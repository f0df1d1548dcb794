#include "platform/widgets/fonts.h"

#ifndef _WIN32
#include "platform/widgets/widgets_unix.h"
#endif

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace padanka {

void RegisterFontSubstitutes() {
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), mono);
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

void UseWindowFontThroughout() {
    QApplication::setFont(WindowFont());
}

FontListLoading::FontListLoading() : thread_([this] { Load(); }) {}

FontListLoading::~FontListLoading() {
    Tell(Application::Gone);
    thread_.join();
}

void FontListLoading::ApplicationMade() {
    Tell(Application::Made);
}

void FontListLoading::Tell(Application state) {
    {
        const std::lock_guard lock(mutex_);
        if (application_ != Application::Coming) {
            return;
        }
        application_ = state;
    }
    told_.notify_one();
}

// Qt's font database needs the application, and is safe to use from any thread:
// it loads the list under its own lock, so a text measured meanwhile waits for
// it and never loads it twice.
void FontListLoading::Load() {
    // Windows keeps its fonts in the system, with no configuration to read first.
#ifndef _WIN32
    ReadFontConfiguration();
#endif
    std::unique_lock lock(mutex_);
    told_.wait(lock, [this] { return application_ != Application::Coming; });
    if (application_ == Application::Made) {
        lock.unlock();
        QFontDatabase::families();
        // Also finds the fallbacks of the windows' font, which Qt keeps for every thread.
        QFontMetrics(WindowFont()).height();
    }
}

} // namespace padanka
