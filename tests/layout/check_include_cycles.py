#!/usr/bin/env python3
"""Fails when the project's own includes go round in a circle.

Three views of the sources are checked: the libraries at the top of the tree, the folders inside
editor/, and the files of export/ taken as units (a header with its source). In each, the unit a
file belongs to points at the unit of every project header it includes; a circle of such arrows
is a back door, and the message names it.
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LIBRARIES = ["base", "color", "palette", "export", "import", "picture", "send", "live", "resources",
             "editor", "cli"]


def sources(root, folder):
    for directory, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(directory, name)
                yield os.path.relpath(path, root)


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as text:
        for line in text:
            match = INCLUDE.match(line)
            if match:
                yield match.group(1)


def arrows(root, folders, unit_of):
    graph = defaultdict(set)
    for folder in folders:
        for path in sources(root, folder):
            source = unit_of(path)
            for header in includes(root, path):
                target = unit_of(header)
                if source and target and target != source:
                    graph[source].add(target)
    return graph


def circle(graph):
    """One circle of the graph as a list of units, or None."""
    state = {}
    trail = []

    def visit(unit):
        state[unit] = "open"
        trail.append(unit)
        for next_unit in sorted(graph.get(unit, ())):
            if state.get(next_unit) == "open":
                return trail[trail.index(next_unit):] + [next_unit]
            if next_unit not in state:
                found = visit(next_unit)
                if found:
                    return found
        trail.pop()
        state[unit] = "done"
        return None

    for unit in sorted(graph):
        if unit not in state:
            found = visit(unit)
            if found:
                return found
    return None


def library_of(path):
    top = path.split("/", 1)[0]
    return top if top in LIBRARIES and "/" in path else None


def editor_folder_of(path):
    return os.path.dirname(path) if path.startswith("editor/") else None


def export_unit_of(path):
    return os.path.splitext(path)[0] if path.startswith("export/") else None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    views = [
        ("libraries", arrows(root, LIBRARIES, library_of)),
        ("folders of editor/", arrows(root, ["editor"], editor_folder_of)),
        ("files of export/", arrows(root, ["export"], export_unit_of)),
    ]
    failed = False
    for name, graph in views:
        found = circle(graph)
        if found:
            print(f"The {name} include each other in a circle: {' -> '.join(found)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
