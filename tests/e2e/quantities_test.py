"""The quantities trainings end to end: a graded lengths series and a time-span series,
each answered by reading the problems off the screen and working them out here."""

import os
import re
import unittest

from tmux_terminal import (NEW_CALCULATION, escape_to_menu, evaluation, start_at_main_menu,
                           wait_until)

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")

# Millimetres in one unit of length.
LENGTH_UNITS = {"mm": 1, "cm": 10, "dm": 100, "m": 1000, "km": 1000000}
QUANTITY = re.compile(r"^\s*(\d+) (km|dm|cm|mm|m)\s+(\d+) (km|dm|cm|mm|m) -> ")


def exact_quotient(amount, scale):
    """amount / scale (a power of ten) as the shortest exact decimal text."""
    whole, rest = divmod(amount, scale)
    if rest == 0:
        return str(whole)
    decimals = len(str(scale)) - 1
    return f"{whole}.{rest:0{decimals}d}".rstrip("0")


class Quantities(unittest.TestCase):
    def start(self):
        term = start_at_main_menu(self, OUT_DIR)
        term.type("7")
        term.wait_for("G  R  Ö  S  S  E  N")
        return term

    def test_graded_lengths_series(self):
        term = self.start()
        term.type("4")
        term.wait_for("U m w a n d l u n g")
        self.assertIn("1 km  =  1000 m", term.screen())
        term.type("2")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("Verwandle in die angegebene Einheit !")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        wrong = {5, 12}
        for problem in range(1, 17):
            column = 5 if problem <= 8 else 41
            row = 8 + 2 * ((problem - 1) % 8)
            text = wait_until(term, lambda: term.row(row)[column - 1:column + 35],
                        lambda t: QUANTITY.match(t) and t[32:35].strip() in LENGTH_UNITS,
                        f"problem {problem}")
            match = QUANTITY.match(text)
            amount = (int(match.group(1)) * LENGTH_UNITS[match.group(2)]
                      + int(match.group(3)) * LENGTH_UNITS[match.group(4)])
            target = text[32:35].strip()
            expected = exact_quotient(amount, LENGTH_UNITS[target])
            if problem in wrong:
                answer = expected + "1" if "." in expected else expected + ".5"
            else:
                # Decimals typed with a comma, whole numbers with a trailing ",0".
                answer = expected.replace(".", ",") if "." in expected else expected + ",0"
            term.type(answer)
            term.send("Enter")
            mark = f" f ({expected}) " if problem in wrong else "okay"
            at = column + (15 if problem in wrong else 19)
            # The pane's capture drops blanks at the end of a row.
            wait_until(term, lambda: term.row(row + 1)[at:at + len(mark)].rstrip(),
                 lambda t: t == mark.rstrip(), f"mark of problem {problem}")

        screen = evaluation(term)
        self.assertIn("14 von 16 Punkten wurden in  0:", screen)
        self.assertIn("abzüglich einer Zeitstrafe von  0 Punkt(en)!", screen)
        self.assertIn("Das entspricht der Note:  gut", screen)
        self.assertIn("S t u f e  ( 2 )", screen)
        term.wait_for(NEW_CALCULATION, timeout=20)
        escape_to_menu(self, term, ("G  R  Ö  S  S  E  N", "L Ä N G E N"), 4, column=20,
                       first_row=8, count=6)

    def test_time_span_series(self):
        term = self.start()
        term.type("2")
        term.wait_for("< B e i s p i e l >")
        term.type("3")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("8 Aufgaben:")
        # The start prompt blinks white on black (143) below the blue banner, the Esc hint
        # stands white on black (15).
        prompt = " Achtung,  fertig,   l o s  . . .  <TASTE>"
        self.assertEqual(term.row(25), prompt)
        self.assertEqual(set(term.attributes(25)[:len(prompt)]), {143})
        self.assertEqual(term.row(2)[64:77], "<ESC>= Zurück")
        self.assertEqual(set(term.attributes(2)[64:77]), {15})
        self.assertEqual(term.attributes(6)[2], 30)
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        value = re.compile(r"^\s*(\d+)[.:](\d\d)$")
        for problem in range(1, 9):
            row = 6 + 2 * problem
            asked = 3 - (problem - 1) % 3  # duration, end, start, ...
            field = 20 * asked + 4
            wait_until(term, lambda: term.row(row)[field - 1:field + 6],
                 lambda t: t in (" --.-- ", " --:-- "), f"field of problem {problem}")
            shown = {}
            for item in (1, 2, 3):
                if item != asked:
                    text = term.row(row)[20 * item + 4:20 * item + 9]
                    match = value.match(text)
                    self.assertIsNotNone(match, f"item {item} of problem {problem}: {text!r}")
                    shown[item] = int(match.group(1)) * 60 + int(match.group(2))
            if asked == 3:
                minutes = (shown[2] - shown[1]) % 1440
            elif asked == 2:
                minutes = (shown[1] + shown[3]) % 1440
            else:
                minutes = (shown[2] - shown[3]) % 1440
            if problem == 4:  # the hour wrong, the minutes right: 1 of 2 points
                minutes = (minutes + 60) % 1440
            term.type(f"{minutes // 60:02d}{minutes % 60:02d}")
            term.send("Enter")
            mark = f"{problem}. f" if problem == 4 else f"{problem}.  okay"
            wait_until(term, lambda: term.row(row)[3:3 + len(mark)], lambda t: t == mark,
                 f"mark of problem {problem}")

        screen = evaluation(term)
        self.assertIn("15 von 16 Punkten wurden in  0:", screen)
        self.assertIn("Das entspricht der Note:  sehr gut", screen)
        term.wait_for(NEW_CALCULATION, timeout=20)
        escape_to_menu(self, term, ("G  R  Ö  S  S  E  N", "Z E I T E N"), 2, column=20,
                       first_row=8, count=6)


if __name__ == "__main__":
    unittest.main(verbosity=2)
