"""A graded written addition series end to end: from the written-arithmetic menu, 2
summands of 2 digits, every sum worked out from the summands on the screen and typed
from the units digit leftwards (some answered with Enter only), to the evaluation."""

import os
import unittest

from tmux_terminal import (NEW_CALCULATION, escape_to_menu, evaluation, start_at_main_menu,
                           wait_until)

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
RULE = "─" * 7


def place(problem):
    """Column of the tens place and first summand row of problem 1..21: three bands of
    seven problems, 11 columns and 6 rows apart."""
    return 6 + 11 * ((problem - 1) % 7), 6 + 6 * ((problem - 1) // 7)


def cells(term, row, column, count):
    """count screen cells from column (1-based) of row."""
    return term.row(row)[column - 1:column - 1 + count]


class WrittenAddition(unittest.TestCase):
    def test_graded_series_of_two_summands_with_two_digits(self):
        term = start_at_main_menu(self, OUT_DIR)
        term.type("2")
        term.wait_for("TRAINING    A D D I T I O N")
        term.type("6")
        term.wait_for("Summanden (2..10):")
        self.assertIn("S C H R I F T L - A D D I T I O N", term.row(2))
        self.assertIn("<  B e i s p i e l e  >", term.screen())
        term.type("2")
        term.send("Enter")
        term.type("1")
        term.wait_for("Benotung (J/N):  J")
        term.send("Enter")
        term.wait_for("Ende einer Zahlenreihe  m i t  <RET>")
        term.wait_for("Achtung,  fertig,   l o s")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        enter_only = {5, 13, 20}
        for problem in range(1, 22):
            column, row = place(problem)
            units = column + 3
            wait_until(term, lambda: cells(term, row + 2, column - 3, 7), lambda t: t == RULE,
                 f"rule of problem {problem}")
            summands = []
            for summand_row in (row, row + 1):
                text = cells(term, summand_row, units - 3, 4).replace(" ", "")
                self.assertTrue(text.isdigit(), f"problem {problem}: {text!r}\n{term.screen()}")
                summands.append(int(text))
            self.assertEqual(cells(term, row + 1, column - 3, 1), "+")
            total = sum(summands)
            if problem not in enter_only:
                term.type(str(total)[::-1])
            term.send("Enter")
            if problem in enter_only:
                wait_until(term, lambda: cells(term, row + 3, units + 1, 3), lambda t: t == " f ",
                     f"wrong mark of problem {problem}")
                shown = cells(term, row + 4, units - 7, 11)
                self.assertEqual(shown.replace(" ", ""), f"({total})")
                # Units under units.
                self.assertEqual(cells(term, row + 4, units, 1), str(total)[-1])
            else:
                wait_until(term, lambda: cells(term, row + 4, units - 7, 9),
                     lambda t: t == " Richtig ", f"right mark of problem {problem}")

        screen = evaluation(term)
        # 18 of 21 sums right, 2 points each.
        self.assertIn("36 von 42 Punkten wurden in  ", screen)
        self.assertIn("abzüglich einer Zeitstrafe von  0 Punkt(en)!", screen)
        self.assertIn("Das entspricht der Note:  gut  ( plus )", screen)
        term.wait_for(NEW_CALCULATION, timeout=20)
        escape_to_menu(self, term, ("S C H R I F T L I C H E S", "TRAINING    A D D I T I O N"), 6,
                       column=20, first_row=5, count=9)


if __name__ == "__main__":
    unittest.main(verbosity=2)
