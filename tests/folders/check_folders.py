#!/usr/bin/env python3
"""Checks the includes of the sources against the floors of the README's layout table.

Every `#include "folder/..."` of a tracked .h or .cpp file (as `git grep` finds them)
must name the file's own folder or one that the folder's row allows, and a row may
allow only folders on floors below its own: so no folder includes one above it and no
two folders include each other. Prints each folder with the folders it includes, how
many lines include each, and what its row allows. Exits 1 on a breach, 77 outside a
git checkout.

Usage: check_folders.py SOURCE-DIR
"""
import collections
import re
import subprocess
import sys

README_ROW = re.compile(r"^\|(?P<folders>[^|]*)\|(?P<floor>[^|]*)\|(?P<allowed>[^|]*)\|")
BACKTICKED = re.compile(r"`([^`]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class Row:
    def __init__(self, floor, allowed):
        self.floor = floor  # None for the folders outside the floors
        self.allowed = allowed  # None: any folder


def read_table(readme):
    """The layout table: folder -> Row."""
    rows = {}
    in_layout = False
    for line in readme.splitlines():
        if line.startswith("## "):
            in_layout = line.strip() == "## Layout"
            continue
        match = README_ROW.match(line) if in_layout else None
        if not match or not BACKTICKED.search(match["folders"]):
            continue
        floor_text = match["floor"].strip()
        floor = None if floor_text == "—" else int(floor_text)
        allowed_text = match["allowed"].strip()
        allowed = None if allowed_text == "any" else set(BACKTICKED.findall(allowed_text))
        if allowed_text not in ("any", "nothing") and not allowed:
            raise SystemExit(f"the layout table's row for {match['folders'].strip()} allows '{allowed_text}'")
        for folder in BACKTICKED.findall(match["folders"]):
            rows[folder] = Row(floor, allowed)
    if not rows:
        raise SystemExit("README.md has no layout table")
    return rows


def folder_of(path, rows):
    """The folder of the table a path is in: the longest row that is a prefix of it."""
    best = None
    for folder in rows:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "."
    try:
        with open(f"{source}/README.md", encoding="utf-8") as readme:
            rows = read_table(readme.read())
    except OSError as error:
        raise SystemExit(f"cannot read the README: {error}")
    grep = subprocess.run(
        ["git", "-C", source, "grep", "-n", "-E", r'^\s*#\s*include\s+"', "--", "*.h", "*.cpp"],
        capture_output=True, text=True)
    if grep.returncode not in (0, 1):
        print(f"not a git checkout, nothing checked: {grep.stderr.strip()}")
        return 77

    problems = []
    # The table itself: a row allows only folders of the table on floors below its own.
    for folder, row in sorted(rows.items()):
        for other in sorted(row.allowed or ()):
            if other not in rows:
                problems.append(f"{folder}/ may include {other}/, which has no row")
            elif row.floor is None or rows[other].floor is None or rows[other].floor >= row.floor:
                problems.append(f"{folder}/ (floor {row.floor}) may include {other}/ (floor {rows[other].floor}), "
                                "which is not below it")

    includes = collections.defaultdict(collections.Counter)
    for line in grep.stdout.splitlines():
        path, number, text = line.split(":", 2)
        match = INCLUDE.match(text)
        if not match:
            continue
        folder = folder_of(path, rows)
        if folder is None:
            problems.append(f"{path} is in a folder with no row of the layout table")
            continue
        target = match[1]
        included = folder_of(target, rows) if "/" in target else folder
        if included is None:
            problems.append(f"{path}:{number}: {target} is in no folder of the layout table")
            continue
        includes[folder][included] += 1
        allowed = rows[folder].allowed
        if included != folder and allowed is not None and included not in allowed:
            problems.append(f"{path}:{number}: {folder}/ includes {target}, but may include "
                            f"{', '.join(sorted(f'{a}/' for a in allowed)) or 'nothing'}")

    # Every cycle breaks a row already; this names one plainly, folder by folder.
    def cycle_from(start, folder, seen):
        for included in includes[folder]:
            if included == folder:
                continue
            if included == start:
                return seen + [start]
            if included not in seen:
                found = cycle_from(start, included, seen + [included])
                if found:
                    return found
        return None

    for folder in sorted(includes):
        cycle = cycle_from(folder, folder, [folder])
        if cycle:
            problems.append("folder cycle: " + " -> ".join(f"{f}/" for f in cycle))
            break

    width = max(len(folder) for folder in rows) + 2
    print(f"{'folder':<{width}} floor  includes (lines)")
    by_floor = sorted(rows, key=lambda f: (rows[f].floor is None, rows[f].floor or 0, f))
    for folder in by_floor:
        row = rows[folder]
        counted = includes.get(folder, {})
        seen = ", ".join(f"{f}/ ({n})" for f, n in sorted(counted.items(), key=lambda kv: (kv[0] != folder, kv[0])))
        allowed = "any" if row.allowed is None else ", ".join(sorted(f"{a}/" for a in row.allowed)) or "nothing"
        floor = "—" if row.floor is None else str(row.floor)
        print(f"{folder + '/':<{width}} {floor:<5}  {seen or '—'}")
        print(f"{'':<{width}} {'':<5}  may include: {allowed}")
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
