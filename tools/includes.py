#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the include graph of src/: no circle between file pairs (a header
and its source count as one), and the lower layers include nothing above them.

    tools/includes.py [src-dir] [--dot]

Exits 1 and names what is wrong; --dot prints the graph of folders for Graphviz.
"""
import os
import re
import sys

# What each folder may include besides itself; a folder not named may include anything.
LAYERS = {
    "ticks": set(),
    "elements": set(),
    "pictures": set(),
    "app": {"ticks", "elements", "window", "pictures"},
}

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


def main():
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
    wrong = []
    for part in circles(graph):
        wrong.append("circle: " + " -> ".join(part))
    for a, targets in sorted(graph.items()):
        allowed = LAYERS.get(folder(a))
        if allowed is None:
            continue
        for b in sorted(targets):
            if folder(b) != folder(a) and folder(b) not in allowed:
                wrong.append(f"layer: {a} includes {b}")
    for w in wrong:
        print(w)
    print(f"{len(graph)} file pairs, {sum(len(t) for t in graph.values())} includes, {len(wrong)} faults")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
