#!/usr/bin/env python3
"""Checks that every #include "folder/..." goes to the including file's own layer or a lower one.

Layers, lowest first: platform, kit, the subsystem folders and tools, the main program.
Usage: check_layers.py SOURCE_DIR    (exit 1 and one line per wrong include)
       check_layers.py --self-test   (checks the checker on a small tree of its own)
"""
import os
import re
import sys
import tempfile

LAYERS = {
    "platform": 0,
    "kit": 1,
    "arithmetic": 2, "teacher": 2, "quantities": 2, "divisors": 2, "powers": 2,
    "fractions": 2, "probability": 2, "divisorclasses": 2, "sumgame": 2,
    "tools": 2, "data": 2,
    "main": 3,
}
# Other folders (tests/e2e, build trees) are not checked.
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"', re.MULTILINE)
SOURCE_ENDINGS = (".h", ".cpp")


def wrong_includes(root):
    found = []
    for top in sorted(os.listdir(root)):
        if top not in LAYERS:
            continue
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    text = source.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1)
                    if target in LAYERS and LAYERS[target] > LAYERS[top]:
                        line = text.count("\n", 0, match.start()) + 1
                        found.append("%s:%d: %s may not include %s/ (a higher layer)"
                                     % (os.path.relpath(path, root), line, top, target))
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def put(path, text):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        put("platform/a.h", '#include "platform/b.h"\n#include <string>\n')
        put("kit/k.cpp", '#include "kit/k.h"\n#include "platform/a.h"\n')
        put("main/m.cpp", '#include "arithmetic/t.h"\n#include "kit/k.h"\n')
        put("arithmetic/t.cpp", '#include "fractions/f.h"\n')
        put("tests/e2e/x.cpp", '#include "main/m.h"\n')
        assert wrong_includes(root) == [], wrong_includes(root)
        put("platform/up.cpp", '// fine\n  #include "kit/keys.h"\n')
        put("kit/sub/deep.h", '#include "main/screen.h"\n')
        put("arithmetic/up.h", '#include "main/topic_menus.h"\n')
        found = wrong_includes(root)
        assert found == [
            "arithmetic/up.h:1: arithmetic may not include main/ (a higher layer)",
            "kit/sub/deep.h:1: kit may not include main/ (a higher layer)",
            "platform/up.cpp:2: platform may not include kit/ (a higher layer)",
        ], found
    print("self-test passed")


def main(argv):
    if argv[1:] == ["--self-test"]:
        self_test()
        return 0
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = wrong_includes(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
