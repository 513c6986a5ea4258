"""The sum game pelko1, started from ZORBIX's basic-arithmetic menu, end to end: the
numbers read off the screen, sums proposed, a game played to its end, back to ZORBIX."""

import itertools
import os
import re
import unittest

from tmux_terminal import marked_item, start_at_main_menu, wait_until

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
BASIC_ARITHMETIC = "G  R  U  N  D  R  E  C  H  N  E  N"
RULES = "< S p i e l r e g e l n >"
RISK = "< R i s i k o >"
ASK_SUM = " Bitte  Z a h l  von  "
NEW_MOVE = "N e u e r   V e r s u c h       ==>      <TASTE>"
GAME_OVER = "Das Spiel ist zu Ende! . . . <TASTE>"
LOST = "Du hast alle Punkte verloren."
# Gain per impossible sum and loss per representation at risk 6.
GAIN, LOSS = 10, 20


def representations(numbers, total):
    """Every choice of distinct numbers with the total, smaller numbers first."""
    found = [c for k in range(1, len(numbers) + 1)
             for c in itertools.combinations(numbers, k) if sum(c) == total]
    return sorted(found)


def basic_arithmetic_marker(term):
    return marked_item(term, column=20, first_row=7, count=7)


class SumGame(unittest.TestCase):
    def start_game(self):
        """ZORBIX, the basic-arithmetic menu with its marker on the sum game, the game
        started at risk 6; returns the terminal, the menu's screen and the numbers."""
        term = start_at_main_menu(self, OUT_DIR)
        term.type("1")
        term.wait_for(BASIC_ARITHMETIC)
        for _ in range(5):
            term.send("Down")
        term.settle()
        self.assertEqual(basic_arithmetic_marker(term), 6)
        menu = term.screen()
        term.send("Enter")
        term.wait_for(RULES)
        term.send("Space")
        term.wait_for(RISK)
        term.type("6")
        term.send("Enter")
        term.wait_for("Punktverlust für jede gefundene Summe : 20")
        term.send("Space")
        term.wait_for(ASK_SUM)
        numbers = [int(word) for word in term.row(5).strip("║ ").split()]
        self.assertEqual(len(numbers), 6)
        self.assertEqual(numbers, sorted(set(numbers)))
        return term, menu, numbers

    def allowed_sums(self, term, numbers):
        a = sum(numbers) // len(numbers)
        lowest, highest = 2 * a + 1, 4 * a - 1
        self.assertIn(f"{ASK_SUM} {lowest} bis  {highest}  eingeben !", term.row(25))
        return range(lowest, highest + 1)

    def propose(self, term, total):
        """Types the sum and waits until the move is booked."""
        term.type(str(total))
        term.send("Enter")
        wait_until(term, lambda: term.row(25), lambda row: NEW_MOVE in row or GAME_OVER in row,
                   f"the move {total} booked")
        term.settle()

    def points(self, term):
        return int(re.search(r"Spielpunkte:\s+(-?\d+)", term.row(8)).group(1))

    def board(self, term):
        """The representation lines on the board."""
        return [row[23:76].strip() for row in term.lines()[10:19] if row[23:76].strip()]

    def test_impossible_and_possible_sum_then_back_to_the_menu(self):
        term, menu, numbers = self.start_game()
        allowed = self.allowed_sums(term, numbers)
        impossible = next((s for s in allowed if not representations(numbers, s)), None)
        self.assertIsNotNone(impossible, f"every allowed sum of {numbers} can be formed")
        # The sum with most representations that leaves points for another move.
        possible = max(allowed, key=lambda s: (0 < len(representations(numbers, s)) <= 5,
                                               len(representations(numbers, s))))

        self.propose(term, impossible)
        screen = term.screen()
        self.assertIn("T r e f f e r , dieser Summenwert ist unmöglich!    10  Punkte für Dich!",
                      screen)
        self.assertIn("╔═════════╗  ╔═════════╗", term.row(11))
        self.assertEqual(self.points(term), 100 + GAIN)
        self.assertIn(NEW_MOVE, term.row(25))

        term.send("Space")
        term.wait_for(ASK_SUM)
        self.propose(term, possible)
        found = representations(numbers, possible)
        self.assertEqual(self.board(term),
                         [f"{possible} = " + " + ".join(map(str, r)) for r in found])
        self.assertIn("L e i d e r   P e c h", term.row(21))
        self.assertEqual(self.points(term), 100 + GAIN - LOSS * len(found))
        self.assertIn(f" {impossible:3d} {possible:3d}", term.row(23))

        # Esc between moves: the menu again, as it was, with nothing of the game left.
        term.send("Escape")
        term.wait_for(BASIC_ARITHMETIC)
        self.assertEqual(term.screen(), menu)

    def test_game_played_to_its_end(self):
        term, menu, numbers = self.start_game()
        allowed = list(self.allowed_sums(term, numbers))
        moves = min(len(allowed), 36)
        points, played = 100, 0
        # Each move the sum that costs most, until the game ends.
        while True:
            total = max(allowed, key=lambda s: len(representations(numbers, s)))
            allowed.remove(total)
            found = len(representations(numbers, total))
            points = points + GAIN if found == 0 else points - LOSS * found
            played += 1
            self.propose(term, total)
            self.assertEqual(self.points(term), points)
            if points <= 0 or played == moves:
                break
            self.assertIn(NEW_MOVE, term.row(25))
            term.send("Space")
            term.wait_for(ASK_SUM)
        term.wait_for(GAME_OVER)
        if points <= 0:
            self.assertTrue(term.row(25).startswith(LOST), term.row(25))
        else:
            self.assertIn(f"Du besteigst den Thron mit {points} Punkten.", term.screen())
        term.send("Space")
        term.wait_for(BASIC_ARITHMETIC)
        self.assertEqual(term.screen(), menu)


if __name__ == "__main__":
    unittest.main(verbosity=2)
