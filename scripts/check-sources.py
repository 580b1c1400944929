#!/usr/bin/env python3
"""Checks that no include crosses a layer's line, and the header and namespace style: every header
starts with #pragma once (the C entry-point header with its #ifndef guard), and a nested namespace
is opened one name a block.

Usage: check-sources.py [ROOT]   (ROOT defaults to the repository holding this script)

Prints one line per finding, "path:line: message", and exits with 1 when there is any, else 0.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cpp")
SOURCE_FOLDERS = ("qvk", "tool", "standin", "tests")

# The Interface library's C entry points: the one contract the tool and the stand-in share.
ENTRY_POINT_HEADER = "qvk/interfaces/qvki/interface/OrvexInterfaceApi.h"

# (what the rule covers, what it leaves out of that, the forbidden include prefixes, allowed
# includes, the finding's text)
LAYER_RULES = [
    ("qvk/core/", ("qvk/core/device/",),
     ("qvk/core/device/", "qvk/features/", "qvk/connections/", "qvk/interfaces/", "tool/", "standin/"), (),
     "the kit foundation includes nothing above it"),
    ("qvk/interfaces/cli/", (),
     ("qvk/", "tool/", "standin/"), ("qvk/interfaces/cli/",),
     "the command-line framework includes nothing of the kit or the tool"),
    ("standin/", (),
     ("qvk/", "tool/"), (ENTRY_POINT_HEADER,),
     "the stand-in includes nothing of the kit or the tool but the entry-point header"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
DIRECTIVE = re.compile(r"^\s*#\s*(\w+)\s*(\S*)")
QUALIFIED_NAMESPACE = re.compile(r"^\s*namespace\s+\w+(::\w+)+\s*(\{|$)")


def under(path, prefix):
    return path.startswith(prefix) if prefix.endswith("/") else path == prefix


def resolve(root, source, name, quoted):
    """The include as a path from ROOT: a quoted name is looked up beside the source first."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
        if os.path.isfile(os.path.join(root, beside)):
            return beside.replace(os.sep, "/")
    return os.path.normpath(name).replace(os.sep, "/")


def sources(root):
    for folder in SOURCE_FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def layer_findings(root, path, lines):
    rules = [r for r in LAYER_RULES if under(path, r[0]) and not any(under(path, x) for x in r[1])]
    if not rules:
        return
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = resolve(root, path, match.group(2), match.group(1) == '"')
        for _, _, forbidden, allowed, text in rules:
            if any(under(target, p) for p in forbidden) and not any(under(target, a) for a in allowed):
                yield f"{path}:{number}: includes {target}: {text}"


def style_findings(path, lines):
    if path.endswith((".h", ".hpp")):
        # (line, (directive, first word)) of each preprocessor line, then a stop for short headers
        matches = ((n, DIRECTIVE.match(line)) for n, line in enumerate(lines, 1))
        directives = [(n, match.groups()) for n, match in matches if match]
        directives += [(1, ("", ""))] * 2
        (at, first), (_, second) = directives[0], directives[1]
        if path == ENTRY_POINT_HEADER:
            if first[0] != "ifndef" or second != ("define", first[1]):
                yield f"{path}:1: the C entry-point header keeps its #ifndef guard"
        elif first != ("pragma", "once"):
            yield f"{path}:{at}: a header starts with #pragma once"
    for number, line in enumerate(lines, 1):
        if QUALIFIED_NAMESPACE.match(line):
            yield f"{path}:{number}: a nested namespace is opened one name a block"


def main(argv):
    if len(argv) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if not os.path.isdir(root):
        print(f"no folder {root}", file=sys.stderr)
        return 2
    findings = []
    for path in sources(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            lines = source.read().splitlines()
        findings.extend(layer_findings(root, path, lines))
        findings.extend(style_findings(path, lines))
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
