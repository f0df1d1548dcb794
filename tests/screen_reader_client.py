#!/usr/bin/python3
"""Plays a whole game as a blind player with a screen reader does.

Listens on the accessibility bus as a screen reader, presses keys with xdotool
(never the mouse) and checks what the reader is told at each step: the tree at
the start, playing, paused, at the game over and in the high-score table, the
events of a score change, of F3 and of the game over, the options menu opened
by the Menu key and by Shift+F10, and a whole game from "Nová hra" to "Konec".
Every wait waits for a condition with a bound and fails saying what it waited
for.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Padanka 2000"
# Bounds that hold on a loaded two-core machine running the sanitizers' build.
SHORT = 30
GAME_OVER = 180


class Failure(Exception):
    pass


heard = []


def listen(event):
    heard.append(event)


for kind in (
    "object:text-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:state-changed:showing",
    "object:state-changed:focused",
):
    pyatspi.Registry.registerEventListener(listen, kind)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, seconds, condition):
    """Waits for condition() to give something true; fails naming what."""
    end = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = condition()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise Failure(f"{what} did not happen within {seconds} s")
        time.sleep(0.02)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def key_down(name):
    subprocess.run(["xdotool", "keydown", name], check=True)


def key_up(name):
    subprocess.run(["xdotool", "keyup", name], check=True)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def window(name):
    app = application()
    if app is None:
        return None
    for child in app:
        if child is not None and child.name == name and child.getState().contains(
            pyatspi.STATE_SHOWING
        ):
            return child
    return None


def children(node):
    return [child for child in node if child is not None]


def text_of(node):
    return node.queryText().getText(0, -1)


def child(node, role, name=None):
    for each in children(node):
        if each.getRole() == role and (name is None or each.name == name):
            return each
    raise Failure(f"no {role} {name!r} in {node.name!r}: "
                  + ", ".join(f"{c.getRoleName()} {c.name!r}" for c in children(node)))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def check(condition, message):
    if not condition:
        raise Failure(message)


def main_frame():
    return wait_for("the main window in the accessibility tree", SHORT,
                    lambda: window(APPLICATION))


def x_window(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          check=True, capture_output=True, text=True).stdout.split()[0]


def x_geometry(title=APPLICATION):
    """Where X shows the window's inside, on the screen. Not xdotool's
    getwindowgeometry: inside a window manager's frame it adds the frame's
    offset twice."""
    info = subprocess.run(["xwininfo", "-id", x_window(title)],
                          check=True, capture_output=True, text=True).stdout
    values = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    return tuple(int(values[name]) for name in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def check_place(node, title):
    try:
        wait_for(f"the reader told where {title!r} stands", SHORT,
                 lambda: extents(node) == x_geometry(title))
    except Failure as failure:
        raise Failure(f"{failure}: told {extents(node)}, shown {x_geometry(title)}") from None


def readouts(frame):
    labels = [c for c in children(frame) if c.getRole() == pyatspi.ROLE_LABEL]
    return {c.name: c for c in labels}


def check_main_tree(frame, score, level, pause, game_over):
    """The main window as the reader meets it in any state."""
    check_place(frame, APPLICATION)
    labels = readouts(frame)
    check(text_of(labels["Skóre"]) == score, f"score {text_of(labels['Skóre'])!r}, not {score!r}")
    check(text_of(labels["Úroveň"]) == level,
          f"level {text_of(labels['Úroveň'])!r}, not {level!r}")
    check(pause in labels and text_of(labels[pause]) == pause, f"no pause label {pause!r}")
    check(game_over in labels and text_of(labels[game_over]) == game_over,
          f"no game-over label {game_over!r}: {list(labels)}")
    for name, description in (
        ("Volby", "Změny nastavení"),
        ("Informace", "Informace o hře Padanka 2000"),
        ("Minimalizovat", "Minimalizuje Padanka 2000"),
        ("Konec", "Ukončí Padanka 2000"),
    ):
        button = child(frame, pyatspi.ROLE_PUSH_BUTTON, name)
        check(button.description == description, f"{name}: description {button.description!r}")
        check_within(frame, button)


def check_within(window, node):
    """A control is told inside its window: a place in the window's own
    coordinates, or the frame's, would fall outside it."""
    inside = extents(window)
    place = extents(node)
    check(inside[0] <= place[0] and place[0] + place[2] <= inside[0] + inside[2]
          and inside[1] <= place[1] and place[1] + place[3] <= inside[1] + inside[3],
          f"{node.name!r} is told at {place}, outside its window {window.name!r} at {inside}")


def heard_since(start, kind, source_name=None, data=None):
    for event in heard[start:]:
        if not event.type.startswith(kind):
            continue
        if source_name is not None and event.source.name != source_name:
            continue
        if data is not None and event.any_data != data:
            continue
        return event
    return None


def shown_menu(start):
    event = heard_since(start, "object:state-changed:showing", "Volby")
    return event if event is not None and event.detail1 == 1 and \
        event.source.getRole() == pyatspi.ROLE_POPUP_MENU else None


