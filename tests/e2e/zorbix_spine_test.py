"""ZORBIX end to end in a real terminal: greeting, main menu, farewell, final screen,
a too-small window, signals and a closed terminal."""

import os
import signal
import time
import unittest

from tmux_terminal import TmuxTerminal, marked_item, process_alive, to_main_menu

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
ZORBIX = os.path.join(OUT_DIR, "zorbix")


class ZorbixSpine(unittest.TestCase):
    def start(self, width=80, height=25):
        term = TmuxTerminal(ZORBIX, cwd=OUT_DIR, width=width, height=height)
        self.addCleanup(term.close)
        return term

    def test_menu_farewell_and_final_screen(self):
        term = self.start()
        to_main_menu(term)
        self.assertIn("G R U N D R E C H N E N", term.row(5))
        self.assertIn("W A H R S C H E I N L I C H K E I T", term.row(21))
        self.assertEqual(marked_item(term), 1)

        term.send("Up")
        term.settle()
        self.assertEqual(marked_item(term), 9)
        term.send("Down")
        term.settle()
        self.assertEqual(marked_item(term), 1)
        term.send("Up")
        term.settle()
        term.send("Enter")
        # Item 9 starts the probability program; Esc in its menu brings ZORBIX's menu
        # back with item 9 still marked.
        term.wait_for("G L Ü C K S R A D - S I M U L A T I O N")
        term.send("Escape")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        self.assertEqual(marked_item(term), 9)

        term.send("Escape")
        term.wait_for("V E R L A S S E N ?")
        term.send("Escape")
        term.send("x")
        term.settle()
        self.assertIn("V E R L A S S E N ?", term.screen())
        term.send("n")
        to_main_menu(term)
        self.assertEqual(marked_item(term), 1)

        term.send("Escape")
        term.wait_for("V E R L A S S E N ?")
        term.send("j")
        self.assertEqual(term.exit_status(), 0)
        screen = term.settle()
        self.assertIn("B i s   d e m n ä c h s t", screen)
        self.assertIn("m i t    Z  O  R  B  I  X   .  .  .", screen)
        self.assertTrue(term.stty_unchanged())

    def test_too_small_window_shows_notice_until_resized(self):
        term = self.start(width=80, height=24)
        term.wait_for("80 x 25")
        self.assertNotIn("W e i t e r  mit", term.screen())
        term.resize(80, 25)
        term.wait_for("W e i t e r  mit . . . <TASTE>")

    def test_sigterm_ends_the_program_and_restores_the_terminal(self):
        term = self.start()
        term.wait_for("W e i t e r  mit . . . <TASTE>")
        pid = term.program_pid()
        os.kill(pid, signal.SIGTERM)
        term.exit_status()
        self.assertFalse(process_alive(pid))
        self.assertTrue(term.stty_unchanged())

    def test_closed_terminal_leaves_no_process(self):
        term = self.start()
        to_main_menu(term)
        pid = term.program_pid()
        term.close()
        deadline = time.monotonic() + 10
        while process_alive(pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertFalse(process_alive(pid))


if __name__ == "__main__":
    unittest.main(verbosity=2)
