/*
 * Checks what a screen reader would get from the game's windows, both by asking and by listening.
 * The asking tests walk the accessible tree and compare names, roles, places and texts with what
 * the window shows. The listening tests put a Listener in place, act on the game and search the
 * recorded events for the one expected. That record is a single list shared by the whole program,
 * so tests clear it between steps to keep an earlier event from passing for a new one.
 */
#include "layout/window_layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/picture_text.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/surface_accessibility.h"
#include "support/game_fixture.h"

#include "records/top_table_dialog.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace padanka::test {
namespace {

// Searches direct children and gives the first match, or null, which callers assert against before
// they use it. A name can follow the words on show, so a label is looked up by what it reads at
// that moment.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->text(QAccessible::Name) == name) {
            return child;
        }
    }
    return nullptr;
}

// Finds a child by its exact screen rectangle, for a label that has no words yet to be found by.
QAccessibleInterface* ChildAt(QAccessibleInterface* parent, const QRect& place) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->rect() == place) {
            return child;
        }
    }
    return nullptr;
}

// A missing text interface gives a marker of its own, so comparing with an empty string passes
// only for a control that has text support and currently reads nothing.
QString WordsOf(QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    return text == nullptr ? QStringLiteral("(no text)") : text->text(0, text->characterCount());
}

// What an assistive technology listening to the program hears.
struct Heard {
    QAccessible::Event type;
    // Compared by address and not read through, so a recorded event can still be matched whatever
    // became of its sender.
    QAccessibleInterface* from;
    QString words; // the text after a text change
    // Stays an invalid QVariant for events other than a value change.
    QVariant value;
};

// Listen is a plain function with no object to store into, so its events go to this one static
// list.
std::vector<Heard>& Hearing() {
    static std::vector<Heard> heard;
    return heard;
}

// Copies what the tests need while the event is at hand. The event's type decides which class it
// may be cast to, so the extra fields are read only after the type has been checked.
void Listen(QAccessibleEvent* event) {
    Heard heard{event->type(), event->accessibleInterface(), {}, {}};
    if (event->type() == QAccessible::TextUpdated) {
        heard.words = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::ValueChanged) {
        heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    Hearing().push_back(heard);
}

// Listens for the events of one test as the system's assistive technology
// would: a test machine has none, and Qt's bridge takes events only while one
// listens.
class Listener {
public:
    Listener() {
        // Cleared before listening starts, so events left by an earlier test cannot satisfy this
        // one.
        Hearing().clear();
        ListenToAnnouncements(Listen);
    }
    // Takes the handler away again, so later tests without a Listener add nothing to the list.
    ~Listener() { ListenToAnnouncements(nullptr); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Looks through everything heard since the last clearing, in any order and however often it
    // was told. To prove that one particular step caused the event, call Forget just before that
    // step.
    bool HeardText(QAccessibleInterface* from, const QString& words) const {
        return std::any_of(Hearing().begin(), Hearing().end(), [&](const Heard& heard) {
            return heard.type == QAccessible::TextUpdated && heard.from == from &&
                   heard.words == words;
        });
    }
    bool HeardEvent(QAccessible::Event type, QAccessibleInterface* from) const {
        return std::any_of(Hearing().begin(), Hearing().end(), [&](const Heard& heard) {
            return heard.type == type && heard.from == from;
        });
    }
    bool HeardValue(QAccessibleInterface* from, int value) const {
        return std::any_of(Hearing().begin(), Hearing().end(), [&](const Heard& heard) {
            return heard.type == QAccessible::ValueChanged && heard.from == from &&
                   heard.value == QVariant(value);
        });
    }
    // Can be const because the record is the shared list and not a member.
    void Forget() const { Hearing().clear(); }
};

// Starts the whole program for each test and shows its main window. The window has to be visible,
// since changes in a hidden one are not announced, as a test below checks.
class AccessibilityTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        Form().show();
    }
};

