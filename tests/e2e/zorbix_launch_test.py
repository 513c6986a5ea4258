"""ZORBIX's greeting, information text, lesson files and module launch, end to end."""

import os
import shutil
import subprocess
import tempfile
import unittest

from tmux_terminal import MARKER, TmuxTerminal, marked_item

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
FIXTURE = os.environ.get("ZORBIX_FIXTURE_MODULE", "")


class Suite:
    """A copy of the installed suite in a folder of its own."""

    def __init__(self, modules=()):
        self.dir = tempfile.mkdtemp(prefix="zorbix-suite-")
        for name in ("zorbix", "THEMEN.ASC", "INFO.ASC"):
            shutil.copy2(os.path.join(OUT_DIR, name), self.dir)
        for module in modules:
            shutil.copy2(FIXTURE, os.path.join(self.dir, module))

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)


class ZorbixLaunch(unittest.TestCase):
    def suite(self, modules=()):
        suite = Suite(modules)
        self.addCleanup(suite.remove)
        return suite

    def start(self, suite, cwd):
        term = TmuxTerminal(os.path.join(suite.dir, "zorbix"), cwd=cwd)
        self.addCleanup(term.close)
        term.wait_for("W e i t e r  mit . . . <TASTE>")
        return term

    def test_greeting_and_information_text_from_another_directory(self):
        suite = self.suite()
        elsewhere = tempfile.mkdtemp(prefix="zorbix-cwd-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        term = self.start(suite, elsewhere)
        screen = term.screen()
        self.assertIn("B  E  G  R  Ü  S  S  U  N  G", screen)
        self.assertIn("[F2]= I N F O", screen)
        self.assertIn("Version 4.8", screen)
        self.assertIn("Mit  ZORBIX  hast Du Spaß und Erfolg beim Rechnen !", screen)

        term.send("F2")
        term.wait_for("Text-Seite:")
        status = term.row(25)
        self.assertIn("Bedienung:  [↑] [↓] [Pg↑] [Pg↓] [Pos1] [Ende]", status)
        self.assertIn("<ESC> = MENUE", term.row(2))
        self.assertNotIn("Z u g r i f f", term.screen())
        term.send("Escape")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        self.assertEqual(marked_item(term), 1)

    def test_missing_module_shows_error_and_planted_one_is_not_run(self):
        suite = self.suite()
        planted = tempfile.mkdtemp(prefix="zorbix-planted-")
        self.addCleanup(shutil.rmtree, planted, True)
        # A program of the module's name in the working directory must not be run.
        shutil.copy2(FIXTURE, os.path.join(planted, "pelko3"))
        term = self.start(suite, planted)
        term.send("Space")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        term.type("8")
        term.wait_for("F  E  H  L  E  R")
        screen = term.screen()
        self.assertIn("Z u g r i f f   auf   P R O G - D a t e i", screen)
        self.assertNotIn("F I X T U R E", screen)
        term.send("Space")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        self.assertEqual(marked_item(term), 8)

    def test_module_gets_the_terminal_and_gives_it_back(self):
        suite = self.suite(modules=("pelko2",))
        term = self.start(suite, suite.dir)
        term.send("Space")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        before = term.screen()
        term.type("9")
        term.wait_for("F I X T U R E - M O D U L")
        term.type("x")
        term.wait_for("F I X T U R E", gone=True)
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        # The menu is complete again, with nothing of the child's screen left.
        self.assertEqual(term.screen().replace(MARKER, "───>  "), before.replace(MARKER, "───>  "))
        self.assertEqual(marked_item(term), 9)

    def test_module_without_token_refuses(self):
        result = subprocess.run([FIXTURE], capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "Dieses Programm benötigt ZORBIX !\n")
        result = subprocess.run([FIXTURE, "falsch"], capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "Dieses Programm benötigt ZORBIX !\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
