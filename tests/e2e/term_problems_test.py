"""A graded term series of three members end to end: each term read off the screen and
worked out, the notes line used and left, one answer wrong with its worked solution."""

import os
import re
import unittest

from tmux_terminal import TmuxTerminal, marked_item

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


def poll(term, check, tries=250):
    for _ in range(tries):
        result = check()
        if result:
            return result
        term.settle(quiet=0.02)
    return check()


class TermProblems(unittest.TestCase):
    def test_graded_series_of_three_member_terms(self):
        term = TmuxTerminal(os.path.join(OUT_DIR, "zorbix"), cwd=OUT_DIR)
        self.addCleanup(term.close)
        term.wait_for("W e i t e r  mit . . . <TASTE>")
        term.send("Space")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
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

        term.wait_for("B e w e r t u n g")
        total = PROBLEMS * OPERATIONS
        self.assertIn(f"{total - OPERATIONS} von {total} Punkten wurden in  0:", term.screen())
        self.assertIn("Glieder ( 3 )", term.screen())
        term.wait_for("[A] = alten ,  [N] = neuen Einstellungen", timeout=20)
        term.send("Escape")
        term.wait_for("G  R  U  N  D  R  E  C  H  N  E  N")
        term.wait_for("T E R M E / W O R T F O R M E N")
        self.assertEqual(marked_item(term, column=20, first_row=7, count=7), 5)


if __name__ == "__main__":
    unittest.main(verbosity=2)
