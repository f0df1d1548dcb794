#pragma once

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QString;

namespace padanka {

class Control;
class Surface;

// Assistive technology sees a Surface as one widget; these interfaces show it
// the controls painted on it that have a role (buttons with a press action,
// text that tells each change) as objects of their own, at their place on the
// screen.

// The factory Qt asks for the interface of any object: answers one for a
// Surface and nothing for other objects.
QAccessibleInterface* SurfaceAccessibilityFactory(const QString& className, QObject* object);

// The interface of a control that assistive technology is shown, or nothing
// for a control it is not (pictures, cells).
QAccessibleInterface* MakeControlAccessible(Surface& surface, Control& control);

// Tells assistive technology that the control's words changed from textBefore
// (and its name from nameBefore, when it differs now), and its number with
// them; nothing while the window is not on the screen or nobody listens.
void AnnounceControlChange(Surface& surface, Control& control, const QString& textBefore,
                           const QString& nameBefore);

// Where announcements go: Qt's bridge to the system's assistive technology,
// which takes them only while one listens; a test, which has none, listens in
// its place with a listener of its own (nullptr: the bridge again).
using AccessibleEventListener = void (*)(QAccessibleEvent* event);
void ListenToAnnouncements(AccessibleEventListener listener);

} // namespace padanka
