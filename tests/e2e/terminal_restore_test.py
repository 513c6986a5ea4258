"""The terminal is given back as it was found however ZORBIX ends or stops: every
signal that ends it, crashes, hang-up, Ctrl-Z with and without a shell that can
resume it, and a start that fails."""

import concurrent.futures
import os
import signal
import time
import unittest

from tmux_terminal import GREETING, MAIN_MENU, TmuxTerminal

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
ZORBIX = os.path.join(OUT_DIR, "zorbix")
FAULTS = os.environ.get("ZORBIX_FAULT_INJECTION", "")
FAREWELL = "B i s   d e m n ä c h s t"


def start(command=ZORBIX):
    # No core files in the output folder from the signals that would write them.
    term = TmuxTerminal(f"ulimit -c 0; {command}", cwd=OUT_DIR)
    term.wait_for(GREETING)
    return term


def ended_by(term, signal_number):
    """Problems with how the program ended: its status, the tty mode, the screen."""
    problems = []
    status = term.exit_status()
    if status != 128 + signal_number:
        problems.append(f"status {status}")
    if not term.stty_unchanged():
        problems.append("terminal settings changed")
    if term.alternate_screen():
        problems.append("still on the alternate screen")
    return problems


def killed_by(signal_number):
    term = start()
    try:
        os.kill(term.program_pid(), signal_number)
        return ended_by(term, signal_number)
    finally:
        term.close()


class EndingSignals(unittest.TestCase):
    SIGNALS = ["SIGINT", "SIGTERM", "SIGQUIT", "SIGHUP", "SIGPIPE", "SIGALRM", "SIGUSR1",
               "SIGUSR2", "SIGXCPU", "SIGXFSZ", "SIGVTALRM", "SIGPROF", "SIGPWR", "SIGSTKFLT",
               "SIGSYS", "SIGTRAP"]

    def test_every_ending_signal_restores_the_terminal_and_still_ends_by_it(self):
        with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
            results = {name: pool.submit(killed_by, getattr(signal, name))
                       for name in self.SIGNALS if hasattr(signal, name)}
        for name, result in results.items():
            with self.subTest(signal=name):
                self.assertEqual(result.result(), [])


class Crashes(unittest.TestCase):
    def crash(self, fault):
        term = start(f"LD_PRELOAD={FAULTS} ZORBIX_FAULT={fault} {ZORBIX}")
        self.addCleanup(term.close)
        term.send("C-g")
        self.assertEqual(ended_by(term, signal.SIGSEGV), [])

    def test_stack_overflow(self):
        self.crash("stack-overflow")

    def test_null_pointer(self):
        self.crash("null-pointer")


class StartUp(unittest.TestCase):
    def test_too_few_file_descriptors_is_a_message(self):
        term = TmuxTerminal(f"(ulimit -n 4; exec {ZORBIX})", cwd=OUT_DIR)
        self.addCleanup(term.close)
        self.assertEqual(term.exit_status(), 1)
        screen = term.settle()
        self.assertIn("Dieses Programm kann nicht starten: zu viele offene Dateien.", screen)
        self.assertNotIn("terminate", screen)
        self.assertTrue(term.stty_unchanged())
        self.assertFalse(term.alternate_screen())


class Stops(unittest.TestCase):
    def test_ctrl_z_where_nobody_can_resume_the_program(self):
        # The pane's shell has no job control: the program's process group is
        # orphaned and the system discards the stop.
        term = start()
        self.addCleanup(term.close)
        for _ in range(2):
            term.send("C-z")
            time.sleep(0.3)
            term.settle()
            self.assertTrue(term.alternate_screen())
            self.assertIn(GREETING, term.screen())
            self.assertIn("╔", term.screen())
        # Keys reach the program at once, without echo or Enter.
        term.type("x")
        term.wait_for(MAIN_MENU)
        self.assertNotIn("x", term.row(25))
        term.send("Escape")
        term.wait_for("V E R L A S S E N ?")
        term.type("j")
        self.assertEqual(term.exit_status(), 0)
        self.assertTrue(term.stty_unchanged())
        self.assertFalse(term.alternate_screen())

    def test_ctrl_z_fg_and_ctrl_z_again_under_a_job_control_shell(self):
        term = TmuxTerminal(None, cwd=OUT_DIR)
        self.addCleanup(term.close)
        term.wait_for("$")
        before = term.stty_file + ".before"
        term.type(f"ulimit -c 0; stty -g > {before}; {ZORBIX}")
        term.send("Enter")
        term.wait_for(GREETING)
        for stop in (1, 2):
            term.send("C-z")
            deadline = time.monotonic() + 10
            while term.screen().count("Stopped") < stop and time.monotonic() < deadline:
                time.sleep(0.05)
            self.assertEqual(term.screen().count("Stopped"), stop, term.screen())
            self.assertFalse(term.alternate_screen())
            term.type("fg")
            term.send("Enter")
            term.wait_for(GREETING)
            self.assertTrue(term.alternate_screen())
            self.assertIn("╔", term.screen())
        term.send("Space")
        term.wait_for(MAIN_MENU)
        term.send("Escape")
        term.wait_for("V E R L A S S E N ?")
        term.type("j")
        term.wait_for(FAREWELL)
        term.type(f"echo status=$?; stty -g > {term.stty_file}.after")
        term.send("Enter")
        term.wait_for("status=0")
        deadline = time.monotonic() + 5
        while not os.path.exists(term.stty_file + ".after") and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.1)
        self.assertTrue(term.stty_unchanged())
        self.assertFalse(term.alternate_screen())


if __name__ == "__main__":
    unittest.main(verbosity=2)