def open_menu(keys, frame):
    start = len(heard)
    key(*keys)
    event = wait_for(f"the options menu showing after {' '.join(keys)}", SHORT,
                     lambda: shown_menu(start))
    menu = event.source
    button = extents(child(frame, pyatspi.ROLE_PUSH_BUTTON, "Volby"))
    # Qt's centre of a rectangle: its middle pixel, rounded towards the top left.
    centre = (button[0] + (button[2] - 1) // 2, button[1] + (button[3] - 1) // 2)
    at = extents(menu)[:2]
    check(at == centre, f"the menu opened at {at}, not at the options button's centre {centre}")
    return menu


def close_menu():
    start = len(heard)
    key("Escape")
    wait_for("the options menu closing on Esc", SHORT,
             lambda: any(e.type.startswith("object:state-changed:showing") and e.detail1 == 0
                         and e.source.name == "Volby" for e in heard[start:]))


def choose(caption, frame, keys=("Menu",)):
    """Opens the menu by keys and walks down it to the item, as a reader hears it."""
    open_menu(keys, frame)
    for _ in range(12):
        start = len(heard)
        key("Down")
        event = wait_for("a menu item taking the focus on Down", SHORT,
                         lambda: next((e for e in heard[start:]
                                       if e.type.startswith("object:state-changed:focused")
                                       and e.detail1 == 1
                                       and e.source.getRole() == pyatspi.ROLE_MENU_ITEM), None))
        if event.source.name == caption:
            key("Return")
            return
    raise Failure(f"the menu item {caption!r} was never reached by Down")


def wait_text(what, start, source_name, words, seconds=SHORT):
    return wait_for(f"{what} (text {words!r} told for {source_name!r})", seconds,
                    lambda: heard_since(start, "object:text-changed:insert", source_name, words))


def active(node):
    return node.getState().contains(pyatspi.STATE_ACTIVE)


def about_box(frame):
    """Opened by the reader's press action, as no key of the game opens it."""
    button = child(frame, pyatspi.ROLE_PUSH_BUTTON, "Informace")
    actions = button.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    check("Press" in names, f"the about button offers {names}")
    actions.doAction(names.index("Press"))
    box = wait_for("the about box showing", SHORT, lambda: window("O aplikaci Padanka"))
    check_place(box, "O aplikaci Padanka")
    # By role, not by its name: newer AT-SPI calls a push button "button".
    roles = {c.name: c.getRole() for c in children(box)}
    words = {c.name: c.getRoleName() for c in children(box)}
    for line in ("Padanka 2000", "Hra je šířena zdarma.", "v. 1.03"):
        check(roles.get(line) == pyatspi.ROLE_LABEL,
              f"the about box tells {words}, not {line!r} as text")
    check(roles.get("OK") == pyatspi.ROLE_PUSH_BUTTON, f"the about box has no OK button: {words}")
    wait_for("the about box taking the keys", SHORT, lambda: active(box))
    key("Escape")
    wait_for("the about box closing on Esc", SHORT, lambda: window("O aplikaci Padanka") is None)
    # As after its OK: the keys come back to the game's window.
    wait_for("the main window active again", SHORT, lambda: active(frame))


def skin_dialog(frame):
    choose("Vybrat skin", frame)
    dialog = wait_for("the skin dialog showing", SHORT, lambda: window("Vybrat skin"))
    check_place(dialog, "Vybrat skin")
    check_within(dialog, child(dialog, pyatspi.ROLE_LIST, "Skiny"))
    for name in ("OK", "Zrušit"):
        check_within(dialog, child(dialog, pyatspi.ROLE_PUSH_BUTTON, name))
    wait_for("the skin dialog taking the keys", SHORT, lambda: active(dialog))
    key("Escape")
    wait_for("the skin dialog closing on Esc", SHORT, lambda: window("Vybrat skin") is None)
    wait_for("the main window active again", SHORT, lambda: active(frame))


def drag_window(frame):
    """Drags the window by its background, the one thing here done by mouse."""
    x, y, _, _ = x_geometry()
    subprocess.run(["xdotool", "mousemove", str(x + 100), str(y + 30), "mousedown", "1",
                    "mousemove", str(x + 140), str(y + 50), "mousemove", str(x + 180),
                    str(y + 70), "mouseup", "1"], check=True)
    wait_for("the window moving with the drag", SHORT, lambda: x_geometry()[:2] != (x, y))
    check_main_tree(frame, text_of(readouts(frame)["Skóre"]), text_of(readouts(frame)["Úroveň"]),
                    "F3-Pauza", "Konec hry")


def check_table_places(dialog, grid):
    for row in (0, 9):
        for column in range(3):
            check_within(dialog, grid.getAccessibleAt(row, column))
    check_within(dialog, child(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))


def move_by_window_manager(title):
    """Has the window manager move a dialog, as it does when the player drags
    its title bar: the window manager moves its frame and tells the program
    only afterwards. (A drag by xdotool on openbox's title bar is now and then
    not taken as one.)"""
    x, y, _, _ = x_geometry(title)
    subprocess.run(["xdotool", "windowmove", x_window(title), str(x - 60), str(y + 40)], check=True)
    wait_for(f"{title!r} moved by the window manager", SHORT,
             lambda: x_geometry(title)[:2] != (x, y))


def play():
    frame = main_frame()
    check_main_tree(frame, "0", "0", "F3-Pauza", "")
    print("the tree at the start is right")

    about_box(frame)
    print("the about box tells its words and closes with Esc")

    skin_dialog(frame)
    print("the skin dialog and its controls are told where they stand; Esc closes it")

    choose("Preview", frame)
    preview = wait_for("the preview showing", SHORT, lambda: window("Preview"))
    check_place(preview, "Form4")
    print("the preview is told where it stands")

    for keys in (("Menu",), ("shift+F10",)):
        open_menu(keys, frame)
        close_menu()
        print(f"{' '.join(keys)} opens the options menu at its button")

    start = len(heard)
    choose("Nová hra", frame)
    wait_text("a new game telling its level", start, "Úroveň", "1")
    wait_text("a new game telling its score", start, "Skóre", "0")
    check_main_tree(frame, "0", "1", "F3-Pauza", "")
    print("a new game chosen by keys tells its level and score; the tree while playing is right")

    start = len(heard)
    key_down("Down")
    try:
        event = wait_for("a landing telling the new score", SHORT,
                         lambda: next((e for e in heard[start:]
                                       if e.type.startswith("object:text-changed:insert")
                                       and e.source.name == "Skóre" and e.any_data != "0"), None))
    finally:
        key_up("Down")
    score = event.any_data
    wait_for("the score's value change", SHORT,
             lambda: heard_since(start, "object:property-change:accessible-value", "Skóre"))
    print(f"a score change is heard: {score}")

    for caption, running in (("F3-Pokračovat", False), ("F3-Pauza", True)):
        start = len(heard)
        key("F3")
        wait_text(f"F3 telling {caption}", start, caption, caption)
        wait_for(f"the pause label's name changing to {caption}", SHORT,
                 lambda: heard_since(start, "object:property-change:accessible-name", caption))
        labels = readouts(frame)
        check(caption in labels, f"the tree shows no {caption!r} after F3")
        if not running:
            check_main_tree(frame, text_of(labels["Skóre"]), "1", caption, "")
            print("the tree while paused is right")
    print("F3 is heard, pausing and going on")

    start = len(heard)
    key_down("Down")
    try:
        wait_text("the game over", start, "Konec hry", "Konec hry", GAME_OVER)
    finally:
        key_up("Down")
    final = text_of(readouts(frame)["Skóre"])
    check_main_tree(frame, final, text_of(readouts(frame)["Úroveň"]), "F3-Pauza", "Konec hry")
    print(f"the game over is heard, with {final} points; the tree at the game over is right")

    entry = wait_for("the name entry showing", SHORT, lambda: window("Jsi elita!"))
    check_place(entry, "Jsi elita!")
    check(final in entry.description, f"the name entry tells {entry.description!r}")
    field = child(entry, pyatspi.ROLE_TEXT, "Tvoje jméno")
    check_within(entry, field)
    check_within(entry, child(entry, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the name field taking the focus", SHORT,
             lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "60", "Vera"], check=True)
    wait_for("the typed name in the field", SHORT, lambda: text_of(field) == "Vera")
    key("Tab", "space")
    wait_for("the name entry closing", SHORT, lambda: window("Jsi elita!") is None)
    wait_for("the main window active again", SHORT, lambda: active(frame))
    print("the name is entered by keys")

    choose("Top10", frame)
    dialog = wait_for("the table showing", SHORT, lambda: window("Ti nejlepší"))
    check_place(dialog, "Ti nejlepší")
    child(dialog, pyatspi.ROLE_LABEL, "Nejlepších 10")
    grid = child(dialog, pyatspi.ROLE_TABLE).queryTable()
    check((grid.nRows, grid.nColumns) == (10, 3),
          f"the table has {grid.nRows} rows and {grid.nColumns} columns")
    headers = [grid.getColumnHeader(column).name for column in range(3)]
    check(headers == ["Pořadí", "Jméno", "Skóre"], f"column headers {headers}")
    first = [grid.getAccessibleAt(0, column).name for column in range(3)]
    check(first == ["1.", "Vera", final], f"the first row reads {first}")
    last = grid.getAccessibleAt(9, 0).name
    check(last == "10.", f"the last row's place reads {last!r}")
    print("the table reads as ten rows under column headers, the new name first")
    check_table_places(dialog, grid)
    move_by_window_manager("Ti nejlepší")
    check_place(dialog, "Ti nejlepší")
    check_table_places(dialog, grid)
    print("the table and its cells are told where they stand, before and after a move")
    key("Escape")
    wait_for("the table closing on Esc", SHORT, lambda: window("Ti nejlepší") is None)
    wait_for("the main window active again", SHORT, lambda: active(frame))

    drag_window(frame)
    check_place(preview, "Form4")
    print("after a drag the reader is told the window's and the preview's new places")

    choose("Konec", frame, ("shift+F10",))
    print("Konec chosen by keys")


if __name__ == "__main__":
    try:
        play()
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
