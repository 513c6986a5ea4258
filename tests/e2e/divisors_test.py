"""The divisors menu end to end: Euclid's table for two pairs of numbers, then a graded
GCD training series answered by reading each problem off the screen."""

import math
import os
import re
import unittest

from tmux_terminal import (NEW_CALCULATION, escape_to_menu, evaluation, poll, start_at_main_menu,
                           wait_for_row)

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
PROBLEM = re.compile(r"^GGT\(\s*(\d+) /\s*(\d+) \) = \.\.\.")


def place(problem):
    """Screen column and row of problem 1..16: two columns of eight."""
    return (4 if problem <= 8 else 40), 8 + 2 * ((problem - 1) % 8)


class Divisors(unittest.TestCase):
    def setUp(self):
        self.term = start_at_main_menu(self, OUT_DIR)
        self.term.type("5")
        self.term.wait_for("E U K L I D - A L G O R I T H M U S")

    def wait_for_row(self, row, text, column=1):
        wait_for_row(self, self.term, row, text, column)

    def test_euclid_table_twice_then_back_to_the_menu(self):
        term = self.term
        term.type("4")
        term.wait_for("< E r k l ä r u n g >")
        term.wait_for("Bitte zwei positive maximal  9-stellige  Z a h l e n  eingeben !")
        term.type("1071")
        term.send("Enter")
        term.type("462")
        term.send("Enter")
        term.wait_for("Schrittanzahl = 3")
        self.wait_for_row(8, "1071      = 2*462      + 147", column=4)
        self.wait_for_row(10, "462       = 3*147      + 21", column=4)
        self.wait_for_row(12, "147       = 7*21       + 0", column=4)
        self.wait_for_row(13, "  GGT =   21   ", column=8)
        self.assertNotIn("E r k l ä r u n g", term.screen())
        term.wait_for(NEW_CALCULATION)

        term.send("Space")
        term.wait_for("< E r k l ä r u n g >")
        term.type("55")
        term.send("Enter")
        term.type("34")
        term.send("Enter")
        term.wait_for("Schrittanzahl = 8")
        self.wait_for_row(22, "2         = 2*1        + 0", column=4)
        self.wait_for_row(23, "  GGT =   1   ", column=8)

        escape_to_menu(self, term, "E U K L I D - A L G O R I T H M U S", 4, column=18,
                       first_row=6, count=8)

    def test_graded_gcd_series_answered_from_the_screen(self):
        term = self.term
        term.type("7")
        term.wait_for("Schwierigkeitsstufe (1..3):")
        term.type("2")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("16  A u f g a b e n")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        wrong = {5}
        for problem in range(1, 17):
            column, row = place(problem)
            text = poll(term, lambda: term.row(row)[column - 1:column + 30], PROBLEM.match)
            match = PROBLEM.match(text)
            self.assertIsNotNone(match, f"problem {problem}:\n{term.screen()}")
            gcd = math.gcd(int(match.group(1)), int(match.group(2)))
            self.assertTrue(1 <= gcd <= 20, text)
            term.type(str(gcd + 1 if problem in wrong else gcd))
            term.send("Enter")
            mark = f"f ({gcd})" if problem in wrong else "Richtig"
            self.wait_for_row(row, mark, column=column + 25)

        screen = evaluation(term)
        self.assertIn("15 von 16 Punkten wurden in", screen)
        self.assertIn("S t u f e  ( 2 )", screen)
        term.wait_for(NEW_CALCULATION, timeout=20)
        escape_to_menu(self, term, "T R A I N I N G :   G G T", 7, column=18, first_row=6, count=8)


if __name__ == "__main__":
    unittest.main(verbosity=2)
