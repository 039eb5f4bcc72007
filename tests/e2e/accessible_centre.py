"""Prints "X Y", the screen position of the middle of a widget of a running program,
found by its accessible name (a menu item by its text), read through the
accessibility bus. Usage: accessible_centre.py PROGRAM-NAME WIDGET-NAME [ROLE]."""
import sys

import pyatspi


def find(accessible, name, role, depth=0):
    if accessible is None or depth > 12:
        return None
    if accessible.name == name and (role is None or accessible.getRoleName() == role):
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), name, role, depth + 1)
        if found is not None:
            return found
    return None


def main():
    program, widget = sys.argv[1], sys.argv[2]
    role = sys.argv[3] if len(sys.argv) > 3 else None
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.name != program:
            continue
        found = find(application, widget, role)
        if found is None:
            continue
        box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
        return 0
    print(f"no widget {widget} in {program}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
