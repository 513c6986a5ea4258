"""An installed suite (from `cmake --install` or an unpacked package) checked as a user
meets it: the zorbix command started from an unrelated directory."""

import os

from tmux_terminal import GREETING, MAIN_MENU, TmuxTerminal, built_modules, scratch_dir

BUILD_DIR = os.environ.get("ZORBIX_BUILD_DIR", "")
CMAKE = os.environ.get("ZORBIX_CMAKE", "cmake")
CPACK = os.environ.get("ZORBIX_CPACK", "cpack")

# The files every installation holds, relative to its prefix.
PROGRAM_DIR = "lib/zorbix"
INSTALLED_FILES = (
    "bin/zorbix",
    "lib/zorbix/zorbix",
    "lib/zorbix/pelko2",
    "lib/zorbix/pelko3",
    "lib/zorbix/pelko4",
    "lib/zorbix/THEMEN.ASC",
    "lib/zorbix/INFO.ASC",
    "share/man/man6/zorbix.6.gz",
    "share/applications/zorbix.desktop",
)
# The module programs, installed beside zorbix: those the build has made so far.
MODULE_FILES = tuple(os.path.join(PROGRAM_DIR, os.path.basename(path))
                     for path in built_modules())
INSTALLED_FILES += MODULE_FILES


def check_layout(test, prefix):
    """Programs and lesson files side by side; bin/zorbix a relative link to the program."""
    for name in INSTALLED_FILES:
        test.assertTrue(os.path.isfile(os.path.join(prefix, name)), name)
    command = os.path.join(prefix, "bin/zorbix")
    test.assertTrue(os.path.islink(command))
    test.assertFalse(os.path.isabs(os.readlink(command)), os.readlink(command))
    test.assertEqual(os.path.realpath(command),
                     os.path.realpath(os.path.join(prefix, PROGRAM_DIR, "zorbix")))
    test.assertTrue(os.access(command, os.X_OK))
    for name in MODULE_FILES:
        test.assertTrue(os.access(os.path.join(prefix, name), os.X_OK), name)


def run_once(test, prefix):
    """Starts PREFIX/bin/zorbix from an empty directory: greeting, the information text
    read beside the installed program (F2), main menu (Esc), the sum game started beside
    the installed program and left (Esc), farewell and J."""
    elsewhere = scratch_dir(test, "zorbix-cwd-")
    term = TmuxTerminal(os.path.join(prefix, "bin/zorbix"), cwd=elsewhere)
    test.addCleanup(term.close)
    term.wait_for(GREETING)
    test.assertIn("B  E  G  R  Ü  S  S  U  N  G", term.screen())
    term.send("F2")
    term.wait_for("Text-Seite:")
    test.assertIn("W I L L K O M M E N   B E I   Z O R B I X !", term.screen())
    test.assertNotIn("F  E  H  L  E  R", term.screen())
    term.send("Escape")
    term.wait_for(MAIN_MENU)
    term.type("1")
    term.wait_for("G  R  U  N  D  R  E  C  H  N  E  N")
    term.type("6")
    term.wait_for("< S p i e l r e g e l n >")
    term.send("Escape")
    term.wait_for("G  R  U  N  D  R  E  C  H  N  E  N")
    test.assertNotIn("F  E  H  L  E  R", term.screen())
    term.send("Escape")
    term.wait_for(MAIN_MENU)
    term.send("Escape")
    term.wait_for("V E R L A S S E N ?")
    term.send("j")
    test.assertEqual(term.exit_status(), 0)
    test.assertTrue(term.stty_unchanged())
    test.assertEqual(os.listdir(elsewhere), [])
