"""No input or file fools ZORBIX: mouse reports, keys it does not use, a slow Esc,
damaged or changed lesson files, a system without /proc, a tiny window."""

import os
import shutil
import time
import unittest

from tmux_terminal import (GREETING, MAIN_MENU, SuiteCopy, TmuxTerminal, marked_item, scratch_dir,
                           to_main_menu)

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
ZORBIX = os.path.join(OUT_DIR, "zorbix")
FIXTURE = os.environ.get("ZORBIX_FIXTURE_MODULE", "")
FAULTS = os.environ.get("ZORBIX_FAULT_INJECTION", "")
FAREWELL_QUESTION = "V E R L A S S E N ?"
FILE_ERROR = "Z u g r i f f   auf  T e x t d a t e i"


def start(test, command=ZORBIX, cwd=OUT_DIR, **options):
    term = TmuxTerminal(command, cwd=cwd, **options)
    test.addCleanup(term.close)
    return term


def back_to_greeting(term):
    """From the main menu through the farewell question ("N") to the greeting."""
    term.send("Escape")
    term.wait_for(FAREWELL_QUESTION)
    term.type("n")
    term.wait_for(GREETING)


def leave(test, term):
    term.send("Escape")
    term.wait_for(FAREWELL_QUESTION)
    term.type("j")
    test.assertEqual(term.exit_status(), 0)
    test.assertTrue(term.stty_unchanged())
    test.assertFalse(term.alternate_screen())


class Keys(unittest.TestCase):
    def test_old_style_mouse_report_is_no_key(self):
        term = start(self)
        to_main_menu(term)
        # A click at column 17, row 1: its bytes read as Space, "1" and "!".
        term.send_bytes(b"\x1b[M 1!")
        term.settle()
        self.assertIn(MAIN_MENU, term.screen())
        self.assertEqual(marked_item(term), 1)
        term.send("Down")
        term.settle()
        self.assertEqual(marked_item(term), 2)
        leave(self, term)

    def test_mouse_reporting_left_on_by_another_program_is_switched_off(self):
        term = start(self, f"printf '\\033[?1000h\\033[?1006h'; {ZORBIX}")
        term.wait_for(GREETING)
        self.assertFalse(term.pane_flag("mouse_any_flag"))
        term.send("Space")
        term.wait_for(MAIN_MENU)
        leave(self, term)

    def test_unused_keys_count_where_any_key_will_do(self):
        term = start(self)
        term.wait_for(GREETING)
        for key in ("F3", "F5", "F10", "F12", "IC", "DC", "BTab"):
            with self.subTest(key=key):
                term.send(key)
                term.wait_for(MAIN_MENU, timeout=3)
                back_to_greeting(term)
        term.send("Space")
        term.wait_for(MAIN_MENU)
        leave(self, term)

    def test_esc_wait_follows_escdelay(self):
        term = start(self, env={"ESCDELAY": "1000"})
        to_main_menu(term)
        # The rest of a sequence 400 ms after its Esc still belongs to it.
        term.send_bytes(b"\x1b")
        time.sleep(0.4)
        term.send_bytes(b"[B")
        term.settle()
        self.assertEqual(marked_item(term), 2)
        self.assertNotIn(FAREWELL_QUESTION, term.screen())
        # A lone Esc acts once the second is over.
        term.send_bytes(b"\x1b")
        time.sleep(0.5)
        self.assertNotIn(FAREWELL_QUESTION, term.screen())
        term.wait_for(FAREWELL_QUESTION, timeout=3)
        term.type("j")
        self.assertEqual(term.exit_status(), 0)


class TooSmallWindow(unittest.TestCase):
    def test_notice_is_clipped_to_a_tiny_window(self):
        term = start(self, width=12, height=4)
        term.wait_for("Das Fenster")
        self.assertEqual([term.row(r).rstrip() for r in range(1, 5)],
                         ["Das Fenster", "   ist zu", "klein: 12 x", "     4."])
        term.resize(80, 25)
        term.wait_for(GREETING)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


class LessonFiles(unittest.TestCase):
    def suite(self):
        return SuiteCopy(self, OUT_DIR)

    def information_text(self, damage):
        """What F2 at the greeting shows with a damaged INFO.ASC."""
        suite = self.suite()
        info = suite.path("INFO.ASC")
        damage(info, read(info))
        term = start(self, suite.path("zorbix"), cwd=suite.dir)
        term.wait_for(GREETING)
        term.send("F2")
        term.wait_for("F  E  H  L  E  R", timeout=3)
        self.assertIn(FILE_ERROR, term.screen())
        self.assertNotIn("Text-Seite", term.screen())
        term.send("Space")
        term.wait_for(MAIN_MENU)
        leave(self, term)

    def test_index_line_only(self):
        self.information_text(lambda path, data: write(path, data[:data.index(b"\n") + 1]))

    def test_truncated_inside_the_topic(self):
        def truncate(path, data):
            cut = 0
            for _ in range(10):
                cut = data.index(b"\n", cut) + 1
            write(path, data[:cut])
        self.information_text(truncate)

    def test_one_gib_without_line_ends(self):
        def sparse(path, data):
            write(path, data[:data.index(b"\n") + 1])
            os.truncate(path, 1 << 30)
        self.information_text(sparse)

    def test_file_changed_while_the_program_runs(self):
        suite = self.suite()
        term = start(self, suite.path("zorbix"), cwd=suite.dir)
        term.wait_for(GREETING)
        term.send("F2")
        term.wait_for("Text-Seite:")
        self.assertIn("W I L L K O M M E N", term.screen())
        self.assertIn(" 1 von  4", term.row(25))
        term.send("Escape")
        term.wait_for(MAIN_MENU)
        # Another lesson file in its place: topic 1 has 180 lines there.
        shutil.copyfile(suite.path("THEMEN.ASC"), suite.path("INFO.ASC"))
        back_to_greeting(term)
        term.send("F2")
        term.wait_for("Text-Seite:")
        self.assertIn("G R U N D R E C H N E N", term.screen())
        self.assertIn(" 1 von  9", term.row(25))
        term.send("Escape")
        term.wait_for(MAIN_MENU)
        leave(self, term)


class WithoutProc(unittest.TestCase):
    def test_lessons_and_modules_beside_the_program_are_found(self):
        suite = SuiteCopy(self, OUT_DIR, FIXTURE, modules=("pelko2",))
        elsewhere = scratch_dir(self, "zorbix-cwd-")
        # Started by a relative path, from another directory, with /proc unreadable.
        relative = os.path.relpath(suite.path("zorbix"), elsewhere)
        term = start(self, f"LD_PRELOAD={FAULTS} ZORBIX_HIDE_PROC=1 {relative}", cwd=elsewhere)
        term.wait_for(GREETING)
        term.send("F2")
        term.wait_for("Text-Seite:")
        self.assertIn("W I L L K O M M E N", term.screen())
        term.send("Escape")
        term.wait_for(MAIN_MENU)
        term.type("9")
        term.wait_for("F I X T U R E - M O D U L")
        term.type("x")
        term.wait_for(MAIN_MENU)
        leave(self, term)


if __name__ == "__main__":
    unittest.main(verbosity=2)
