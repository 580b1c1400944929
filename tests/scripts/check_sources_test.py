#!/usr/bin/env python3
"""Runs scripts/check-sources.py on small trees and checks what it finds (path:line) and its exit code."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-sources.py")


def include(name, angle=False):
    return f"#include <{name}>\n" if angle else f'#include "{name}"\n'


ONCE = "#pragma once\n"


# name, {path: text}, the findings expected as "path:line"
LAYER_CASES = [
    ("foundation includes a feature",
     {"qvk/core/A.cpp": include("qvk/core/A.h") + include("qvk/features/F.h")},
     ["qvk/core/A.cpp:2"]),
    ("foundation below its own folder includes connections, interfaces, tool and stand-in",
     {"qvk/core/xml/X.h": ONCE + include("qvk/connections/C.h")
      + include("qvk/interfaces/qvki/interface/Job.h", True) + include("tool/T.h") + include("standin/S.h")},
     ["qvk/core/xml/X.h:2", "qvk/core/xml/X.h:3", "qvk/core/xml/X.h:4", "qvk/core/xml/X.h:5"]),
    ("foundation reaches the device model or a feature by a relative name",
     {"qvk/core/device/Device.h": ONCE, "qvk/features/F.h": ONCE,
      "qvk/core/A.cpp": include("device/Device.h"), "qvk/core/xml/X.cpp": include("../../features/F.h")},
     ["qvk/core/A.cpp:1", "qvk/core/xml/X.cpp:1"]),
    ("a folder whose name only starts like the device model's is foundation",
     {"qvk/core/devices/D.cpp": include("qvk/features/F.h")}, ["qvk/core/devices/D.cpp:1"]),
    ("the device model stands above features and connections",
     {"qvk/core/device/D.cpp": include("qvk/features/F.h") + include("qvk/connections/C.h")
      + include("qvk/core/A.h")},
     []),
    ("foundation includes itself, beside names, the platform and the build settings",
     {"qvk/core/Strings.h": ONCE,
      "qvk/core/A.cpp": include("qvk/core/Status.h") + include("Strings.h") + include("boost/log/core.hpp", True)
      + include("build_settings.h") + '// #include "qvk/features/F.h"\n'},
     []),
    ("framework includes the kit or the tool",
     {"qvk/interfaces/cli/cliframework/P.cpp": include("qvk/interfaces/cli/cliframework/P.h")
      + include("qvk/core/Status.h") + include("qvk/interfaces/qvki/interface/Job.h") + include("tool/T.h")},
     ["qvk/interfaces/cli/cliframework/P.cpp:2", "qvk/interfaces/cli/cliframework/P.cpp:3",
      "qvk/interfaces/cli/cliframework/P.cpp:4"]),
    ("framework includes itself and the build settings",
     {"qvk/interfaces/cli/cliframework/P.cpp": include("qvk/interfaces/cli/cliframework/Lexer.h")
      + include("build_settings.h") + include("string", True)},
     []),
    ("stand-in includes the kit, the tool or the Interface job",
     {"standin/exports.cpp": include("tool/OrvexInterfaceApi.h") + include("qvk/core/Status.h")
      + include("qvk/interfaces/qvki/interface/Job.h")},
     ["standin/exports.cpp:1", "standin/exports.cpp:2", "standin/exports.cpp:3"]),
    ("stand-in includes the entry-point header and itself",
     {"standin/exports.cpp": include("qvk/interfaces/qvki/interface/OrvexInterfaceApi.h")
      + include("standin/Drives.h")},
     []),
    ("the tool and the tests include any layer",
     {"tool/T.cpp": include("qvk/core/Status.h") + include("standin/Drives.h"),
      "tests/standin/S.cpp": include("tool/T.h") + include("qvk/core/Status.h")},
     []),
]

ENTRY = "qvk/interfaces/qvki/interface/OrvexInterfaceApi.h"
GUARD = "#ifndef A_H\n#define A_H\nint a();\n#endif\n"

STYLE_CASES = [
    ("headers of every folder keep #pragma once first",
     {"qvk/core/A.h": "// A.\n" + ONCE + include("string", True), "tool/T.h": ONCE, "standin/S.h": ONCE,
      "tests/support/H.h": "/* H. */\n" + ONCE, "tool/T.cpp": include("tool/T.h")},
     []),
    ("a guard, a late #pragma once or none",
     {"qvk/core/A.h": "// A.\n" + GUARD, "tool/T.h": include("string", True) + ONCE,
      "tests/tool/H.h": "int h();\n", "standin/S.hpp": "#if 1\n#endif\n"},
     ["qvk/core/A.h:2", "tool/T.h:1", "tests/tool/H.h:1", "standin/S.hpp:1"]),
    ("the C entry-point header keeps its guard", {ENTRY: "/* Entry points. */\n" + GUARD}, []),
    ("the C entry-point header with #pragma once", {ENTRY: ONCE}, [ENTRY + ":1"]),
    ("the C entry-point header defining another name than it tests",
     {ENTRY: "#ifndef A_H\n#define B_H\n#endif\n"}, [ENTRY + ":1"]),
    ("namespaces opened one name a block, used and aliased by qualified names",
     {"qvk/core/A.cpp": "namespace qvk\n{\nnamespace core\n{\n} // namespace core\n} // namespace qvk\n"
      "using namespace qvk::core;\nnamespace fs = std::filesystem;\nnamespace\n{\n}\n"},
     []),
    ("namespaces opened by qualified names",
     {"standin/A.cpp": "namespace zemta::standin\n{\n}\n", "tests/B.cpp": "int b;\nnamespace a::b::c {\n}\n",
      "tool/C.h": ONCE + "namespace x::y\n{\n}\n"},
     ["standin/A.cpp:1", "tests/B.cpp:2", "tool/C.h:2"]),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckSources(unittest.TestCase):
    def check(self, cases):
        for name, files, expected in cases:
            with self.subTest(name):
                code, lines = run(files)
                found = [":".join(line.split(":")[:2]) for line in lines]
                self.assertEqual(sorted(found), sorted(expected), lines)
                self.assertEqual(code, 1 if expected else 0)

    def test_layers(self):
        self.check(LAYER_CASES)

    def test_style(self):
        self.check(STYLE_CASES)

    def test_finding_names_the_include(self):
        _, lines = run({"standin/S.cpp": include("qvk/core/../features/F.h")})
        self.assertEqual(len(lines), 1)
        self.assertIn("includes qvk/features/F.h", lines[0])

    def test_missing_root_is_a_usage_error(self):
        done = subprocess.run([sys.executable, SCRIPT, "/nonexistent/zemta-root"], capture_output=True,
                              text=True)
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()