TEST_F(AccessibilityTest, TheMainWindowsPictureButtonsAreNamedButtonsAtTheirPlaces) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form());
    ASSERT_NE(window, nullptr);
    // Named by what they show or do; the hints are their descriptions.
    const struct {
        const char* name;
        const char* description;
        // Ties the expected words to the real control, whose geometry is needed below for the
        // place on the screen.
        PictureButton& button;
    } buttons[] = {
        {"Volby", "Změny nastavení", View().Volby()},
        {"Informace", "Informace o hře Padanka 2000", View().About()},
        {"Minimalizovat", "Minimalizuje Padanka 2000", View().Mini()},
        {"Konec", "Ukončí Padanka 2000", View().Koncos()},
    };
    // Lies below any valid index, so the first button may be child 0.
    int lastIndex = -1;
    for (const auto& entry : buttons) {
        QAccessibleInterface* button = ChildNamed(window, QString::fromUtf8(entry.name));
        ASSERT_NE(button, nullptr) << entry.name;
        EXPECT_EQ(button->text(QAccessible::Description), QString::fromUtf8(entry.description))
            << entry.name;
        EXPECT_EQ(button->role(), QAccessible::Button) << entry.name;
        EXPECT_EQ(button->parent(), window) << entry.name;
        // Parent, index and child have to agree in both directions, or a reader stepping through
        // the tree would end up at another control.
        const int index = window->indexOfChild(button);
        EXPECT_EQ(window->child(index), button) << entry.name;
        // Strictly growing indexes prove that the buttons follow the order of the table above,
        // while other children may lie between them.
        EXPECT_GT(index, lastIndex) << entry.name << ": the buttons in stacking order";
        lastIndex = index;
        // The control knows its place within the window, but accessible rectangles are in screen
        // coordinates. Only the corner is mapped; the size stays the same.
        const QRect place = entry.button.Geometry();
        EXPECT_EQ(button->rect(), QRect(Form().mapToGlobal(place.topLeft()), place.size()))
            << entry.name;
        // The way back: a point on the screen, here the middle of the button, has to lead to the
        // same interface.
        const QPoint centre = Form().mapToGlobal(place.center());
        EXPECT_EQ(window->childAt(centre.x(), centre.y()), button) << entry.name;
        EXPECT_FALSE(button->state().invisible) << entry.name;
    }
    // The board cells, digits and background are pictures, not controls to use.
    int buttonsSeen = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        ASSERT_NE(window->child(i), nullptr) << i;
        // The comparison adds 1 for a button and 0 for anything else, so a fifth button would fail
        // the count below.
        buttonsSeen += window->child(i)->role() == QAccessible::Button;
    }
    EXPECT_EQ(buttonsSeen, 4);
}

TEST_F(AccessibilityTest, PressActionClicksAnEnabledButtonOnly) {
    TAboutBox& about = program->AboutBox();
    about.ShowCentred();
    QAccessibleInterface* ok = ChildNamed(QAccessible::queryAccessibleInterface(&about), "OK");
    ASSERT_NE(ok, nullptr);
    QAccessibleActionInterface* actions = ok->actionInterface();
    ASSERT_NE(actions, nullptr);

    // The box closing is the sign that a press got through. While OK is disabled it offers no
    // action, and a press requested all the same must leave the box open.
    about.MTranBtn1().SetEnabled(false);
    EXPECT_TRUE(actions->actionNames().isEmpty());
    EXPECT_TRUE(ok->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(about.isVisible());

    about.MTranBtn1().SetEnabled(true);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The same request as before; only the enabled state differs, so that state alone decides
    // whether the box closes.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AccessibilityTest, TheMenuAndTheSkinDialogAreNamed) {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&View().Menu().Menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), "Volby");
    // Items are looked up by name, so this checks that they are present and not the order they
    // come in.
    for (const char* item : {"Nová hra", "Otevřít hru", "Uložit hru", "Top10", "Preview",
                             "Vybrat skin", "Zvuk", "Konec"}) {
        EXPECT_NE(ChildNamed(menu, QString::fromUtf8(item)), nullptr) << item;
    }

    TForm3& skins = program->Form3();
    const struct {
        QWidget* widget;
        const char* name;
    } controls[] = {
        {&skins.DirList(), "Skiny"},
        {&skins.OK(), "OK"},
    };
    for (const auto& entry : controls) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(entry.widget)->text(QAccessible::Name),
                  QString::fromUtf8(entry.name));
    }
}

