/*
 * Checks the main window by its geometry, its rendered pixels and its answers to mouse events. The
 * fixture starts the program and shows the window at a fixed place; mouse points are given in the
 * window's own coordinates. Drawing tests change the game state or the caption, grab the window
 * and read single pixels, relying on the colours of the test skin. The other tests follow a press
 * through dragging, the small buttons and minimising, and check that the preview window and the
 * fall timer keep in step with the main window.
 */
#include "support/board_fixture.h"
#include "support/game_fixture.h"

#include "layout/window_layout.h"
#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace padanka::test {
namespace {

class MainWindowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        Form().move(100, 100);
        Form().show();
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        SendMouse(Form(), QEvent::MouseButtonPress, at, button, button, modifiers);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        SendMouse(Form(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A move has no button that caused it, but reports the left one as still held, as Qt does
    // during a real drag.
    void DragTo(QPoint at) {
        SendMouse(Form(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
};

// Fires the fall timer's clock whenever the watched window is hidden or shown,
// and counts the ticks that then reached the game.
class TickProbe final : public QObject {
public:
    // Only references are kept, so the clock and the state must outlive the probe.
    TickProbe(ManualClock& clock, const GameState& state) : clock_(clock), state_(state) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show) {
            ++stepsSeen;
            // A tick that reaches the game moves the piece, so a changed row tells it from one
            // that was held back.
            const int row = state_.Piece.Row;
            clock_.Fire();
            ticks += state_.Piece.Row != row ? 1 : 0;
        }
        // The event is passed on, so the watched window still hides and shows as usual.
        return false;
    }
    int stepsSeen = 0;
    int ticks = 0;

private:
    ManualClock& clock_;
    const GameState& state_;
};

TEST_F(MainWindowTest, WindowIsBorderlessAndItsControlsStandAtTheirPlaces) {
    EXPECT_EQ(Form().size(), QSize(335, 473));
    EXPECT_TRUE(Form().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Form().windowFlags() & Qt::WindowMinimizeButtonHint)
        << "Windows minimises from the taskbar only a window with the minimise box";
    EXPECT_TRUE(Form().windowFlags() & Qt::WindowSystemMenuHint) << "Alt+Space";
    EXPECT_EQ(Form().windowTitle(), "Padanka 2000") << "what the taskbar shows";
    EXPECT_EQ(View().Pauza().Geometry().topLeft(), QPoint(226, 420)) << "grows to the right";
    EXPECT_GE(View().Pauza().Geometry().width(), 45);
    EXPECT_GE(View().Pauza().Geometry().height(), 13);
    EXPECT_EQ(View().Volby().Geometry(), QRect(220, 381, 80, 25));
    EXPECT_EQ(View().About().Geometry(), QRect(280, 5, 16, 16));
    EXPECT_EQ(View().Mini().Geometry(), QRect(296, 5, 16, 16));
    EXPECT_EQ(View().Koncos().Geometry(), QRect(312, 5, 16, 16));
    EXPECT_EQ(View().Panel1().Geometry(), QRect(32, 201, 149, 70));
    // Index 0 is the rightmost digit of the score and higher ones go left by 16 pixels: 305 - 5 ×
    // 16 = 225 for index 5.
    EXPECT_EQ(View().Digit(5).Geometry(), QRect(225, 105, 16, 22)) << "Sc5";
    EXPECT_EQ(View().Digit(0).Geometry(), QRect(305, 105, 16, 22)) << "Sc0";
    // The second group starts at index 6, again from the right, but stands 14 pixels apart (303
    // and 289), so its 16-pixel digits overlap by 2.
    EXPECT_EQ(View().Digit(7).Geometry(), QRect(289, 187, 16, 22)) << "Sp1";
    EXPECT_EQ(View().Digit(6).Geometry(), QRect(303, 187, 16, 22)) << "Sp0";
    EXPECT_EQ(View().BoardCell(0).Geometry(), QRect(7, 45, 20, 20));
    EXPECT_EQ(View().BoardCell(1).Geometry(), QRect(7, 65, 20, 20)) << "column 1, row 2";
    EXPECT_EQ(View().BoardCell(20).Geometry(), QRect(27, 45, 20, 20)) << "column 2, row 1";
    // Indices run down a column of 20 before going to the next. Index 199 is the tenth column and
    // twentieth row: 7 + 9 × 20 = 187 and 45 + 19 × 20 = 425.
    EXPECT_EQ(View().BoardCell(199).Geometry(), QRect(187, 425, 20, 20));
    EXPECT_EQ(View().Volby().Hint(), "Změny nastavení");
    EXPECT_EQ(View().Koncos().Hint(), "Ukončí Padanka 2000");

    // The list fixes the order as well as the texts, and its empty string stands for the action
    // without a caption between Zvuk and Konec.
    const QStringList captions{"Nová hra",    "Otevřít hru", "Uložit hru", "Top10", "Preview",
                               "Vybrat skin", "Zvuk",        "",           "Konec"};
    QStringList shown;
    for (const QAction* action : View().Menu().Menu().actions()) {
        shown.push_back(action->text());
    }
    EXPECT_EQ(shown, captions);
}

TEST_F(MainWindowTest, BackgroundKeyColourShowsThePauseLabelAndCellsLieOnTop) {
    State().Board.Show(1, 1);
    const QImage shot = Form().grab().toImage();
    // Cell (1,1) covers x 7 to 26 and y 45 to 64, so this pixel lies within it, while x = 30 below
    // already belongs to the hidden cell of column 2.
    EXPECT_EQ(QColor(shot.pixel(10, 48)), QColor(200, 100, 0)) << "a shown cell";
    EXPECT_EQ(QColor(shot.pixel(30, 48)), QColor(20, 20, 90)) << "a hidden cell shows Form.bmp";
    bool pauseTextSeen = false;
    // Scans the label's smallest area, 45 × 13 pixels from (226,420). Bright pixels count as text;
    // a single pixel in the background's colour means that the label is covered there.
    for (int x = 226; x < 271; ++x) {
        for (int y = 420; y < 433; ++y) {
            const QColor colour(shot.pixel(x, y));
            EXPECT_NE(colour, QColor(20, 20, 90)) << "the key colour is left out";
            pauseTextSeen = pauseTextSeen || colour.lightness() > 128;
        }
    }
    EXPECT_TRUE(pauseTextSeen);
}

// The pause label lies beneath the background at 226,420, as wide as its
// caption; the skin's slot shows the whole caption, running or paused, on
// black: the window's pixels there are the caption drawn alone in the label's
// font.
TEST_F(MainWindowTest, ThePauseLabelShowsEachCaptionWhole) {
    const QFont font = WindowFont();
    NewGame({SquareDraw, 0, SquareDraw, 0});
    for (const QString& caption : {QStringLiteral("F3-Pauza"), QStringLiteral("F3-Pokračovat")}) {
        SCOPED_TRACE(caption.toStdString());
        // F3 switches between the two captions, so it is pressed only when the wanted one is not
        // shown yet: not for the first, once for the second.
        if (View().Pauza().Caption() != caption) {
            PressKey(Qt::Key_F3);
        }
        ASSERT_EQ(View().Pauza().Caption(), caption);
        const QImage shot = Form().grab().toImage();

        const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, caption);
        // The label never gets smaller than 45 × 13; a longer caption widens it from the same top
        // left corner.
        EXPECT_EQ(View().Pauza().Geometry(),
                  QRect(QPoint(226, 420), QSize(45, 13).expandedTo(size)))
            << "as wide as its caption";
        // A caption reaching beyond the slot would be cut off by the background, and the pixel
        // comparison below could not succeed.
        ASSERT_TRUE(layout::PauseSlot.contains(QRect(QPoint(226, 420), size)))
            << "the test skin's slot holds the caption";
        QImage alone(size, QImage::Format_RGB32);
        // A new QImage has undefined contents, so the black ground must be filled in before the
        // text is drawn.
        alone.fill(Qt::black);
        QPainter painter(&alone);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop, caption);
        // Drawing is finished before the pixels are read.
        painter.end();
        int differing = 0;
        int rightmostInk = 0;
        for (int x = 0; x < size.width(); ++x) {
            for (int y = 0; y < size.height(); ++y) {
                // The comparison adds 1 for a differing pixel, so a failure reports how many
                // differ instead of failing once per pixel.
                differing += QColor(shot.pixel(226 + x, 420 + y)) != QColor(alone.pixel(x, y));
                // The ink is measured on the reference picture, because two entirely black
                // pictures would also show no difference.
                if (QColor(alone.pixel(x, y)).lightness() > 128) {
                    rightmostInk = std::max(rightmostInk, x);
                }
            }
        }
        EXPECT_EQ(differing, 0) << "of " << size.width() << " x " << size.height() << " pixels";
        // The 8 characters of "F3-Pauza" must reach column 30. The longer caption must reach
        // column 45, which is the first one outside a label of the smallest width, so it proves
        // that the label has grown.
        EXPECT_GE(rightmostInk, caption.size() > 8 ? 45 : 30) << "the caption's ink reaches far";
    }
}

TEST_F(MainWindowTest, FirstAndLastBoardCellsAreDrawnAtTheirPixels) {
    State().Board.Show(1, 1);
    State().Board.Show(10, 20);
    const QImage shot = Form().grab().toImage();
    const QColor cube(200, 100, 0);
    struct Corner {
        const char* what;
        QPoint inside;
        QPoint outside;
    };
    // The inside and outside points are diagonal neighbours, so a cell shifted or resized by one
    // pixel is noticed. For (10,20) the last pixel is 187 + 19 = 206 across and 425 + 19 = 444
    // down.
    const Corner corners[] = {
        {"(1,1) top left", {7, 45}, {6, 44}},
        {"(1,1) bottom right", {26, 64}, {27, 65}},
        {"(10,20) top left", {187, 425}, {186, 424}},
        {"(10,20) bottom right", {206, 444}, {207, 445}},
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.what);
        EXPECT_EQ(QColor(shot.pixel(corner.inside)), cube);
        EXPECT_NE(QColor(shot.pixel(corner.outside)), cube);
    }
}

