"""ZORBIX's greeting, information text, lesson files and module launch, end to end."""

import os
import shutil
import subprocess
import unittest

from tmux_terminal import MARKER, SuiteCopy, TmuxTerminal, built_modules, marked_item, scratch_dir

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
FIXTURE = os.environ.get("ZORBIX_FIXTURE_MODULE", "")


class ZorbixLaunch(unittest.TestCase):
    def suite(self, modules=()):
        return SuiteCopy(self, OUT_DIR, FIXTURE, modules)

    def start(self, suite, cwd):
        term = TmuxTerminal(os.path.join(suite.dir, "zorbix"), cwd=cwd)
        self.addCleanup(term.close)
        term.wait_for("W e i t e r  mit . . . <TASTE>")
        return term

    def test_greeting_and_information_text_from_another_directory(self):
        suite = self.suite()
        elsewhere = scratch_dir(self, "zorbix-cwd-")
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
        planted = scratch_dir(self, "zorbix-planted-")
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
        # The fixture and every module program built beside ZORBIX.
        for program in [FIXTURE] + built_modules():
            for args in ([], ["falsch"]):
                with self.subTest(program=os.path.basename(program), args=args):
                    result = subprocess.run([program, *args], capture_output=True, text=True,
                                            stdin=subprocess.DEVNULL, timeout=10)
                    self.assertEqual(result.returncode, 0)
                    self.assertEqual(result.stdout, "Dieses Programm benötigt ZORBIX !\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