// Every control a player can use in the dialogs tells assistive technology
// its name; a control added without one fails here.
TEST_F(AccessibilityTest, EveryDialogControlIsNamed) {
    program->Form6().ShowForPlace(1, 100);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  program->Form6().findChild<QLineEdit*>(QStringLiteral("Edit1")))
                  ->text(QAccessible::Name),
              "Tvoje jméno");
    int controls = 0;
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&program->Form3(), &program->Form5(), &program->Form6()}) {
        // The search goes through all levels below the dialog, so controls inside nested
        // containers are covered too.
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // Leaves out what takes no keyboard focus and the direct inner widgets of a scroll
            // area, such as its viewport. The list itself still counts, because it is the scroll
            // area and not a child of one.
            if (control->focusPolicy() == Qt::NoFocus || !control->isWidgetType() ||
                qobject_cast<QAbstractScrollArea*>(control->parentWidget()) != nullptr) {
                continue;
            }
            ++controls;
            EXPECT_FALSE(
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
                << dialog->windowTitle().toStdString() << ": " << control->metaObject()->className()
                << " " << control->objectName().toStdString();
        }
    }
    // Guards against the loop passing because it skipped everything. It is a lower bound, so a new
    // control does not break the count but still has to have a name.
    EXPECT_GE(controls, 6) << "three buttons, the list, Zrušit and the name field";
}

TEST_F(AccessibilityTest, ScoreAndLevelReadAsTheNumbersShownAndEveryShowingIsHeard) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form());
    QAccessibleInterface* score = ChildNamed(window, QString::fromUtf8("Skóre"));
    QAccessibleInterface* level = ChildNamed(window, QString::fromUtf8("Úroveň"));
    ASSERT_NE(score, nullptr);
    ASSERT_NE(level, nullptr);
    for (QAccessibleInterface* readout : {score, level}) {
        EXPECT_EQ(readout->role(), QAccessible::StaticText);
        // The level also reads 0 here and becomes 1 with the first new game.
        EXPECT_EQ(WordsOf(readout), "0") << "before the first game";
        ASSERT_NE(readout->valueInterface(), nullptr);
    }
    EXPECT_EQ(score->rect(),
              QRect(Form().mapToGlobal(layout::ScoreDigits.topLeft()), layout::ScoreDigits.size()));
    EXPECT_EQ(level->rect(),
              QRect(Form().mapToGlobal(layout::LevelDigits.topLeft()), layout::LevelDigits.size()));

    // Created after the checks above, so the record begins with the new game.
    Listener listener;
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The score read 0 before as well, so this event shows that a readout is announced when it is
    // shown and not just when its number changes.
    EXPECT_TRUE(listener.HeardText(score, "0")) << "a new game tells its score anew";
    EXPECT_TRUE(listener.HeardText(level, "1"));
    EXPECT_TRUE(listener.HeardValue(level, 1));

    listener.Forget();
    State().Scores.AddPoints(395);
    EXPECT_TRUE(listener.HeardText(score, "395"));
    EXPECT_TRUE(listener.HeardValue(score, 395));
    // The event carries the number to a listener; this asks for it directly, and both must give
    // the same 395.
    EXPECT_EQ(score->valueInterface()->currentValue(), QVariant(395));

    // An opened game tells its score and level anew, changed or not.
    const QString saved = QString::fromStdString((folder->Path() / "hra.pds").string());
    // Queued before the menu item is chosen, because an empty queue counts as the player
    // cancelling.
    dialogs.fileAnswers.push_back(saved);
    Choose(QStringLiteral("Uložit hru"));
    PressKey(Qt::Key_F3);
    // 395 was already heard when the points were added. Without clearing, that old event would
    // satisfy the check made after the game is opened.
    listener.Forget();
    dialogs.fileAnswers.push_back(saved);
    Choose(QStringLiteral("Otevřít hru"));
    // A failed opening would be reported here, and the checks below would then speak of the wrong
    // game, so the test stops.
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.join(' ').toStdString();
    EXPECT_TRUE(listener.HeardText(score, "395"));
    EXPECT_TRUE(listener.HeardText(level, "1"));

    // As the digits show them: saturated.
    const struct {
        // The readouts hold six digits and two. The first case is the largest that fits, the
        // second exceeds both and must read the same, and the third shows that smaller numbers get
        // no leading zeros.
        std::int32_t score;
        std::int32_t level;
        const char* scoreWords;
        const char* levelWords;
    } cases[] = {
        {999999, 99, "999999", "99"},
        {1234567, 150, "999999", "99"},
        {120, 7, "120", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreWords);
        // The fields are set directly, so nothing is shown until ShowScore and ShowLevel are
        // called.
        State().Scores.Score = c.score;
        State().Scores.Level = c.level;
        State().Scores.ShowScore();
        State().Scores.ShowLevel();
        EXPECT_EQ(WordsOf(score), c.scoreWords);
        EXPECT_EQ(WordsOf(level), c.levelWords);
        EXPECT_TRUE(listener.HeardText(score, c.scoreWords));
        EXPECT_TRUE(listener.HeardText(level, c.levelWords));
    }
}