TEST_F(MainWindowTest, OnlyAPlainLeftPressOnTheBackgroundStartsADrag) {
    struct Case {
        const char* what;
        QPoint at;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        // DragX is the x of the press within the window, and 0 is also its value without a drag. A
        // press in the leftmost column therefore gives the same 0 as a refused one.
        int dragX;
    };
    // Makes the cell under (10,50) a shown one, which takes the press, while the hidden cell under
    // (30,50) lets it through to the background.
    State().Board.Show(1, 1);
    const Case cases[] = {
        {"left press", {100, 30}, Qt::LeftButton, Qt::NoModifier, 100},
        {"top row", {100, 0}, Qt::LeftButton, Qt::NoModifier, 100},
        {"leftmost column", {0, 30}, Qt::LeftButton, Qt::NoModifier, 0},
        {"with Shift", {100, 30}, Qt::LeftButton, Qt::ShiftModifier, 0},
        {"with Ctrl", {100, 30}, Qt::LeftButton, Qt::ControlModifier, 0},
        {"right button", {100, 30}, Qt::RightButton, Qt::NoModifier, 0},
        {"on a shown cell", {10, 50}, Qt::LeftButton, Qt::NoModifier, 0},
        {"on a hidden cell", {30, 50}, Qt::LeftButton, Qt::NoModifier, 30},
        {"on a digit", {230, 110}, Qt::LeftButton, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SendMouse(Form(), QEvent::MouseButtonPress, c.at, c.button, c.button, c.modifiers);
        EXPECT_EQ(State().DragX, c.dragX);
        Release(c.at, c.button);
        EXPECT_EQ(State().DragX, 0);
    }
    // Qt reports the second press of a double click as an event of its own, so it is sent
    // separately from the cases above.
    SendMouse(Form(), QEvent::MouseButtonDblClick, {100, 30}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(State().DragX, 0) << "the second press of a double click";
    Release({100, 30});
    EXPECT_EQ(dialogs.menusShown, 0) << "no press opens the menu but the options button";
}

TEST_F(MainWindowTest, DraggingMovesTheWindowAndThePreviewStaysGluedToIt) {
    Choose(QStringLiteral("Preview"));
    TForm4& preview = program->Form4();
    ASSERT_TRUE(preview.isVisible());
    // 335 is the width of the main window, so the preview touches its right edge, 73 pixels below
    // its top.
    EXPECT_EQ(preview.pos(), Form().pos() + QPoint(335, 73));
    EXPECT_EQ(preview.size(), QSize(90, 90));

    NewGame({6, 0, 0, 0});
    // Each drag step hides the preview and shows it again; a tick fired while
    // that happens must find the fall held.
    TickProbe probe(clock, State());
    preview.installEventFilter(&probe);
    Press({100, 30});
    const QPoint start = Form().pos();
    // The pointer goes 10 right and 5 down per step on the screen, but the event's point is
    // relative to a window that has already followed. In step 2 that is (120,40) - (10,5) =
    // (110,35), the same point as in step 1.
    for (int step = 1; step <= 4; ++step) {
        // The press point stays under the pointer, so the window follows it.
        DragTo(start + QPoint(100 + 10 * step, 30 + 5 * step) - Form().pos());
        EXPECT_EQ(Form().pos(), start + QPoint(10 * step, 5 * step));
        EXPECT_EQ(preview.pos(), Form().pos() + QPoint(335, 73));
        EXPECT_TRUE(Timer().Enabled()) << "the fall pauses only while a move is handled";
    }
    preview.removeEventFilter(&probe);
    // Four steps with one hide and one show make 8, which also proves that the clock was fired
    // during the moves and that the zero ticks below mean something.
    EXPECT_EQ(probe.stepsSeen, 8) << "each step hides and shows the preview";
    EXPECT_EQ(probe.ticks, 0);
    // The row is still the starting one although the clock was fired eight times.
    EXPECT_EQ(State().Piece.Row, 1) << "the piece has not fallen during the drag";
    Release({140, 50});
    EXPECT_EQ(State().DragX, 0);
}

TEST_F(MainWindowTest, PreviewShowsTheNextPieceOnlyWhileItIsOn) {
    Choose(QStringLiteral("Preview"));
    EXPECT_TRUE(View().Prew().Checked());
    EXPECT_EQ(QApplication::activeWindow(), &Form()) << "the keys still reach the game";
    // The preview can be switched on before a game exists and must then stay empty.
    EXPECT_TRUE(Occupied(State().Preview).empty()) << "no next piece before the first game";

    NewGame({6, 0, 1, 1});
    EXPECT_EQ(Occupied(State().Preview), (CellSet{{2, 1}, {1, 2}, {2, 2}, {2, 3}}));
    Choose(QStringLiteral("Preview"));
    EXPECT_FALSE(View().Prew().Checked());
    EXPECT_FALSE(program->Form4().isVisible());
    // Switching off empties the preview's cells as well as hiding its window.
    EXPECT_TRUE(Occupied(State().Preview).empty());
    Choose(QStringLiteral("Preview"));
    // The same cells as before: switching the preview on again shows the waiting piece and does
    // not draw a new one.
    EXPECT_EQ(Occupied(State().Preview), (CellSet{{2, 1}, {1, 2}, {2, 2}, {2, 3}}));
}

// "Mini" and the taskbar minimise the program as a whole, and bring it back so.
TEST_F(MainWindowTest, MinimisingTakesThePreviewAlongAndBothComeBackWithTheKeys) {
    Form().show();
    NewGame({6, 0, 1, 1});
    for (const bool previewOn : {true, false}) {
        SCOPED_TRACE(previewOn ? "preview on" : "preview off");
        // Choosing the item toggles the preview, which starts switched off, so the first pass
        // turns it on and the second turns it off again.
        Choose(QStringLiteral("Preview"));
        ASSERT_EQ(State().PreviewOn, previewOn);
        const QPoint mini = View().Mini().Geometry().center();
        Press(mini);
        Release(mini);
        EXPECT_TRUE(Form().isMinimized());
        EXPECT_FALSE(program->Form4().isVisible()) << "the preview leaves with the window";
        EXPECT_TRUE(Timer().Enabled()) << "minimising does not pause the game";
        // Restores the window by its state, without a click on any control of the program.
        Form().setWindowState(Qt::WindowNoState);
        EXPECT_FALSE(Form().isMinimized());
        // The preview must not reappear merely because the window did, so the pass with it
        // switched off matters as much as the other.
        EXPECT_EQ(program->Form4().isVisible(), previewOn) << "the preview comes back if it was on";
        if (previewOn) {
            EXPECT_EQ(program->Form4().pos(), Form().pos() + QPoint(335, 73));
            EXPECT_EQ(QApplication::activeWindow(), &Form()) << "the keys still reach the game";
        }
    }
}

TEST_F(MainWindowTest, SmallButtonsShowTheAboutBoxAndQuit) {
    NewGame({6, 0, 0, 0});
    const QPoint about = View().About().Geometry().center();
    Press(about);
    Release(about);
    EXPECT_TRUE(program->AboutBox().isVisible());
    EXPECT_TRUE(Timer().Enabled()) << "the game goes on behind the about box";
    // The enabled timer alone would not show that the game goes on; one tick must still move the
    // piece from row 1 to row 2.
    Tick();
    EXPECT_EQ(State().Piece.Row, 2);
    // This point is in the about box's own coordinates, so the events go to that box and not to
    // the main window.
    const QPoint ok = program->AboutBox().MTranBtn1().Geometry().center();
    SendMouse(program->AboutBox(), QEvent::MouseButtonPress, ok, Qt::LeftButton, Qt::LeftButton);
    SendMouse(program->AboutBox(), QEvent::MouseButtonRelease, ok, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(program->AboutBox().isVisible());

    // Pauses the game first, so the close button is tried on a paused game.
    PressKey(Qt::Key_F3);
    const QPoint close = View().Koncos().Geometry().center();
    Press(close);
    Release(close);
    EXPECT_FALSE(Form().isVisible());
}

} // namespace
} // namespace padanka::test
