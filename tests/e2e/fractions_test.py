"""The fractions program end to end, started from ZORBIX's main-menu item 8."""

import os
import subprocess
import unittest

from tmux_terminal import MAIN_MENU, MARKER, marked_item, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
FRACTIONS_MENU = "B  R  U  C  H  R  E  C  H  N  E  N"


class Fractions(unittest.TestCase):
    def setUp(self):
        self.term = start_at_main_menu(self, OUT_DIR)
        self.zorbix_menu = self.term.screen().replace(MARKER, "───>  ")
        self.term.type("8")
        self.term.wait_for(FRACTIONS_MENU)
        self.term.wait_for("P E R I O D E N L Ä N G E")

    def back_to_zorbix(self):
        """Esc in the fractions main menu: ZORBIX's main menu as it was, item 8 marked."""
        term = self.term
        term.send("Escape")
        term.wait_for(MAIN_MENU)
        term.wait_for(FRACTIONS_MENU, gone=True)
        term.settle()
        self.assertEqual(term.screen().replace(MARKER, "───>  "), self.zorbix_menu)
        self.assertEqual(marked_item(term), 8)

    def test_sub_menus_and_back_to_zorbix(self):
        term = self.term
        term.type("4")
        term.wait_for("B  R  U  C  H  T  R  A  I  N  E  R")
        term.wait_for("D E Z I M A L B R Ü C H E")
        term.send("Escape")
        term.wait_for(FRACTIONS_MENU)
        self.assertEqual(marked_item(term, column=19, first_row=6, count=8), 4)
        term.type("3")
        term.wait_for("B R U C H - T E A C H E R")
        term.type("2")
        term.wait_for(" T e a c h e r - A u s w a h l ")
        term.send("Escape")
        term.wait_for(" T e a c h e r - A u s w a h l ", gone=True)
        term.wait_for("V E R M I S C H T E R - O p e r a t o r")
        term.send("Escape")
        term.wait_for(FRACTIONS_MENU)
        self.back_to_zorbix()

    def test_without_the_start_token_it_refuses(self):
        result = subprocess.run([os.path.join(OUT_DIR, "pelko3")], capture_output=True,
                                text=True, timeout=10)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "Dieses Programm benötigt ZORBIX !\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
