#include "support/game_fixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

namespace padanka::testing {

ProgramFolder::ProgramFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings_.Path().string()));
    WriteTestSkin(DefaultSkin());
    WriteBitmap(Path() / "About.bmp", 303, 236, QColor(0, 0, 64));
    for (const char* sound : SoundFiles) {
        QFile file(QString::fromStdString((Path() / sound).string()));
        file.open(QIODevice::WriteOnly);
    }
}

QString ProgramFolder::StoredSkin() {
    return QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000"))
        .value(QStringLiteral("Skin"))
        .toString();
}

void ProgramFolder::StoreSkin(const QString& value) {
    QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000"))
        .setValue(QStringLiteral("Skin"), value);
}

void GameFixture::SetUp() {
    folder = std::make_unique<ProgramFolder>();
}

void GameFixture::StartProgram() {
    program =
        std::make_unique<Program>(ShellServices{folder->Path(), random, player, dialogs, clock});
}

void GameFixture::Choose(const QString& caption) {
    dialogs.menuChoices.push_back(caption);
    Form().VolbyClick();
    QCoreApplication::processEvents();
}

void GameFixture::PressKey(Qt::Key key, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&Form(), &event);
}

void GameFixture::ReleaseKey(Qt::Key key, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&Form(), &event);
}

void GameFixture::NewGame(std::initializer_list<int> randomNumbers) {
    random.Push(randomNumbers);
    Choose(QStringLiteral("Nová hra"));
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, QPointF(position), QPointF(widget.mapToGlobal(position)), button,
                      buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

} // namespace padanka::testing
