#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace padanka {

class Control;
class Surface;

// Assistive technology sees a Surface as one widget; these interfaces show it
// the named picture buttons painted on it as buttons of their own, with their
// place on the screen and a press action.

// The factory Qt asks for the interface of any object: answers one for a
// Surface and nothing for other objects.
QAccessibleInterface* SurfaceAccessibilityFactory(const QString& className, QObject* object);

// The interface of a control that assistive technology is shown, or nothing
// for a control it is not (pictures, cells, labels).
QAccessibleInterface* MakeControlAccessible(Surface& surface, Control& control);

} // namespace padanka
