/*
 * Checks what a screen reader would find in the program's windows by asking Qt's accessibility
 * interfaces for names, roles, places, states and actions. The fixture tests start the whole
 * program and compare these answers with the real controls. The last test needs only a bare
 * Surface and follows its list of children as picture buttons are hidden and destroyed.
 */
#include "platform/widgets/picture_button.h"
#include "platform/widgets/surface.h"
#include "support/game_fixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace padanka::test {
namespace {

// Looks at direct children only and returns the first with exactly this name, or null when there
// is none, so callers assert the result before using it.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->text(QAccessible::Name) == name) {
            return child;
        }
    }
    return nullptr;
}

class AccessibilityTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        // The window has to be shown, because the tests check that its buttons are not reported as
        // invisible.
        Form().show();
    }
};

TEST_F(AccessibilityTest, TheMainWindowsPictureButtonsAreNamedButtonsAtTheirPlaces) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form());
    ASSERT_NE(window, nullptr);
    // The order matters: it is the order in which the window must list these buttons as children.
    const struct {
        const char* name;
        PictureButton& button;
    } buttons[] = {
        {"Změny nastavení", View().Volby()},
        {"Informace o hře Padanka 2000", View().About()},
        {"Minimalizuje Padanka 2000", View().Mini()},
        {"Ukončí Padanka 2000", View().Koncos()},
    };
    int named = 0;
    for (const auto& entry : buttons) {
        QAccessibleInterface* button = ChildNamed(window, QString::fromUtf8(entry.name));
        ASSERT_NE(button, nullptr) << entry.name;
        ++named;
        EXPECT_EQ(button->role(), QAccessible::Button) << entry.name;
        EXPECT_EQ(button->parent(), window) << entry.name;
        // The four buttons must be the last children. named is already raised here, so with 10
        // children the first button is expected at 6 and the last at 9.
        EXPECT_EQ(window->indexOfChild(button), window->childCount() - 4 + (named - 1))
            << entry.name;
        const QRect place = entry.button.Geometry();
        // Accessibility rectangles are in screen coordinates, while Geometry is relative to the
        // window, so the corner is mapped and the size kept.
        EXPECT_EQ(button->rect(), QRect(Form().mapToGlobal(place.topLeft()), place.size()))
            << entry.name;
        const QPoint centre = Form().mapToGlobal(place.center());
        // The reverse lookup, from a point on the screen to the control, must find the same
        // interface that the search by name did.
        EXPECT_EQ(window->childAt(centre.x(), centre.y()), button) << entry.name;
        EXPECT_FALSE(button->state().invisible) << entry.name;
    }
    // The board cells, digits and background are pictures, not controls to use.
    int buttonsSeen = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        ASSERT_NE(window->child(i), nullptr) << i;
        // The comparison adds 1 for a button and 0 for anything else, so a fifth child with the
        // button role would fail the count below.
        buttonsSeen += window->child(i)->role() == QAccessible::Button;
    }
    EXPECT_EQ(buttonsSeen, 4);
}

// Uses the about box because a press there has a visible result: its OK button closes the box.
TEST_F(AccessibilityTest, PressActionClicksAnEnabledButtonOnly) {
    TAboutBox& about = program->AboutBox();
    about.ShowCentred();
    QAccessibleInterface* ok = ChildNamed(QAccessible::queryAccessibleInterface(&about), "OK");
    ASSERT_NE(ok, nullptr);
    QAccessibleActionInterface* actions = ok->actionInterface();
    ASSERT_NE(actions, nullptr);

    about.MTranBtn1().SetEnabled(false);
    EXPECT_TRUE(actions->actionNames().isEmpty());
    EXPECT_TRUE(ok->state().disabled);
    // An assistive tool can ask for the action although it is not listed, so the press itself must
    // also do nothing while the button is disabled.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(about.isVisible());

    about.MTranBtn1().SetEnabled(true);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The same press now closes the box, which shows that the earlier one was stopped by the
    // disabled state and not by a missing connection.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AccessibilityTest, TheMenuAndTheSkinDialogAreNamed) {
    // The menu is queried directly, without being opened, so no scripted choice is needed.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&View().Menu().Menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), "Volby");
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
    // The name field is found by its object name, so renaming the widget makes this lookup return
    // null.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  program->Form6().findChild<QLineEdit*>(QStringLiteral("Edit1")))
                  ->text(QAccessible::Name),
              "Tvoje jméno");
    int controls = 0;
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&program->Form3(), &program->Form5(), &program->Form6()}) {
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // Skips what a player cannot focus, and the inner parts of a scroll area, such as the
            // list's viewport. The list itself is still checked, since its own parent is not a
            // scroll area.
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
    // Keeps the loop from passing because it found too little: three buttons, the list, Zrušit and
    // the name field make 6. More controls are allowed, as long as they have names.
    EXPECT_GE(controls, 6) << "three buttons, the list, Zrušit and the name field";
}

TEST(SurfaceAccessibility, AButtonsInterfaceGoesWithTheButtonAndHiddenOnesAreLeftOut) {
    Surface surface;
    surface.resize(100, 50);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&surface);
    // Held by pointer so that the test can destroy this button while the surface and the other
    // buttons live on.
    auto first =
        std::make_unique<PictureButton>(surface, QRect(0, 0, 40, 20), PictureButton::Frame::None);
    first->SetHint(QStringLiteral("první"));
    PictureButton second(surface, QRect(50, 0, 40, 20), PictureButton::Frame::None);
    second.SetHint(QStringLiteral("druhé"));
    PictureButton unnamed(surface, QRect(0, 25, 40, 20), PictureButton::Frame::None);

    // Three buttons exist, but the one without a hint has no name to offer and is left out.
    ASSERT_EQ(window->childCount(), 2);
    // The id is kept because a pointer to the interface could not be used once the button is gone,
    // while looking up a stale id simply gives null.
    const QAccessible::Id id = QAccessible::uniqueId(window->child(0));
    ASSERT_EQ(QAccessible::accessibleInterface(id), window->child(0));
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), "první");

    second.SetVisible(false);
    EXPECT_EQ(window->childCount(), 1);
    // Shown again before the first button goes, so that exactly one child remains to be counted
    // afterwards.
    second.SetVisible(true);

    first.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    ASSERT_EQ(window->childCount(), 1);
    // The remaining button moves up from index 1 to 0, so children have to be looked up afresh
    // after a change.
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), "druhé");
}

} // namespace
} // namespace padanka::test
