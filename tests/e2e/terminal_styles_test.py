"""ZORBIX in terminals of every kind: the exact colours where the terminal announces
24-bit colour, no colour with NO_COLOR (marks, marker and panels still told apart),
the line-drawing set where the locale is not UTF-8, and a message for TERM=dumb."""

import os
import re
import unittest

from tmux_terminal import MAIN_MENU, TmuxTerminal, marked_item, poll, to_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
ZORBIX = os.path.join(OUT_DIR, "zorbix")
SGR = re.compile(r"\x1b\[([0-9;]*)m")
PROBLEM = re.compile(r"^\s*(\d+) \* +(\d+)  =  \.\.\.")


def start(test, settings):
    term = TmuxTerminal(f"env {settings} {ZORBIX}", cwd=OUT_DIR)
    test.addCleanup(term.close)
    return term


def pens(line):
    """The SGR parameters in force at each character of a captured line (tmux writes
    the changes only), as a list of (character, set of parameters); a capture without
    colours turns only attributes on and off."""
    cells, pen, pos = [], set(), 0
    for match in SGR.finditer(line + "\x1b[m"):
        for char in line[pos:match.start()]:
            cells.append((char, frozenset(pen)))
        for parameter in (match.group(1) or "0").split(";"):
            if parameter in ("", "0"):
                pen = set()
            elif parameter not in ("39", "49"):  # the default colours: no colour at all
                pen.add(parameter)
        pos = match.end()
    return cells


class Colours(unittest.TestCase):
    def test_truecolour_shows_the_exact_palette(self):
        term = start(self, "COLORTERM=truecolor")
        to_main_menu(term)
        screen = "\n".join(term.lines(colours=True))
        # The menu panel cyan 00AAAA, the title bar magenta AA00AA, the header yellow FFFF55.
        for colour in ("48;2;0;170;170", "48;2;170;0;170", "38;2;255;255;85"):
            self.assertIn(colour, screen)

    def test_without_colour_right_and_wrong_answers_stay_apart(self):
        term = start(self, "NO_COLOR=1")
        to_main_menu(term)
        self.assertEqual(marked_item(term), 1)
        term.type("1")
        term.wait_for("E I N M A L E I N S")
        term.type("2")
        term.wait_for("Schwierigkeitsstufe")
        term.type("11")
        term.wait_for("Benotung (J/N):")
        term.send("Enter")
        term.wait_for("24  A u f g a b e n")
        term.send("Space")
        term.wait_for("die  Z e i t  läuft !")
        # The first problem right, the second wrong (three columns of eight, two rows apart).
        for row, wrong in ((8, False), (10, True)):
            text = poll(term, lambda: term.row(row)[3:18], PROBLEM.match)
            first, second = map(int, PROBLEM.match(text).groups())
            term.type(str(first * second + wrong))
            term.send("Enter")
            mark = f"f({first * second})" if wrong else "OK"
            poll(term, lambda: term.row(row), lambda text: mark in text)
        lines = term.lines(colours=True)
        for parameters in SGR.findall("\n".join(lines)):
            for parameter in parameters.split(";"):
                self.assertIn(parameter, ("", "0", "1", "5", "7", "8", "22", "25", "27", "28",
                                          "39", "49"), parameters)
        right = {pen for char, pen in pens(lines[7]) if char in "OK"}
        wrong = {pen for char, pen in pens(lines[9]) if char in "f()"}
        # A right answer bold (as the white problem text is), a wrong one in reverse video.
        self.assertEqual(right, {frozenset({"1"})})
        self.assertEqual(wrong, {frozenset({"7"})})


class Characters(unittest.TestCase):
    def test_a_locale_without_utf8_gets_the_line_drawing_set(self):
        term = start(self, "LC_ALL=C LANG=C")
        term.wait_for("<TASTE>")
        term.send("Space")
        term.wait_for(MAIN_MENU)
        # tmux shows the line-drawing characters by their letters.
        self.assertEqual(term.row(1), "l" + "q" * 78 + "k")
        self.assertIn("<ESC>= Zuruck", term.row(2))
        self.assertIn("G R O S S E N", term.screen())
        self.assertNotIn("�", term.screen())

    def test_dumb_or_no_terminal_type_is_a_message(self):
        for settings in ("TERM=dumb", "-u TERM"):
            with self.subTest(settings=settings):
                term = start(self, settings)
                self.assertEqual(term.exit_status(), 1)
                screen = term.settle()
                self.assertIn(
                    "Dieses Programm läuft nur in einem Terminal mit Cursorsteuerung (TERM).",
                    screen)
                self.assertTrue(term.stty_unchanged())
                self.assertFalse(term.alternate_screen())


if __name__ == "__main__":
    unittest.main()
