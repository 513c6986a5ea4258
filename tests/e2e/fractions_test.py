"""The fractions program end to end, started from ZORBIX's main-menu item 8."""

import os
import unittest

from tmux_terminal import (EVALUATION, MAIN_MENU, MARKER, NEW_CALCULATION, marked_item,
                           start_at_main_menu)

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
FRACTIONS_MENU = "B  R  U  C  H  R  E  C  H  N  E  N"
GO_ON = "<1>= weiterrechnen    <2>= neue Aufgabe"


def cells(term, column, row, count):
    """The text of count columns from column (1-based) of a screen row."""
    return term.row(row)[column - 1:column - 1 + count]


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

    def wait_for_cells(self, column, row, text):
        term = self.term
        for _ in range(300):
            if cells(term, column, row, len(text)) == text:
                return
            term.settle(quiet=0.02)
        self.fail(f"({column}, {row}) never showed {text!r}:\n{term.screen()}")

    def enter(self, *numbers):
        for number in numbers:
            self.term.type(str(number))
            self.term.send("Enter")

    def test_calculator_reduces_and_goes_on_with_the_result(self):
        term = self.term
        term.type("2")
        term.wait_for("Rechenoperationen:")
        term.wait_for("Bitte Zähler eingeben !")
        self.enter(6, 8)
        term.wait_for("Bitte Operator eingeben !")
        self.assertEqual(cells(term, 12, 16, 8), "gekürzt:")
        self.assertEqual(cells(term, 12, 18, 3), "3/4")
        term.type("*")
        term.wait_for("Bitte Zähler eingeben !")
        self.enter(2, 3)
        term.wait_for(GO_ON)
        # 3/4 * 2/3 = 6/12, reduced 1/2.
        self.assertEqual(cells(term, 52, 10, 8), "Ergebnis")
        self.assertEqual(cells(term, 52, 12, 3), "6  ")
        self.assertEqual(cells(term, 52, 13, 3), "── ")
        self.assertEqual(cells(term, 52, 14, 3), "12 ")
        self.assertEqual(cells(term, 52, 16, 10), " gekürzt: ")
        self.assertEqual(cells(term, 52, 18, 4), "1/2 ")

        term.type("1")
        term.wait_for("Bitte Operator eingeben !")
        self.assertEqual(cells(term, 12, 12, 3), "1  ")
        self.assertEqual(cells(term, 12, 14, 3), "2  ")
        self.assertEqual(cells(term, 12, 16, 8), "        ")
        self.assertEqual(cells(term, 52, 12, 3), "   ")
        term.type("*")
        term.wait_for("Bitte Zähler eingeben !")
        self.enter(3, 2)
        term.wait_for(GO_ON)
        self.assertEqual(cells(term, 52, 12, 3), "3  ")
        self.assertEqual(cells(term, 52, 14, 3), "4  ")
        term.send("Escape")
        term.wait_for("P E R I O D E N L Ä N G E")
        self.assertEqual(marked_item(term, column=19, first_row=6, count=8), 2)
        self.back_to_zorbix()

    def test_graded_mixed_numbers_series_answered_from_the_screen(self):
        term = self.term
        term.type("4")
        term.wait_for("B  R  U  C  H  T  R  A  I  N  E  R")
        term.type("6")
        term.wait_for("Schwierigkeitsstufe (1..3):")
        term.type("2")
        term.wait_for("Unechter Bruch  ───>  Gemischte Zahl")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("Achtung,  fertig")
        term.type("x")
        for problem in range(1, 9):
            column = 5 if problem <= 4 else 42
            row = 8 + 4 * ((problem - 1) % 4)
            if problem % 2 == 1:  # mixed number into an improper fraction
                self.wait_for_cells(column + 18, row + 1, "Unechter Bruch !")
                p = int(cells(term, column + 3, row, 2))
                q = int(cells(term, column + 3, row + 2, 2))
                whole = int(cells(term, column - 1, row + 1, 2))
                self.enter(q * whole + p, q)
            else:  # improper fraction into a mixed number
                self.wait_for_cells(column + 20, row + 1, "Ganze !")
                num = int(cells(term, column - 1, row, 4))
                den = int(cells(term, column - 1, row + 2, 4))
                self.enter(num // den)
                self.wait_for_cells(column + 20, row + 1, "Echter Bruch !")
                self.enter(den, num % den)
            self.wait_for_cells(column + 18, row + 1, "  Ergebnis OK   ")
        term.wait_for(EVALUATION)
        screen = term.screen()
        self.assertIn("16 von 16 Punkten wurden in", screen)
        self.assertIn("S t u f e  ( 2 )", screen)
        term.wait_for(NEW_CALCULATION, timeout=20)
        term.send("Escape")
        term.wait_for("D E Z I M A L B R Ü C H E")
        self.assertEqual(marked_item(term, column=22, first_row=5, count=9), 6)
        term.send("Escape")
        term.wait_for("P E R I O D E N L Ä N G E")
        self.assertEqual(marked_item(term, column=19, first_row=6, count=8), 4)
        self.back_to_zorbix()
        # The module program keeps its graded series in the journal that ZORBIX keeps.
        with open(term.journal_path(), encoding="utf-8") as f:
            records = [line.split(";") for line in f.read().splitlines()[1:]]
        self.assertEqual(len(records), 1, records)
        self.assertEqual(records[0][2:7], ["pelko3", "GEMISCHTE ZAHLEN", "Stufe (2)", "16", "16"])
        self.assertEqual(records[0][-1], "ja")


if __name__ == "__main__":
    unittest.main(verbosity=2)
