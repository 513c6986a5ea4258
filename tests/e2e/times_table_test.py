"""A graded times-table series end to end: from the greeting through the basic-arithmetic
menu, 24 problems answered by reading them off the screen, to the evaluation."""

import os
import re
import unittest

from tmux_terminal import NEW_CALCULATION, escape_to_menu, evaluation, poll, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
PROBLEM = re.compile(r"^\s*(\d+) \* +(\d+)  =  \.\.\.")


def position(problem):
    """Screen column and row of problem 1..24: three columns of eight."""
    return 4 + 25 * ((problem - 1) // 8), 8 + 2 * ((problem - 1) % 8)


def graded_level_one_series(test, term, wrong):
    """From the main menu: a graded level-one series of multiplications, the problems
    numbered in wrong answered one too high; returns the screen of the evaluation."""
    term.type("1")
    term.wait_for("E I N M A L E I N S")
    term.type("2")
    term.wait_for("Schwierigkeitsstufe")
    term.type("1")
    term.type("1")
    term.wait_for("Benotung (J/N):")
    term.send("Enter")
    term.wait_for("24  A u f g a b e n")
    term.send("Space")
    term.wait_for("die  Z e i t  läuft !")

    for problem in range(1, 25):
        column, row = position(problem)
        text = poll(term, lambda: term.row(row)[column - 1:column + 14], PROBLEM.match)
        match = PROBLEM.match(text)
        test.assertIsNotNone(match, f"problem {problem} at {column},{row}:\n{term.screen()}")
        first, second = int(match.group(1)), int(match.group(2))
        test.assertTrue(2 <= first <= 10 and 2 <= second <= 10, text)
        product = first * second
        term.type(str(product + 1 if problem in wrong else product))
        term.send("Enter")
        mark = f"f({product})" if problem in wrong else "OK"
        deadline_text = lambda: term.row(row)[column - 1:column + 24]
        poll(term, deadline_text, lambda text: mark in text)
        test.assertIn(mark, deadline_text(), f"problem {problem}")

    return evaluation(term)


class TimesTable(unittest.TestCase):
    def test_graded_level_one_series(self):
        term = start_at_main_menu(self, OUT_DIR)
        screen = graded_level_one_series(self, term, {3, 10, 17, 24})
        self.assertIn("20 von 24 Punkten wurden in  0:", screen)
        self.assertIn("abzüglich einer Zeitstrafe von  0 Punkt(en)!", screen)
        self.assertIn("Das entspricht der Note:  gut", screen)
        self.assertIn("S t u f e  ( 1 )", screen)
        term.wait_for(NEW_CALCULATION, timeout=20)
        escape_to_menu(self, term, ("G  R  U  N  D  R  E  C  H  N  E  N", "E I N M A L E I N S"), 2,
                       column=20, first_row=7, count=7)


if __name__ == "__main__":
    unittest.main(verbosity=2)
