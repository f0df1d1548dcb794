/*
 * Drives the program's windows by key events alone and checks which of them open, close or keep
 * the fall running. The fixture starts the program and shows the main window, then the tests send
 * keys to the main window, the about box or the Top10 table. Menus appear through the scripted
 * dialogs object, which records where they opened, can run a hook while one is open and supplies
 * the chosen item. Several tests walk through a list of cases on one running program, so a case
 * must leave behind the state that the next one starts from.
 */
#include "records/top_table_dialog.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QKeyEvent>

namespace padanka::test {
namespace {

// Both events are delivered synchronously, so the handlers have run when this returns. The release
// is sent even if the press closed the widget, so the widget object must outlive being hidden.
void SendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

class KeyboardCommandsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        Form().show();
    }
};

// Without a mouse the options menu opens by the desktops' context-menu keys,
// at the options button, holding the fall exactly as a click does.
TEST_F(KeyboardCommandsTest, MenuKeyAndShiftF10OpenTheOptionsMenuAsAClickDoes) {
    // The keypad flag must not matter, while Ctrl or Alt added to an otherwise valid key must keep
    // the menu shut.
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {"Menu", Qt::Key_Menu, Qt::NoModifier, true},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"Shift+F10 on a keypad", Qt::Key_F10, Qt::ShiftModifier | Qt::KeypadModifier, true},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Ctrl+Shift+F10", Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false},
        {"Alt+Menu", Qt::Key_Menu, Qt::AltModifier, false},
        {"Shift+F9", Qt::Key_F9, Qt::ShiftModifier, false},
    };
    // Menu places are compared in screen coordinates, so the button's centre is mapped once; the
    // window must not move during the cases.
    const QPoint atButton = Form().mapToGlobal(View().Volby().Geometry().center());
    NewGame({SquareDraw, 0, SquareDraw, 0, SquareDraw, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.menuPlaces.clear();
        // Starts empty so that a hook that never ran fails the comparison below: an empty optional
        // is unequal to one holding false.
        std::optional<bool> runningWhileOpen;
        // The hook refers to a variable of this pass only, so it is replaced in the next pass and
        // cleared after the loop, before another menu opens.
        dialogs.whileShowing = [&] { runningWhileOpen = Timer().Enabled(); };
        // One game serves all cases, so a fall left held by the previous case stops the test here.
        ASSERT_TRUE(Timer().Enabled());
        SendKey(Form(), c.key, c.modifiers);
        if (!c.opens) {
            EXPECT_TRUE(dialogs.menuPlaces.empty());
            continue;
        }
        ASSERT_EQ(dialogs.menuPlaces.size(), 1u);
        EXPECT_EQ(dialogs.menuPlaces.front(), atButton);
        EXPECT_EQ(runningWhileOpen, std::optional<bool>(false)) << "the fall is held";
        EXPECT_TRUE(Timer().Enabled()) << "and given back";
    }

    // A chosen item runs as after a click: Preview by keys alone.
    dialogs.whileShowing = nullptr;
    dialogs.menuChoices.push_back(QStringLiteral("Preview"));
    SendKey(Form(), Qt::Key_Menu);
    // Lets anything the choice has queued run before the result is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(State().PreviewOn);
    EXPECT_TRUE(View().Prew().Checked());
}

TEST_F(KeyboardCommandsTest, TheMenuKeysOpenTheMenuInEveryStateAndLeaveItAsItWas) {
    // The rows build on each other and must keep this order: a game is started and paused, then
    // that same game is resumed and ended.
    const struct {
        const char* what;
        std::function<void()> into;
        bool running;
    } states[] = {
        {"no game", [] {}, false},
        {"paused",
         [&] {
             NewGame({SquareDraw, 0, SquareDraw, 0});
             PressKey(Qt::Key_F3);
         },
         false},
        {"game over",
         [&] {
             // Undoes the pause of the previous row, so that the game is running when it is
             // brought to its end.
             PressKey(Qt::Key_F3);
             EndGameAtTheNextTick();
         },
         false},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        state.into();
        // The counter runs on over the states, so only its growth by one is checked.
        const int shown = dialogs.menusShown;
        SendKey(Form(), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(dialogs.menusShown, shown + 1);
        EXPECT_EQ(Timer().Enabled(), state.running);
    }
}

TEST_F(KeyboardCommandsTest, TheAboutBoxClosesWithEnterEscOrSpaceAsItsOkDoes) {
    const struct {
        const char* what;
        int key;
        bool closes;
    } cases[] = {
        {"Enter", Qt::Key_Return, true}, {"keypad Enter", Qt::Key_Enter, true},
        {"Esc", Qt::Key_Escape, true},   {"Space", Qt::Key_Space, true},
        {"A", Qt::Key_A, false},         {"F3", Qt::Key_F3, false},
        {"Left", Qt::Key_Left, false},   {"Tab", Qt::Key_Tab, false},
    };
    TAboutBox& about = program->AboutBox();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        about.ShowCentred();
        ASSERT_TRUE(about.isVisible());
        SendKey(about, c.key);
        EXPECT_EQ(about.isVisible(), !c.closes);
        // Keys that must not close the box leave it open, so it is hidden here to give the next
        // case a fresh start.
        about.hide();
    }
}

TEST_F(KeyboardCommandsTest, EscClosesTheTableAsItsCloseBoxDoes) {
    Choose(QStringLiteral("Top10"));
    TForm5& table = program->Form5();
    ASSERT_TRUE(table.isVisible());
    SendKey(table, Qt::Key_Escape);
    EXPECT_FALSE(table.isVisible());
    Choose(QStringLiteral("Top10"));
    EXPECT_TRUE(table.isVisible()) << "and it opens again";
}

} // namespace
} // namespace padanka::test