TEST_F(AccessibilityTest, PauseAndGameOverAreTextAndEachChangeIsHeard) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form());
    // Found once by its first words and then kept: the words change with each press, while the
    // interface has to stay the same one.
    QAccessibleInterface* pause = ChildNamed(window, QStringLiteral("F3-Pauza"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->role(), QAccessible::StaticText);
    // This label reads nothing before a game has ended, so it is looked up by its place.
    const QRect gameOverPlace = View().Panel1().Geometry();
    QAccessibleInterface* gameOver =
        ChildAt(window, QRect(Form().mapToGlobal(gameOverPlace.topLeft()), gameOverPlace.size()));
    ASSERT_NE(gameOver, nullptr) << "the game-over label is there while it reads nothing";
    EXPECT_EQ(gameOver->role(), QAccessible::StaticText);
    EXPECT_EQ(WordsOf(gameOver), "");

    NewGame({SquareDraw, 0, SquareDraw, 0});
    Listener listener;
    const struct {
        const char* words;
        // Whether the fall timer runs after the press. The label offers the opposite: with the
        // timer stopped it reads as continue, with it running as pause.
        bool running;
    } presses[] = {{"F3-Pokračovat", false}, {"F3-Pauza", true}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.words);
        listener.Forget();
        PressKey(Qt::Key_F3);
        ASSERT_EQ(Timer().Enabled(), press.running);
        EXPECT_EQ(WordsOf(pause), QString::fromUtf8(press.words));
        EXPECT_EQ(pause->text(QAccessible::Name), QString::fromUtf8(press.words));
        EXPECT_TRUE(listener.HeardText(pause, QString::fromUtf8(press.words)));
        // The label's name is the words it shows, so a reader that follows names has to be told as
        // well as one that follows text.
        EXPECT_TRUE(listener.HeardEvent(QAccessible::NameChanged, pause));
    }

    listener.Forget();
    EndGameAtTheNextTick();
    EXPECT_EQ(WordsOf(gameOver), "Konec hry");
    EXPECT_TRUE(listener.HeardText(gameOver, "Konec hry"));
    listener.Forget();
    NewGame({SquareDraw, 0, SquareDraw, 0});
    EXPECT_EQ(WordsOf(gameOver), "");
    // Clearing the label is a change too and is told as an event with empty words.
    EXPECT_TRUE(listener.HeardText(gameOver, ""));
}

