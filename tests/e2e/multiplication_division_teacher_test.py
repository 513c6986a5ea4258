"""The multiplication and division teachers end to end: from the written-arithmetic menu
into each teacher, one problem typed by the pupil and worked, the division's practice with
hints up to a third wrong quotient digit, and back through the teacher-mode menu."""

import os
import re
import unittest

from tmux_terminal import escape_to_menu, fill_in, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")


class MultiplicationDivisionTeachers(unittest.TestCase):
    def setUp(self):
        self.term = term = start_at_main_menu(self, OUT_DIR)
        term.type("2")
        term.wait_for("T E A C H E R     MULTIPLIKATION")

    def leave_to_written_menu(self, item):
        term = self.term
        term.wait_for("W e i t e r   m i t  . . .  [Taste]")
        escape_to_menu(self, term,
                       ("T e a c h e r - A u s w a h l", "B E I S P I E L - A U F G A B E N"), 2,
                       column=21, first_row=9, count=4)
        escape_to_menu(self, term, "T E A C H E R     DIVISION", item, column=20, first_row=5,
                       count=9)

    def test_multiplication_345_by_123(self):
        term = self.term
        term.type("4")
        term.wait_for("T E A C H E R - M U L T I P L I K A T I O N")
        term.wait_for("T e a c h e r - A u s w a h l")
        term.type("2")
        term.wait_for("< S c h e m a - W a h l >")
        term.type("1")
        term.wait_for("[ W a h l - A u f g a b e n ]")
        fill_in(term, "1. Faktor (2..8 Stellen):", "345")
        fill_in(term, "2. Faktor (1..8 Stellen):", "123")
        term.wait_for("[  fertig!  ]", timeout=20)
        self.assertIn("3  4  5  *  1  2  3", term.row(10))
        self.assertIn("3  4  5    <─ 345 * 1", term.row(12))
        self.assertIn("6  9  0    <─ 345 * 2", term.row(13))
        self.assertIn("1  0  3  5    <─ 345 * 3", term.row(14))
        self.assertIn("4  2  4  3  5", term.row(16))
        self.assertNotIn("addiere", term.screen())
        self.leave_to_written_menu(4)

    def test_division_5472_by_12(self):
        term = self.term
        term.type("5")
        term.wait_for("T E A C H E R - D I V I S I O N")
        term.wait_for("T e a c h e r - A u s w a h l")
        term.type("2")
        term.wait_for("[ W a h l - A u f g a b e n ]")
        self.assertNotIn("< B e i s p i e l >", term.screen())
        fill_in(term, "Dividend (3..8 Stellen):", "5472")
        fill_in(term, "Divisor  (1..3 Stellen):", "12")
        term.wait_for("[ fertig! ]", timeout=20)
        self.assertIn("5  4  7  2  :  1  2 = 4  5  6", term.row(10))
        self.assertIn("4  8", term.row(11))
        self.assertIn("6  7  <──  Rest und nächste Stelle", term.row(13))
        self.assertIn("7  2  <──  Rest und nächste Stelle", term.row(16))
        self.assertIn("0     <──  Rest", term.row(19))
        self.leave_to_written_menu(5)

    def test_division_practice_third_wrong_quotient_digit(self):
        term = self.term
        term.type("5")
        term.wait_for("T e a c h e r - A u s w a h l")
        term.type("3")
        term.wait_for("Stellen Divisor (1..4):")
        term.type("1")
        term.wait_for("Dividend (3..6):")
        term.type("3")
        term.wait_for("Wie oft paßt")
        # The problem row, such as "3  1│ 5  :  7 =": the panel's border, the dividend with
        # the digit bar, the divisor.
        lines = term.lines()
        row = next(i for i, line in enumerate(lines, 1) if " = " in line and ":" in line)
        left, _ = lines[row - 1].split(" = ", 1)
        dividend, divisor = left.split("│", 1)[1].split(":")
        dividend, divisor = re.sub(r"\D", "", dividend), int(divisor)
        first = int(dividend[0]) if int(dividend[0]) >= divisor else int(dividend[:2])
        digit = first // divisor
        wrong = str((digit + 1) % 10)
        column = len(left) + 3  # 0-based: the quotient digit follows " = "

        term.type(wrong)
        term.wait_for("Überleg nochmal !")
        term.type(wrong)
        term.wait_for("Letzter Versuch !")
        term.type(wrong)
        term.wait_for("Leider falsch !")
        # For two seconds " Leider falsch !" stands alone below the wrong digit.
        screen = term.screen()
        self.assertNotIn("Überleg nochmal", screen)
        self.assertNotIn("Letzter Versuch", screen)
        self.assertEqual(term.row(row + 3)[column:column + 18], " Leider falsch !  ")
        self.assertEqual(set(term.attributes(row + 3)[column + 1:column + 16]), {0x1F})
        self.assertEqual(term.row(row)[column], wrong)
        # Then the right digit with its product, and the remainder is asked.
        term.wait_for("<──  Rest")
        self.assertEqual(term.row(row)[column], str(digit))
        self.assertNotIn("Leider falsch", term.screen())
        term.send("Escape")
        term.wait_for("Stellen Divisor (1..4):")
        escape_to_menu(self, term,
                       ("T e a c h e r - A u s w a h l", "B E I S P I E L - A U F G A B E N"), 3,
                       column=21, first_row=9, count=4)
        escape_to_menu(self, term, "T E A C H E R     DIVISION", 5, column=20, first_row=5,
                       count=9)


if __name__ == "__main__":
    unittest.main(verbosity=2)
