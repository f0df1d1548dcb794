/*
 * Sets up a game in temporary folders and drives it through menu choices, synthetic key and mouse
 * events and clock ticks fired by hand. SetUp only lays out the folders, so a test can still
 * change files, settings or the scripted fakes before StartProgram builds the program. Random
 * numbers are queued ahead of the action that draws them, because an empty queue throws.
 */
#include "support/game_fixture.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/system/path_text.h"
#include "records/top_table.h"
#include "support/wait_for.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

namespace padanka::test {

ProgramFolder::ProgramFolder() {
    // The path applies only to QSettings objects created after this call, so it comes before the
    // first one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathText(settings_.Path()));
    // Where the settings are no file of the test's own (the registry), every
    // test starts without a stored skin all the same.
    QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000")).clear();
    WriteTestSkin(DefaultSkin());
    WriteBitmap(Path() / "About.bmp", 303, 236, QColor(0, 0, 64));
    WriteTopTable({500, 400, 400, 300, 200, 100, 50, 40, 30, 20});
    for (std::string_view sound : files::Sounds) {
        QFile file(QString::fromStdString((Path() / sound).string()));
        file.open(QIODevice::WriteOnly);
    }
}

// The ten places get the one-letter names A to J, so scores[2] becomes rank 3 under the name C.
void ProgramFolder::WriteTopTable(const std::array<std::int32_t, 10>& scores) const {
    TopTable table;
    for (int place = 0; place < 10; ++place) {
        table[place].Rank = std::uint8_t(place + 1);
        table[place].NameLength = 1;
        table[place].Name[0] = std::uint8_t('A' + place);
        table[place].Score = scores[place];
    }
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    padanka::WriteTopTable(Path() / "Top10.sco", table);
}

QString ProgramFolder::StoredSkin() {
    return QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000"))
        .value(QStringLiteral("Skin"))
        .toString();
}

QString SkinSetting(const std::filesystem::path& folder) {
    return PathText(AsFolder(folder));
}

bool ProgramFolder::SettingsAreATestFile() const {
    return QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000"))
        .fileName()
        .startsWith(PathText(settings_.Path()));
}

void ProgramFolder::StoreSkin(const QString& value) {
    QSettings(QStringLiteral("Vorlak"), QStringLiteral("P2000"))
        .setValue(QStringLiteral("Skin"), value);
}

void GameFixture::SetUp() {
    folder = std::make_unique<ProgramFolder>();
}

bool GameFixture::ShowInFront() {
    Form().show();
    Form().activateWindow();
    return WaitFor([this] { return QApplication::activeWindow() == &Form(); });
}

// A second call builds the new program before the old one is destroyed.
void GameFixture::StartProgram() {
    program = std::make_unique<Program>(ShellServices{folder->Path(), folder->UserDataPath(),
                                                      random, player, dialogs, clock, end,
                                                      installed, openStartSkin});
}

// The caption is queued before the click, so that it is there when the menu asks for a choice.
void GameFixture::Choose(const QString& caption) {
    dialogs.menuChoices.push_back(caption);
    View().VolbyClick();
    QCoreApplication::processEvents();
}

// sendEvent delivers straight to the form and returns once the key has been handled.
void GameFixture::PressKey(Qt::Key key, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&Form(), &event);
}

void GameFixture::ReleaseKey(Qt::Key key, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&Form(), &event);
}

// The pushed pair is a kind and then an orientation. It joins the end of the queue, so numbers
// left over from earlier are drawn first, and the tick does nothing while the clock is stopped.
void GameFixture::EndGameAtTheNextTick() {
    State().Board.Show(4, 3);
    random.Push({LineDraw, 0});
    Tick();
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

} // namespace padanka::test
