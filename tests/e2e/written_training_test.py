"""Graded written trainings end to end, from the written-arithmetic menu to the
evaluation, every problem worked out from what the screen shows: additions of 2 summands
of 2 digits and multiplications of 2 x 1 digits typed from the units digit leftwards
(some answered with Enter only), and long divisions of 3 digits by 1 digit on two pages,
quotient digit by digit with the differences and the digits brought down."""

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


def start_series(test, item, settings):
    """ZORBIX from the greeting to the first problem of the written-arithmetic menu's item,
    with grading."""
    term = start_at_main_menu(test, OUT_DIR)
    term.type("2")
    term.wait_for("TRAINING    D I V I S I O N")
    term.type(str(item))
    for key in settings:
        term.type(key)
        term.settle(quiet=0.05)
    term.wait_for("Benotung (J/N):  J")
    term.send("Enter")
    term.wait_for("Achtung,  fertig,   l o s")
    term.send("Space")
    term.wait_for("die  Z e i t  läuft !")
    return term


def worked_division_keys(dividend, divisor):
    """The keys of a pupil who works the division on paper: each quotient digit and
    Enter, the difference from its units digit leftwards and Enter, and while digits
    remain the next one brought down and Enter."""
    keys = []
    taken = len(str(divisor))
    if int(dividend[:taken]) < divisor:
        taken += 1
    partial = int(dividend[:taken])
    while True:
        digit = partial // divisor
        difference = partial - digit * divisor
        keys += [str(digit), "Enter", str(difference)[::-1], "Enter"]
        if taken == len(dividend):
            return keys
        keys += [dividend[taken], "Enter"]
        partial = difference * 10 + int(dividend[taken])
        taken += 1


def send_keys(term, keys):
    for key in keys:
        if key == "Enter":
            term.send("Enter")
        else:
            term.type(key)


def leave_to_menu(test, term, item):
    term.wait_for(NEW_CALCULATION, timeout=20)
    escape_to_menu(test, term, ("S C H R I F T L I C H E S", "TRAINING    D I V I S I O N"), item,
                   column=20, first_row=5, count=9)


class WrittenMultiplication(unittest.TestCase):
    def test_graded_series_of_type_1_with_two_by_one_digits(self):
        term = start_series(self, 8, ["2", "1", "1"])
        wait_until(term, lambda: term.row(5), lambda t: "Korrektur mit  [←]" in t, "legend")

        enter_only = 6
        for problem in range(1, 13):
            # Four problems a band, 21 columns apart; three bands, 6 rows apart.
            column = 5 + 21 * ((problem - 1) % 4)
            row = 7 + 6 * ((problem - 1) // 4)
            factors = wait_until(term, lambda: cells(term, row - 1, column, 12),
                           lambda t: "*" in t and t.replace(" ", "").replace("*", "").isdigit(),
                           f"factors of problem {problem}")
            self.assertEqual(cells(term, row, column, 12), "─" * 12)
            first, second = (int(f) for f in factors.replace(" ", "").split("*"))
            self.assertTrue(10 <= first <= 99 and 2 <= second <= 9, factors)
            product = first * second
            if problem == enter_only:
                # Every digit of the product is missing: 2 or 3 points lost.
                lost = len(str(product))
            else:
                term.type(str(product)[::-1])
            term.send("Enter")
            if problem == enter_only:
                # " f " right of the product, the product digit under digit below it.
                wait_until(term, lambda: cells(term, row + 1, column + 8, 3), lambda t: t == " f ",
                     f"wrong mark of problem {problem}")
                shown = cells(term, row + 2, column - 3, 12)
                self.assertEqual(shown.replace(" ", ""), str(product))
                self.assertEqual(cells(term, row + 2, column + 5, 1), str(product)[-1])
            else:
                wait_until(term, lambda: cells(term, row + 2, column - 3, 9),
                     lambda t: t == " Richtig ", f"right mark of problem {problem}")

        screen = evaluation(term)
        self.assertIn(" Stellen ( 2 x 1 )", term.row(4))
        # Eleven products right, 3 points each.
        self.assertIn(f"{36 - lost} von 36 Punkten wurden in  ", screen)
        self.assertIn("abzüglich einer Zeitstrafe von  0 Punkt(en)!", screen)
        grade = screen.split("Das entspricht der Note:  ")[1].split("║")[0].strip()
        # 2 or 3 of 36 points missed: grade value 1.70 or 1.89, "sehr gut" with a minus.
        self.assertEqual(grade, "sehr gut  ( minus )")
        leave_to_menu(self, term, 8)


class WrittenDivision(unittest.TestCase):
    def test_graded_series_of_three_by_one_digits_on_two_pages(self):
        term = start_series(self, 9, ["1", "3"])
        wait_until(term, lambda: term.row(5), lambda t: "Korrektur  mit  [←]  oder  [Ziffer]" in t,
                   "legend")

        for problem in range(1, 9):
            if problem == 5:
                term.wait_for("Weiter mit .. <RET>")
                term.send("Enter")
                term.wait_for("Weiter mit .. <RET>", gone=True)
            # Four problems a page, each 15 columns right of and 3 rows below the one before.
            column = 5 + 15 * ((problem - 1) % 4)
            row = 6 + 3 * ((problem - 1) % 4)
            shown = wait_until(term, lambda: cells(term, row, column, 18),
                         lambda t: ":" in t and "=" in t, f"problem {problem}")
            # A dividend of two digits leaves a gap before the quotient places.
            dividend, divisor = (part.replace(" ", "") for part in shown.split("=")[0].split(":"))
            send_keys(term, worked_division_keys(dividend, int(divisor)))
            wait_until(term, lambda: cells(term, row + 1, column + 18, 7), lambda t: t == "Richtig",
                 f"right mark of problem {problem}")
            quotient = cells(term, row, column + 18, 3 * len(str(int(dividend) // int(divisor))))
            self.assertEqual(int(quotient.replace(" ", "")) * int(divisor), int(dividend))
            if problem != 4:
                self.assertNotIn("Weiter mit .. <RET>", term.screen())

        # No page prompt after the last problem: the evaluation follows without a key.
        screen = evaluation(term)
        self.assertIn(" Stellen ( 3 : 1 )", term.row(4))
        self.assertIn("32 von 32 Punkten wurden in  ", screen)
        self.assertIn("abzüglich einer Zeitstrafe von  0 Punkt(en)!", screen)
        self.assertIn("Das entspricht der Note:  sehr gut ", screen)
        leave_to_menu(self, term, 9)


if __name__ == "__main__":
    unittest.main(verbosity=2)
