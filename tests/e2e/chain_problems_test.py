"""A graded chain series end to end: chains of five steps, each worked out from the
column the screen shows, one answered wrongly, then the evaluation and the [A]/[N] question."""

import os
import re
import unittest

from tmux_terminal import escape_to_menu, evaluation, poll, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
STEP = re.compile(r"^\s*(\d+)?\s*([-+*:])\s+(\d+)\s*$")
LENGTH = 5
CHAINS = 30 // LENGTH + 1


def apply(value, op, operand):
    if op == "+":
        return value + operand
    if op == "-":
        return value - operand
    if op == "*":
        return value * operand
    assert value % operand == 0, (value, operand)
    return value // operand


class ChainProblems(unittest.TestCase):
    def test_graded_series_of_five_step_chains(self):
        term = start_at_main_menu(self, OUT_DIR)
        term.type("1")
        term.wait_for("K E T T E N A U F G A B E N")
        term.type("4")
        term.wait_for("<  E r k l ä r u n g  >")
        term.type("1")
        term.wait_for("25 . . 999")
        term.type("20")  # refused: below 25
        term.send("Enter")
        term.type("100")
        term.send("Enter")
        term.wait_for("von  10 . . 25")
        term.type("12")
        term.send("Enter")
        term.wait_for("von  3 . . 8")
        term.type(str(LENGTH))
        term.wait_for(f"Anzahl der Ketten : {CHAINS}")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("R e c h e n a u s d r u c k")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        answer_row = 7 + 2 * LENGTH
        for chain in range(CHAINS):
            column = 4 + 19 * (chain % 4)
            field = lambda: "= ....." in term.row(answer_row)[column - 1:column + 8]
            self.assertTrue(poll(term, field), f"chain {chain + 1}:\n{term.screen()}")
            value = None
            for step in range(LENGTH):
                text = term.row(8 + 2 * step)[column - 1:column + 9]
                match = STEP.match(text)
                self.assertIsNotNone(match, f"chain {chain + 1} step {step + 1}: {text!r}")
                if step == 0:
                    value = int(match.group(1))
                value = apply(value, match.group(2), int(match.group(3)))
                self.assertGreater(value, 0)
            wrong = chain == 1
            term.type(str(value + 1 if wrong else value))
            term.send("Enter")
            mark = f"f({value})" if wrong else "OK"
            marked = lambda: mark in term.row(answer_row)[column + 6:column + 17]
            self.assertTrue(poll(term, marked), f"chain {chain + 1}:\n{term.screen()}")

        screen = evaluation(term)
        points = (CHAINS - 1) * LENGTH
        self.assertIn(f"{points} von {CHAINS * LENGTH} Punkten wurden in  0:", screen)
        self.assertIn("MaxPlus (100)", screen)
        term.wait_for("[A] = alten ,  [N] = neuen Einstellungen", timeout=20)
        term.type("a")
        # The kept settings are shown and the series can start again at once.
        term.wait_for("Länge einer Kette: 5")
        escape_to_menu(self, term,
                       ("G  R  U  N  D  R  E  C  H  N  E  N", "K E T T E N A U F G A B E N"), 4,
                       column=20, first_row=7, count=7)


if __name__ == "__main__":
    unittest.main(verbosity=2)
