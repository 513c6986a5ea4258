"""A graded term series of three members end to end: each term read off the screen and
worked out, the notes line used and left, one answer wrong with its worked solution."""

import os
import re
import unittest

from tmux_terminal import escape_to_menu, evaluation, poll, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
TERM = re.compile(r"^([0-9()+\-*: ]+?) = +\.\.\.\.")
PROBLEMS = 16
OPERATIONS = 2


def evaluate(text):
    """The value of a term with + - * : and parentheses; the divisions are exact."""
    assert re.fullmatch(r"[0-9()+\-*: ]+", text), text
    tokens = re.findall(r"\d+|[-+*:()]", text)
    pos = 0

    def peek():
        return tokens[pos] if pos < len(tokens) else None

    def take():
        nonlocal pos
        pos += 1
        return tokens[pos - 1]

    def factor():
        if peek() == "(":
            take()
            value = term()
            take()
            return value
        return int(take())

    def product():
        value = factor()
        while peek() in ("*", ":"):
            if take() == "*":
                value *= factor()
            else:
                divisor = factor()
                assert value % divisor == 0, text
                value //= divisor
        return value

    def term():
        value = product()
        while peek() in ("+", "-"):
            value = value + product() if take() == "+" else value - product()
        return value

    return term()


class TermProblems(unittest.TestCase):
    def test_graded_series_of_three_member_terms(self):
        term = start_at_main_menu(self, OUT_DIR)
        term.type("1")
        term.wait_for("T E R M E / W O R T F O R M E N")
        term.type("5")
        term.wait_for("Schwierigkeitsstufe (1..3):")
        term.type("1")
        term.type("1")
        term.wait_for("von  3 . . 9")
        term.type(str(OPERATIONS + 1))
        term.wait_for(f"Anzahl der Aufgaben: {PROBLEMS}")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("R e c h e n a u s d r u c k")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        wrong = 3
        for problem in range(1, PROBLEMS + 1):
            column = 3 if problem <= 8 else 42
            row = 8 + 2 * ((problem - 1) % 8)
            read = lambda: TERM.match(term.row(row)[column - 1:column + 36])
            match = poll(term, read)
            self.assertIsNotNone(match, f"problem {problem} at {column},{row}:\n{term.screen()}")
            value = evaluate(match.group(1))
            self.assertIn("Notizen:", term.row(row + 1))
            term.type(f"{match.group(1)} =")  # a note, then the answer
            term.send("Enter")
            term.type(str(value + 1 if problem == wrong else value))
            term.send("Enter")
            if problem == wrong:
                shown = lambda: f"= {value} " in term.row(row + 1)[column - 2:column + 37]
            else:
                shown = lambda: "Okay" in term.row(row)[column - 1:column + 37]
            self.assertTrue(poll(term, shown), f"problem {problem}:\n{term.screen()}")
            self.assertNotIn("Notizen:", term.row(row + 1)[column - 2:column + 37])

        screen = evaluation(term)
        total = PROBLEMS * OPERATIONS
        self.assertIn(f"{total - OPERATIONS} von {total} Punkten wurden in  0:", screen)
        self.assertIn("Glieder ( 3 )", screen)
        term.wait_for("[A] = alten ,  [N] = neuen Einstellungen", timeout=20)
        escape_to_menu(self, term,
                       ("G  R  U  N  D  R  E  C  H  N  E  N", "T E R M E / W O R T F O R M E N"), 5,
                       column=20, first_row=7, count=7)


if __name__ == "__main__":
    unittest.main(verbosity=2)