TEST_F(AccessibilityTest, NothingIsToldOfAWindowThatIsNotOnTheScreen) {
    Form().hide();
    // Comes after hide(), so whatever the hiding itself may tell stays out of a list that has to
    // be empty.
    Listener listener;
    State().Scores.AddPoints(5);
    EXPECT_TRUE(Hearing().empty());
}

TEST_F(AccessibilityTest, TheAboutBoxTellsItsWordsAndItsVersionIsTextNotAButton) {
    TAboutBox& about = program->AboutBox();
    about.ShowCentred();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&about);
    // The expected words and places come from the layout's own table, so a line added there is
    // checked here without a change to the test.
    for (const layout::AboutLine& line : layout::AboutLines) {
        const QString words = QString::fromUtf8(line.Text);
        QAccessibleInterface* drawn = ChildNamed(box, words);
        ASSERT_NE(drawn, nullptr) << line.Text;
        EXPECT_EQ(drawn->role(), QAccessible::StaticText) << line.Text;
        EXPECT_EQ(WordsOf(drawn), words) << line.Text;
        EXPECT_EQ(drawn->rect(), QRect(about.mapToGlobal(line.Band.topLeft()), line.Band.size()))
            << line.Text;
    }
    QAccessibleInterface* version = ChildNamed(box, QStringLiteral("v. 1.03"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->role(), QAccessible::StaticText);
    // With no action interface a reader has nothing to press on the version text.
    EXPECT_EQ(version->actionInterface(), nullptr);
    int buttons = 0;
    for (int i = 0; i < box->childCount(); ++i) {
        buttons += box->child(i)->role() == QAccessible::Button;
    }
    EXPECT_EQ(buttons, 1) << "only OK";
    EXPECT_EQ(ChildNamed(box, QStringLiteral("OK"))->role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, ThePreviewIsNamedAsTheMenuItemThatShowsIt) {
    Choose(QStringLiteral("Preview"));
    ASSERT_TRUE(program->Form4().isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&program->Form4())->text(QAccessible::Name),
              "Preview");
}

TEST_F(AccessibilityTest, TheHighScoreTableReadsAsTenRowsUnderColumnHeaders) {
    // Ten scores in falling order. The last is negative, to check that its sign is read out as
    // well.
    folder->WriteTopTable({900, 800, 700, 600, 500, 400, 300, 200, 100, -5});
    Choose(QStringLiteral("Top10"));
    TForm5& dialog = program->Form5();
    ASSERT_TRUE(dialog.isVisible());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    QAccessibleInterface* heading = ChildNamed(window, QString::fromUtf8("Nejlepších 10"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::StaticText);

    // The table is picked out by its role, the last match winning if there were several.
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Table) {
            table = window->child(i);
        }
    }
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 10);
    ASSERT_EQ(grid->columnCount(), 3);
    const char* headers[] = {"Pořadí", "Jméno", "Skóre"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(grid->columnDescription(column), QString::fromUtf8(headers[column]));
    }
    const std::array<std::int32_t, 10> scores{900, 800, 700, 600, 500, 400, 300, 200, 100, -5};
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        // Row 0 is expected to read "1.", the text of Label11 and 900; row 9 reads "10.", the text
        // of Label20 and -5. The name is taken from the label in the dialog, so the cell has to
        // match what is on view.
        const QString words[] = {
            QStringLiteral("%1.").arg(row + 1),
            dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(11 + row))->text(),
            QString::number(scores[std::size_t(row)])};
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            ASSERT_NE(cell, nullptr) << column;
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), words[column]) << column;
            EXPECT_EQ(cell->parent(), table);
            // Going from the cell to its index and back must end at the same cell.
            EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), column);
            // One header for each cell lets a reader say the column's title along with the value.
            ASSERT_EQ(place->columnHeaderCells().size(), 1);
            QAccessibleInterface* header = place->columnHeaderCells().front();
            EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(header->text(QAccessible::Name), QString::fromUtf8(headers[column]));
            // A point in the middle of the cell has to lead back to it from the table.
            const QRect shown = cell->rect();
            EXPECT_EQ(table->childAt(shown.center().x(), shown.center().y()), cell) << column;
        }
    }
    // Valid rows are 0 to 9 and valid columns 0 to 2; one step past either end gives null.
    EXPECT_EQ(grid->cellAt(10, 0), nullptr);
    EXPECT_EQ(grid->cellAt(0, 3), nullptr);
    // Every child is a header or a cell that knows its place: a reader asking
    // for a child's row or column finds one.
    for (int i = 0; i < table->childCount(); ++i) {
        ASSERT_NE(table->child(i), nullptr) << i;
        EXPECT_NE(table->child(i)->tableCellInterface(), nullptr) << i;
    }
}

