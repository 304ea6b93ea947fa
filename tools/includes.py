#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the include graph of src/: no circle between file pairs (a header
and its source count as one), none between folders, and one way up through
four layers: the window on top, its parts, the model, the ground. A folder
includes only its own and those of the layers below it; a part includes no
other part; the ground's folders include only what they name below.

    tools/includes.py [src-dir] [--dot] [--self-test]

Exits 1 and names what is wrong; --dot prints the graph of folders for
Graphviz; --self-test checks on small trees of its own that an include back
up, from a part to a part and a circle of folders are each found.
"""
import os
import re
import sys

# The layers, top down; "" is the folder of main.cpp.
LAYERS = [
    {"", "window"},
    {"commands", "export", "flux", "instruments", "palettes", "phasors", "presenter", "speech"},
    {"state", "windings", "scope", "induction", "rotor", "controls"},
    {"app", "elements", "pictures", "ticks"},
]
PARTS = LAYERS[1]
# What a folder of the ground may include besides itself.
GROUND = {
    "ticks": set(),
    "elements": set(),
    "pictures": set(),
    "app": {"ticks", "elements", "pictures"},
}


def layer(folder_name):
    for i, folders in enumerate(LAYERS):
        if folder_name in folders:
            return i
    return None


def layer_fault(a, b):
    """Why folder a may not include folder b, or None."""
    la, lb = layer(a), layer(b)
    if la is None:
        return f"folder {a or '.'} is in no layer"
    if lb is None:
        return f"folder {b} is in no layer"
    if lb < la:
        return "an include back up"
    if la == lb and a in PARTS:
        return "a part includes another part"
    if a in GROUND and b not in GROUND[a]:
        return "the ground includes only what it names"
    return None

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def pair(path):
    return os.path.splitext(path)[0]


def read_graph(src):
    graph = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            with open(os.path.join(src, path), encoding="utf-8") as f:
                targets = INCLUDE.findall(f.read())
            node = graph.setdefault(pair(path), set())
            for t in targets:
                if os.path.exists(os.path.join(src, t)) and pair(t) != pair(path):
                    node.add(pair(t))
    return graph


def circles(graph):
    """Strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on, found = {}, {}, [], set(), []
    sys.setrecursionlimit(10000)

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def folder(node):
    return node.split("/")[0] if "/" in node else ""


def faults(graph):
    wrong = []
    for part in circles(graph):
        wrong.append("circle: " + " -> ".join(part))
    folders = {}
    for a, targets in sorted(graph.items()):
        for b in sorted(targets):
            if folder(b) == folder(a):
                continue
            folders.setdefault(folder(a), set()).add(folder(b))
            why = layer_fault(folder(a), folder(b))
            if why:
                wrong.append(f"layer: {a} includes {b}: {why}")
    for part in circles(folders):
        wrong.append("circle of folders: " + " -> ".join(f or "." for f in part))
    return wrong


def self_test():
    import tempfile

    def tree(files):
        with tempfile.TemporaryDirectory() as src:
            for path, includes in files.items():
                os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                    f.writelines(f'#include "{i}"\n' for i in includes)
            return faults(read_graph(src))

    sound = {
        "main.cpp": ["window/form1.h"],
        "window/form1.h": ["commands/commands.h", "scope/scope_math.h"],
        "commands/commands.h": ["state/form_listener.h", "elements/label.h"],
        "state/form_listener.h": ["scope/scope_math.h"],
        "scope/scope_math.h": ["windings/winding_table.h"],
        "windings/winding_table.h": [],
        "elements/label.h": [],
    }
    cases = [
        ("a sound tree", {}, ""),
        ("an include back up", {"scope/scope_math.h": ["window/form1.h"]}, "back up"),
        ("a part including a part", {"commands/commands.h": ["export/exporter.h"], "export/exporter.h": []},
         "a part includes another part"),
        ("a circle of folders", {"windings/winding_table.h": ["scope/time_base.h"], "scope/time_base.h": []},
         "circle of folders"),
        ("the ground including the model", {"elements/label.h": ["scope/time_base.h"], "scope/time_base.h": []},
         "back up"),
    ]
    failed = 0
    for name, change, expected in cases:
        found = tree({**sound, **change})
        ok = not found if not expected else any(expected in f for f in found)
        if not ok:
            failed += 1
            print(f"self-test: {name}: expected {expected or 'no fault'}, found {found}")
    print(f"self-test: {len(cases)} cases, {failed} failed")
    return 1 if failed else 0


def main():
    if "--self-test" in sys.argv:
        return self_test()
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    graph = read_graph(src)
    if "--dot" in sys.argv:
        edges = sorted({(folder(a), folder(b)) for a, ts in graph.items() for b in ts if folder(a) != folder(b)})
        print("digraph src {")
        for a, b in edges:
            print(f'  "{a or "."}" -> "{b}";')
        print("}")
        return 0
    wrong = faults(graph)
    for w in wrong:
        print(w)
    print(f"{len(graph)} file pairs, {sum(len(t) for t in graph.values())} includes, {len(wrong)} faults")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
