"""Prints the text of a widget of a running program, read through the accessibility
bus: the widget's own text where it has one (edits), the items one a line for a list
(with --selected only the selected ones), for a menu of the menu bar (WIDGET-NAME its
title) its items one a line, each followed by a blank and "enabled" or "disabled", else
its description (labels, buttons, the status line). With --centre it prints "X Y", the
middle of the widget on the screen, of the first widget of that name and role instead;
with --caret the place of the caret in the widget's text. A WIDGET-NAME of the form
WINDOW/WIDGET looks for the widget only in the window of that name (a control name
that several windows have).
Usage: accessible_text.py [--centre | --caret] PROGRAM-NAME WIDGET-NAME [ROLE] [--selected]."""
import sys

import pyatspi


def find(accessible, name, role=None, depth=0):
    if accessible is None or depth > 12:
        return None
    if accessible.name == name and role in (None, accessible.getRoleName()):
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), name, role, depth + 1)
        if found is not None:
            return found
    return None


def menu_items(menu):
    # Qt puts the items of a title's menu one level below it.
    for i in range(menu.childCount):
        child = menu.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == "menu item":
            yield child
        else:
            yield from menu_items(child)


def show(found, centre, caret, selected_only):
    if caret:
        print(found.queryText().caretOffset)
    elif centre:
        box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
    elif found.getRoleName() == "list":
        for row in range(found.childCount):
            item = found.getChildAtIndex(row)
            if not selected_only or item.getState().contains(pyatspi.STATE_SELECTED):
                print(item.name)
    elif found.getRoleName() == "menu item" and found.childCount > 0:
        for item in menu_items(found):
            state = "enabled" if item.getState().contains(pyatspi.STATE_ENABLED) else "disabled"
            print(item.name, state)
    else:
        try:
            text = found.queryText()
            print(text.getText(0, text.characterCount))
        except NotImplementedError:
            print(found.description)


def main():
    flags = {arg for arg in sys.argv[1:] if arg in ("--centre", "--caret", "--selected")}
    args = [arg for arg in sys.argv[1:] if arg not in flags]
    program, widget = args[0], args[1]
    role = args[2] if len(args) > 2 else None
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.name != program:
            continue
        scope = application
        if "/" in widget:
            window, widget = widget.split("/", 1)
            scope = find(application, window)
        found = find(scope, widget, role)
        if found is None:
            continue
        show(found, "--centre" in flags, "--caret" in flags, "--selected" in flags)
        return 0
    print(f"no widget {widget} in {program}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