TEST_F(AccessibilityTest, TheNameEntryTellsThePlaceAndTheScoreThatEarnedIt) {
    // Place and score both have to turn up in the sentence, 4 before "nejlepší" and 395 in the
    // brackets.
    program->Form6().ShowForPlace(4, 395);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(&program->Form6())->text(QAccessible::Description),
        QString::fromUtf8("Máš 4. nejlepší skóre (395), napiš se!"));
}

TEST(SurfaceAccessibility, AButtonsInterfaceGoesWithTheButtonAndHiddenOnesAreLeftOut) {
    Surface surface;
    surface.resize(100, 50);
    // Taken while the surface has no controls yet, so the counts below show that the interface
    // follows later additions and removals.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&surface);
    // Held by pointer so that it can be destroyed in the middle of the test, while the other two
    // live to its end.
    auto first =
        std::make_unique<PictureButton>(surface, QRect(0, 0, 40, 20), PictureButton::Frame::None);
    first->SetAccessibleName(QStringLiteral("první"));
    PictureButton second(surface, QRect(50, 0, 40, 20), PictureButton::Frame::None);
    second.SetAccessibleName(QStringLiteral("druhé"));
    PictureButton unnamed(surface, QRect(0, 25, 40, 20), PictureButton::Frame::None);
    unnamed.SetHint(QStringLiteral("a hint names no button"));

    // Three buttons exist, but the unnamed one is left out although it has a hint.
    ASSERT_EQ(window->childCount(), 2);
    EXPECT_EQ(window->child(0)->text(QAccessible::Description), "");
    first->SetHint(QStringLiteral("nápověda"));
    EXPECT_EQ(window->child(0)->text(QAccessible::Description), QString::fromUtf8("nápověda"));
    // The id is kept because it can still be asked about after the button is gone, when a stored
    // interface pointer could not be used.
    const QAccessible::Id id = QAccessible::uniqueId(window->child(0));
    ASSERT_EQ(QAccessible::accessibleInterface(id), window->child(0));
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), "první");

    second.SetVisible(false);
    EXPECT_EQ(window->childCount(), 1);
    second.SetVisible(true);

    first.reset();
    // The button's interface went with it, so its id no longer leads to anything.
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    ASSERT_EQ(window->childCount(), 1);
    // The second button has moved up to index 0, so indexes are not lasting handles for a control.
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), "druhé");
}

// The digits and the about picture keep the pointer: a press on them is theirs.
TEST(SurfaceAccessibility, WordsOverAPictureLeaveItThePointer) {
    Surface surface;
    surface.resize(100, 50);
    PictureControl picture(surface, QRect(0, 0, 100, 50));
    PictureText words(surface, QRect(0, 0, 100, 50), QStringLiteral("slova"));
    words.SetText(QStringLiteral("slova"));
    // Both controls cover the whole surface and the words were created last, yet the pointer
    // reaches the picture underneath.
    EXPECT_EQ(surface.ControlAt({10, 10}), &picture);
    // The words give up the pointer but keep their place in the accessible tree.
    EXPECT_EQ(ChildNamed(QAccessible::queryAccessibleInterface(&surface), "slova")->role(),
              QAccessible::StaticText);
}

} // namespace
} // namespace padanka::test
