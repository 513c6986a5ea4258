"""The fraction teacher and continued fractions end to end, from ZORBIX's item 8."""

import math
import os
import unittest

from tmux_terminal import start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
FRACTIONS_MENU = "B  R  U  C  H  R  E  C  H  N  E  N"
TEACHER_CHOICE = " T e a c h e r - A u s w a h l "
CONTINUE = " W e i t e r   m i t  . . .  <TASTE>"


def chain_on_row(term, row, first, last):
    """The stacked fractions and signs on a bar row as "2/4+1/6=..."."""
    above, bars, below = term.row(row - 1), term.row(row), term.row(row + 1)
    chain, column = "", first - 1
    while column < last:
        if bars[column] == "─":
            end = column
            while end + 1 < last and bars[end + 1] == "─":
                end += 1
            chain += above[column:end + 1].strip() + "/" + below[column:end + 1].strip()
            column = end + 1
        else:
            chain += bars[column].strip()
            column += 1
    return chain


def boxed_problem(term):
    """The teacher's problem box: (p1, q1, operator, p2, q2)."""
    top, middle, bottom = term.row(8), term.row(9), term.row(10)
    return (int(top[34:37]), int(bottom[34:37]), middle[39], int(top[41:44]), int(bottom[41:44]))


class FractionLessons(unittest.TestCase):
    def setUp(self):
        self.term = start_at_main_menu(self, OUT_DIR)
        self.term.type("8")
        self.term.wait_for(FRACTIONS_MENU)
        self.term.wait_for("P E R I O D E N L Ä N G E")

    def teacher(self, operator_item, mode):
        term = self.term
        term.type("3")
        term.wait_for("B R U C H - T E A C H E R")
        term.type(operator_item)
        term.wait_for(TEACHER_CHOICE)
        term.type(mode)
        term.wait_for(TEACHER_CHOICE, gone=True)

    def test_355_over_113_expanded_with_its_convergents(self):
        term = self.term
        term.type("6")
        term.wait_for("E  r  k  l  ä  r  u  n  g")
        term.send("Space")
        term.wait_for("als  Kettenbruch = <2>")
        term.type("1")
        term.wait_for("Z ä h l e r   und   N e n n e r")
        term.type("355")
        term.send("Enter")
        term.type("113")
        term.send("Enter")
        term.wait_for("als  Kettenbruch = <2>")
        self.assertEqual(term.row(7)[7:29], "[     3,     7,    16]")
        self.assertEqual(term.row(8)[7:28], "      3     22    355")
        self.assertEqual(term.row(9)[7:28], " ≈ ──── ≈ ──── ≈ ────")
        self.assertEqual(term.row(10)[7:28], "      1      7    113")
        term.send("Escape")
        term.wait_for("K E T T E N B R Ü C H E")
        term.wait_for(FRACTIONS_MENU)

    def test_own_problem_with_its_worked_solution(self):
        term = self.term
        self.teacher("2", "2")
        term.wait_for("[ W a h l - A u f g a b e n ]")
        for number in ("2", "4", "1", "6"):
            term.type(number)
            term.send("Enter")
        term.wait_for(CONTINUE)
        self.assertEqual(chain_on_row(term, 19, 15, 74), "2/4+1/6=1/2+1/6=3/6+1/6=4/6=2/3")
        self.assertIn("GLEICHEN  NENNER  bringen.", term.row(13))
        term.send("Escape")
        term.wait_for(TEACHER_CHOICE)

    def test_guided_multiplication_step_by_step_with_one_wrong_try(self):
        term = self.term
        self.teacher("4", "3")
        term.wait_for("Schwierigkeitsstufe")
        term.type("1")
        term.wait_for("L ö s u n g s - V e r s u c h :")
        p1, q1, operator, p2, q2 = boxed_problem(term)
        self.assertEqual(operator, "*")

        # The steps the teacher leads through, each with its instruction and answers.
        steps, count = [], 0
        a, b = [p1, q1], [p2, q2]
        g1, g2 = math.gcd(p1, q2), math.gcd(p2, q1)
        if g1 > 1:
            a[0], b[1] = p1 // g1, q2 // g1
        if g2 > 1:
            b[0], a[1] = p2 // g2, q1 // g2
        if g1 > 1:
            steps.append(("Zähler 1  mit  Nenner 2", [a[0]], [b[1]]))
            count += 2
        if g2 > 1:
            steps.append(("Zähler 2  mit  Nenner 1", [b[0]], [a[1]]))
            count += 2
        for name, f in (("1. Bruch  kürzen !", a), ("2. Bruch  kürzen !", b)):
            g = math.gcd(f[0], f[1])
            if g > 1:
                f[0], f[1] = f[0] // g, f[1] // g
                steps.append((name, [f[0], f[1]]))
                count += 1
        steps.append(("Multipliziere", [a[0] * b[0], a[1] * b[1]]))
        count += 1

        first = True
        for instruction, *answers in steps:
            term.wait_for(instruction)
            for numbers in answers:
                if first:
                    # One wrong try: a 0 that no term of these problems is.
                    for _ in numbers:
                        term.type("0")
                        term.send("Enter")
                    term.settle()
                    first = False
                for number in numbers:
                    term.type(str(number))
                    term.send("Enter")
        term.wait_for("B e w e r t u n g :")
        self.assertIn(f"Auf  {count}  Bearbeitungsschritte  kommt  1  Fehlversuch !",
                      term.row(21))
        product = chain_on_row(term, 15, 6, 76).split("=")[-1]
        self.assertEqual(product, f"{a[0] * b[0]}/{a[1] * b[1]}")
        term.wait_for(CONTINUE)
        term.send("Escape")
        term.wait_for("Schwierigkeitsstufe")
        term.send("Escape")
        term.wait_for(TEACHER_CHOICE)


if __name__ == "__main__":
    unittest.main(verbosity=2)
