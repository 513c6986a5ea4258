"""zorbix --help, --version and a wrong argument: what is written where, the exit
status, and that the terminal is left alone (no escape sequence, settings unchanged)."""

import atexit
import os
import pty
import select
import shutil
import subprocess
import tempfile
import termios
import unittest

ZORBIX = os.path.join(os.environ.get("ZORBIX_OUT_DIR", ""), "zorbix")
# --ergebnisse reads the results journal of a scratch data folder, never the user's.
os.environ["XDG_DATA_HOME"] = tempfile.mkdtemp(prefix="zorbix-e2e-data-")
atexit.register(shutil.rmtree, os.environ["XDG_DATA_HOME"], True)

CASES = (
    # arguments, exit status, where the text goes, how it begins
    (["--help"], 0, "stdout", "Aufruf: zorbix [--help | --version | --ergebnisse]\n"),
    (["--version"], 0, "stdout", "zorbix 4.8\n"),
    (["--ergebnisse"], 0, "stdout", "Ergebnisse aus "),
    (["--ergebnisse", "x"], 2, "stderr", "zorbix: unbekanntes Argument „x“\n"),
    (["--hilfe"], 2, "stderr", "zorbix: unbekanntes Argument „--hilfe“\n\nAufruf: zorbix"),
    (["-h"], 2, "stderr", "zorbix: unbekanntes Argument „-h“\n"),
    (["--help", "x"], 2, "stderr", "zorbix: unbekanntes Argument „x“\n"),
)


def run_on_terminal(args):
    """Runs zorbix with standard input, output and error on a fresh terminal; returns the
    exit status, everything it wrote, and the terminal settings before and after."""
    master, slave = pty.openpty()
    try:
        before = termios.tcgetattr(slave)
        process = subprocess.Popen([ZORBIX, *args], stdin=slave, stdout=slave, stderr=slave,
                                   start_new_session=True)
        try:
            status = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise AssertionError(f"zorbix {' '.join(args)} did not end by itself")
        after = termios.tcgetattr(slave)
        written = b""
        while select.select([master], [], [], 0.2)[0]:
            chunk = os.read(master, 4096)
            if not chunk:
                break
            written += chunk
        return status, written, before, after
    finally:
        os.close(slave)
        os.close(master)


class CommandLine(unittest.TestCase):
    def test_output_and_exit_status(self):
        usage = subprocess.run([ZORBIX, "--help"], capture_output=True, text=True).stdout
        for args, status, stream, beginning in CASES:
            with self.subTest(args=args):
                result = subprocess.run([ZORBIX, *args], stdin=subprocess.DEVNULL,
                                        capture_output=True, text=True, timeout=10)
                self.assertEqual(result.returncode, status)
                text = getattr(result, stream)
                other = result.stderr if stream == "stdout" else result.stdout
                self.assertTrue(text.startswith(beginning), text)
                self.assertEqual(other, "")
                if status == 2:
                    self.assertTrue(text.endswith(usage), text)

    def test_terminal_is_left_alone(self):
        for args, status, _, beginning in CASES:
            with self.subTest(args=args):
                code, written, before, after = run_on_terminal(args)
                self.assertEqual(code, status)
                self.assertNotIn(b"\x1b", written)
                self.assertIn(beginning.splitlines()[0].encode(), written)
                self.assertEqual(before, after)


if __name__ == "__main__":
    unittest.main(verbosity=2)
