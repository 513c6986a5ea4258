"""Number systems, primes and Roman numerals end to end: ZORBIX in tmux, driven from the
main menu as a pupil would."""

import os
import re
import unittest

from tmux_terminal import NEW_CALCULATION, escape_to_menu, evaluation, poll, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
ROMAN_VALUES = {"M": 1000, "D": 500, "C": 100, "L": 50, "X": 10, "V": 5, "I": 1}


def roman_value(text):
    """The value of a Roman numeral, subtractive pairs included."""
    letters = text.replace(" ", "")
    total = 0
    for i, letter in enumerate(letters):
        value = ROMAN_VALUES[letter]
        if i + 1 < len(letters) and ROMAN_VALUES[letters[i + 1]] > value:
            total -= value
        else:
            total += value
    return total


class Powers(unittest.TestCase):
    def setUp(self):
        self.term = start_at_main_menu(self, OUT_DIR)

    def test_decimal_hundred_in_base_eight(self):
        term = self.term
        term.type("3")
        term.wait_for("Z  A  H  L  E  N  S  Y  S  T  E  M  E")
        term.type("2")
        term.wait_for("Systembasis  B = ")
        term.type("8")
        term.wait_for("Dezimalzahl:")
        term.type("100")
        term.send("Enter")
        term.wait_for("U m w a n d l u n g :")
        self.assertIn("100 = 1 4 4", term.row(18))
        self.assertTrue(term.row(19).rstrip(" ║").endswith(" 8"), term.row(19))
        self.assertEqual(term.row(13)[3:20], "    100 │ 12    4")
        self.assertEqual(term.row(14)[3:20], "     12 │ 1     4")
        self.assertEqual(term.row(15)[3:20], "      1 │ 0     1")
        self.assertTrue(term.row(9).rstrip(" ║").endswith("1     4     4"), term.row(9))
        term.wait_for(NEW_CALCULATION)
        escape_to_menu(self, term, "D E Z I M A L  in   S Y S T E M Z A H L", 2, column=19,
                       first_row=7, count=7)

    def test_prime_factorisation_of_999999999(self):
        term = self.term
        term.type("4")
        term.wait_for("P R I M F A K T O R Z E R L E G U N G")
        term.type("8")
        term.wait_for("Zerlegungszahl:")
        term.type("999999999")
        term.send("Enter")
        term.wait_for("Potenzschreibweise:")
        self.assertEqual(term.row(8)[4:43], "999999999 = 3 * 3 * 3 * 3 * 37 * 333667")
        self.assertEqual(term.row(14)[4:37], "999999999 = 3   *  37   *  333667")
        self.assertEqual(term.row(13)[4:42].strip().split(), ["4", "1", "1"])
        term.wait_for(NEW_CALCULATION)
        escape_to_menu(self, term, "P R I M F A K T O R Z E R L E G U N G", 8, column=20,
                       first_row=5, count=9)

    def test_graded_roman_numeral_series(self):
        term = self.term
        term.type("3")
        term.wait_for("T R A I N I N G :   R Ö M  in   D E Z")
        term.type("7")
        term.wait_for("Schwierigkeitsstufe (1..3):")
        term.type("1")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("16  A u f g a b e n")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")

        seen = set()
        for problem in range(16):
            column = 2 if problem < 8 else 42
            row = 8 + 2 * (problem % 8)
            field = column + 17
            text = ""
            for _ in range(200):
                line = term.row(row)
                if line[field - 1:field + 2] == "...":
                    text = line[column - 1:field - 1]
                    break
                term.settle(quiet=0.02)
            self.assertTrue(re.fullmatch(r"[ MDCLXVI]+", text), f"{problem}: {text!r}")
            value = roman_value(text)
            self.assertTrue(3 <= value <= 99, text)
            seen.add(value)
            term.type(str(value + 1 if problem == 4 else value))
            term.send("Enter")
            mark = f"f({value})" if problem == 4 else "ja"
            poll(term, lambda: term.row(row)[column - 1:], lambda text: mark in text)
            self.assertIn(mark, term.row(row)[column - 1:], f"problem {problem}")
        self.assertEqual(len(seen), 16)

        self.assertIn("15 von 16 Punkten wurden in  0:", evaluation(term))
        term.wait_for(NEW_CALCULATION, timeout=20)
        escape_to_menu(self, term, "T R A I N I N G :   R Ö M  in   D E Z", 7, column=19,
                       first_row=7, count=7)


if __name__ == "__main__":
    unittest.main(verbosity=2)
