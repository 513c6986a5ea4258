"""The probability program end to end: ZORBIX in tmux starts pelko2 from main-menu item 9,
the pupil runs the wheel of fortune, the Galton board, the game booth and the lotto, and
Esc leads back to ZORBIX."""

import os
import re
import unittest

from tmux_terminal import MAIN_MENU, marked_item, start_at_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
PROBABILITY_MENU = "W A H R S C H E I N L I C H K E I T"
SIMULATION_ITEMS = "G L Ü C K S R A D - S I M U L A T I O N"


def percentages(row):
    """The percentages of a label row, in order."""
    return [float(value) for value in re.findall(r"(\d+(?:\.\d)?)%", row)]


def enter_wheel(term):
    """A wheel of 4 sectors in two fields of 1 and 3."""
    term.wait_for("Anzahl der Sektoren (2..1000):")
    term.type("4")
    term.send("Enter")
    term.wait_for("Restliche Sektoren")
    for size in ("1", "3"):
        term.type(size)
        term.send("Enter")


class Probability(unittest.TestCase):
    def setUp(self):
        self.term = start_at_main_menu(self, OUT_DIR)
        self.term.type("9")
        self.term.wait_for(SIMULATION_ITEMS)

    def back_to_zorbix(self, item):
        """Esc to the probability menu with item marked, Esc to ZORBIX's main menu."""
        term = self.term
        term.wait_for(SIMULATION_ITEMS)
        self.assertEqual(marked_item(term, column=21, first_row=9, count=5), item)
        term.send("Escape")
        term.wait_for(MAIN_MENU)
        self.assertEqual(marked_item(term), 9)

    def test_wheel_with_four_sectors_in_two_fields(self):
        term = self.term
        term.type("2")
        enter_wheel(term)
        term.wait_for("Glücksrad-Drehungen (1..30000):")
        self.assertIn("Anzahl der Felder: 2", term.row(4))
        term.type("30000")
        term.send("Enter")
        term.wait_for("N e u e   E i n g a b e")
        self.assertIn("Letzte  Drehanzahl: 30000", term.row(4))
        self.assertEqual(percentages(term.row(23)), [25.0, 75.0])
        relative = percentages(term.row(22))
        self.assertEqual(len(relative), 2)
        # 30000 spins: sigma 0.25 points for the field of one sector.
        self.assertAlmostEqual(relative[0], 25.0, delta=1.0)
        self.assertAlmostEqual(sum(relative), 100.0, delta=0.11)
        self.assertIn("80%", term.row(7))
        term.send("Escape")
        self.back_to_zorbix(2)

    def test_galton_board_three_rows_twenty_thousand_balls(self):
        term = self.term
        term.type("4")
        term.wait_for("Anzahl der Nagelreihen (2..16):")
        self.assertIn("FÄCHER   └───┴───┴───┴───┴───┴───┘", term.screen())
        term.type("3")
        term.send("Enter")
        term.wait_for("Anzahl der Kugeln (1..20000):")
        term.type("20000")
        term.send("Enter")
        term.wait_for("N e u e   E i n g a b e")
        self.assertIn("V E R T E I L U N G  D E R  20000  K U G E L N   A U F   4", term.row(5))
        self.assertEqual(percentages(term.row(23)), [12.5, 37.5, 37.5, 12.5])
        for share, ideal in zip(percentages(term.row(22)), (12.5, 37.5, 37.5, 12.5)):
            self.assertAlmostEqual(share, ideal, delta=1.2)
        term.send("Escape")
        self.back_to_zorbix(4)

    def test_booth_run_of_a_few_games(self):
        term = self.term
        term.type("3")
        term.wait_for("Probier`s doch mal aus!")
        term.send("Space")
        enter_wheel(term)
        term.wait_for("<RETURN> = Fortsetzung")
        term.send("Enter")
        term.wait_for("DM (0..999)")
        for prize in ("5", "0"):
            term.type(prize)
            term.send("Enter")
        term.wait_for("<N> = Neue Gewinn-Eingabe")
        term.send("Enter")
        term.wait_for("Einsatz pro Spiel ( 0.10 ..   5 ) DM")
        for amount in ("1.5", "50", "30"):
            term.type(amount)
            term.send("Enter")
        term.wait_for("<N> = Neue Geld-Eingabe")
        self.assertIn("1.50", term.row(11))
        term.send("Enter")
        term.wait_for("Spieler-Einsatz =  <LEER>")
        for _ in range(3):
            term.send("Space")
        term.settle()
        games = [term.row(row) for row in range(6, 10)]
        self.assertTrue(all(re.search(r"(Bude|Spieler)", line) for line in games), games)
        term.send("Escape")
        term.wait_for("S  p  i  e  l     -     A  n  a  l  y  s  e")
        self.assertIn("Anzahl der Spiele . . . . . .:    4", term.screen())
        term.send("Enter")
        term.wait_for("Ideal:")
        self.assertEqual(percentages(term.row(23)), [25.0, 75.0])
        term.send("Space")
        term.wait_for("W i e d e r h o l u n g")
        term.send("Escape")
        self.back_to_zorbix(3)

    def test_lotto_million_rows_with_balance(self):
        term = self.term
        term.type("5")
        term.wait_for("C h a n c e n   b e i m   L o t t o")
        term.send("Space")
        # Typed while the speed test runs: kept for the rows question.
        term.type("1000000")
        term.wait_for("Anzahl der Tippreihen:  1000000")
        self.assertIn("100.000.000", term.screen())
        term.send("Enter")
        term.wait_for("Geldangaben (J/N):  J")
        term.send("Enter")
        term.wait_for("< Geldeingabe >")
        term.send("Enter")
        term.wait_for("< A u s w e r t u n g >")
        term.wait_for("N e u e   E i n g a b e")
        screen = term.screen()
        self.assertIn("Ausgewertete Versuche:  1000000", screen)
        self.assertIn("Einsatz:           1000000 DM", screen)
        counts = []
        for row in range(11, 18):
            match = re.search(r"│\s+(\d)\s+(\d+)\s+(\d+\.\d{3}) %", term.row(row))
            self.assertIsNotNone(match, term.row(row))
            counts.append(int(match.group(2)))
        self.assertEqual(sum(counts), 1000000)
        # About 43.6 % with none correct and 1.8 % with three; sigma below 0.05 points.
        self.assertAlmostEqual(counts[0] / 10000, 43.596, delta=0.25)
        self.assertAlmostEqual(counts[3] / 10000, 1.765, delta=0.07)
        prizes = re.search(r"3\s+5\.00\s+(\d+) DM", screen)
        self.assertIsNotNone(prizes, screen)
        self.assertEqual(int(prizes.group(1)), 5 * counts[3])
        term.send("Escape")
        self.back_to_zorbix(5)

    def test_lesson_text_and_menu_keys(self):
        term = self.term
        self.assertIn(PROBABILITY_MENU, term.row(2))
        self.assertEqual(marked_item(term, column=21, first_row=9, count=5), 1)
        term.send("Up")
        term.settle()
        self.assertEqual(marked_item(term, column=21, first_row=9, count=5), 5)
        term.type("1")
        term.wait_for("Text-Seite:")
        self.assertIn("W A H R S C H E I N L I C H K E I T", term.screen())
        term.send("Escape")
        self.back_to_zorbix(1)


if __name__ == "__main__":
    unittest.main(verbosity=2)
