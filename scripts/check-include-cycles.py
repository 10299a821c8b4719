#!/usr/bin/python3
"""Finds include cycles among the project's units and exits with 1 when there is one.

A unit is a header with its source: X.h and the X.cpp beside it. (The library's sources in
calendar/library implement the public headers of include/cncal over the engine: each is a unit
of its own above the interface it implements.) A unit uses another when one of its files includes one of the other's
with #include "..."; the includes are resolved as the build resolves them: beside the file,
from the tree's root, from include/. Two units that use each other, directly or through
others, form a cycle: each can only be understood, built and tested with the other, and the
layers are no longer one way.

  scripts/check-include-cycles.py [ROOT]     (default: the tree this script is in)

Prints each cycle as its units and one include chain around it, longest first.
"""

import os
import re
import subprocess
import sys

FOLDERS = ("app", "bench", "calendar", "examples", "include", "platform", "python", "tests",
           "tools")
SOURCE = (".c", ".cc", ".cpp")
HEADER = (".h", ".hpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def tree_files(root):
    """The tree's C and C++ files, relative to root: those git knows, else those on disk."""
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--", *FOLDERS],
                             check=True, capture_output=True).stdout
        files = [f for f in out.decode().split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder in FOLDERS:
            for dirpath, _, names in os.walk(os.path.join(root, folder)):
                files += [os.path.relpath(os.path.join(dirpath, n), root) for n in names]
    return sorted(f for f in files if f.endswith(SOURCE + HEADER)
                  and os.path.isfile(os.path.join(root, f)))


def includes_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return INCLUDE.findall(f.read())


def resolve(name, including, known):
    """The tree file an #include "name" in `including` reaches, or None (outside the tree)."""
    for candidate in (os.path.join(os.path.dirname(including), name), name,
                      os.path.join("include", name)):
        candidate = os.path.normpath(candidate)
        if candidate in known:
            return candidate
    return None


def units_of(files):
    """file -> its unit's name: the path without its extension, so X.h and X.cpp beside it are
    one unit (a generated table X.inc included by X.cpp is X's too)."""
    return {f: os.path.splitext(f)[0] for f in files}


def strongly_connected(graph):
    """Tarjan's components of graph (node -> set of nodes), iteratively."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    components.append(sorted(component))
    return components


def chain_around(component, graph, edges):
    """One cycle through the component's first unit, as 'file includes file' steps."""
    members = set(component)
    start = component[0]
    # Breadth-first from start back to start inside the component.
    previous = {}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for child in sorted(graph[node] & members):
                if child == start:
                    path = [node]
                    while path[-1] != start:
                        path.append(previous[path[-1]])
                    path.reverse()
                    path.append(start)
                    return [edges[(a, b)] for a, b in zip(path, path[1:])]
                if child not in previous:
                    previous[child] = node
                    following.append(child)
        frontier = following
    return []


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    files = tree_files(root)
    known = set(files)
    unit = units_of(files)
    graph = {u: set() for u in unit.values()}
    edges = {}
    for f in files:
        for name in includes_of(root, f):
            target = resolve(name, f, known)
            if target is None or unit[target] == unit[f]:
                continue
            graph[unit[f]].add(unit[target])
            edges.setdefault((unit[f], unit[target]), f"{f} includes {target}")
    cycles = [c for c in strongly_connected(graph) if len(c) > 1]
    if not cycles:
        print(f"include cycles: none among {len(graph)} units")
        return 0
    cycles.sort(key=lambda c: (-len(c), c))
    for component in cycles:
        print(f"cycle of {len(component)} units: {', '.join(component)}")
        for step in chain_around(component, graph, edges):
            print(f"    {step}")
    print(f"include cycles: {len(cycles)}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
