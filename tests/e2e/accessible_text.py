"""Prints the text of a widget of a running program, read through the accessibility
bus: the widget's own text where it has one (edits), the items one a line for a list
(with --selected only the selected ones), else its description (labels, buttons, the
status line).
Usage: accessible_text.py PROGRAM-NAME WIDGET-NAME [--selected]."""
import sys

import pyatspi


def find(accessible, name, depth=0):
    if accessible is None or depth > 12:
        return None
    if accessible.name == name:
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    program, widget = sys.argv[1], sys.argv[2]
    selected_only = sys.argv[3:] == ["--selected"]
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.name != program:
            continue
        found = find(application, widget)
        if found is None:
            continue
        if found.getRoleName() == "list":
            for row in range(found.childCount):
                item = found.getChildAtIndex(row)
                if not selected_only or item.getState().contains(pyatspi.STATE_SELECTED):
                    print(item.name)
            return 0
        try:
            text = found.queryText()
            print(text.getText(0, text.characterCount))
        except NotImplementedError:
            print(found.description)
        return 0
    print(f"no widget {widget} in {program}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
