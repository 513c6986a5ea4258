"""The addition teacher's own problems end to end: from the written-arithmetic menu through
two problems typed by the pupil and back to the teacher-mode menu."""

import os
import unittest

from tmux_terminal import escape_to_menu, fill_in, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")


class AdditionTeacher(unittest.TestCase):
    def test_two_own_problems(self):
        term = start_at_main_menu(self, OUT_DIR)
        term.type("2")
        term.wait_for("T E A C H E R     ADDITION")
        term.type("2")
        term.wait_for("T e a c h e r - A u s w a h l")
        term.type("2")
        term.wait_for("[ W a h l - A u f g a b e n ]")

        # 697 + 193 = 890 with two carries.
        fill_in(term, " 1.", "697")
        fill_in(term, " 2.", "193")
        term.wait_for(" 3.")
        term.send("Escape")
        term.settle()
        term.send("Escape")
        term.wait_for("[  fertig!  ]")
        self.assertIn("+  1  1       <──  Übertrag", term.row(10))
        self.assertIn("8  9  0    <──  Summe", term.row(12))
        term.wait_for("W e i t e r   m i t  . . .  [Taste]")

        # The next problem on a cleared panel: 1234 + 4321 + 5 = 5560.
        term.send("Space")
        term.wait_for("[  fertig!  ]", gone=True)
        for number, label in (("1234", " 1."), ("4321", " 2."), ("5", " 3.")):
            fill_in(term, label, number)
        term.wait_for(" 4.")
        term.send("Escape")
        term.settle()
        term.send("Escape")
        term.wait_for("[  fertig!  ]")
        self.assertIn("5  5  6  0    <──  Summe", term.row(13))
        self.assertNotIn("8  9  0", term.screen())

        # Esc at the continue prompt leaves the teacher for the teacher-mode menu.
        escape_to_menu(self, term,
                       ("T e a c h e r - A u s w a h l", "B E I S P I E L - A U F G A B E N"), 2,
                       column=21, first_row=9, count=4)
        term.send("Escape")
        term.wait_for("T E A C H E R     ADDITION")


if __name__ == "__main__":
    unittest.main(verbosity=2)
