"""Prints the items of a menu of a running program's menu bar, read through the
accessibility bus, one a line: the item's text, a blank, and "enabled" or "disabled".
Usage: accessible_menu.py PROGRAM-NAME MENU-TITLE."""
import sys

import pyatspi


def find(accessible, title, depth=0):
    if accessible is None or depth > 8:
        return None
    if accessible.name == title and accessible.getRoleName() == "menu item":
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), title, depth + 1)
        if found is not None:
            return found
    return None


def items(menu):
    # Qt puts the items of a title's menu one level below it.
    for i in range(menu.childCount):
        child = menu.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == "menu item":
            yield child
        else:
            yield from items(child)


def main():
    program, title = sys.argv[1], sys.argv[2]
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.name != program:
            continue
        menu = find(application, title)
        if menu is None:
            continue
        for item in items(menu):
            state = "enabled" if item.getState().contains(pyatspi.STATE_ENABLED) else "disabled"
            print(item.name, state)
        return 0
    print(f"no menu {title} in {program}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
