"""The results journal end to end: a graded times-table series leaves its record, which
`zorbix --ergebnisse` shows; a journal that cannot be written leaves the training alone
and is reported on standard error after the end; ZORBIX_ERGEBNISSE=aus writes nothing."""

import os
import shutil
import stat
import subprocess
import unittest

from times_table_test import graded_level_one_series
from tmux_terminal import (NEW_CALCULATION, TmuxTerminal, scratch_dir, to_main_menu)

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
ZORBIX = os.path.join(OUT_DIR, "zorbix")
WRONG = {3, 10, 17, 24}
HEADER = ("\ufeffDatum;Uhrzeit;Programm;Training;Einstellungen;Punkte;Punkte möglich;Zeit (s);"
          "Zeit erlaubt (s);Zeitstrafe;Notenwert;Note;benotet")


class ResultsJournal(unittest.TestCase):
    def start(self, command=None, env=None):
        term = TmuxTerminal(command or ZORBIX, cwd=OUT_DIR, env=env)
        self.addCleanup(term.close)
        to_main_menu(term)
        return term

    def series_and_farewell(self, term):
        """The graded series, checked on its evaluation, then out of ZORBIX."""
        screen = graded_level_one_series(self, term, WRONG)
        self.assertIn("20 von 24 Punkten wurden in  0:", screen)
        self.assertIn("Das entspricht der Note:  gut", screen)
        self.assertIn("B i t t e  w a r t e n  . . .", term.row(25))
        term.wait_for(NEW_CALCULATION, timeout=20)
        self.assertNotIn("gespeichert", term.screen())
        term.send("Escape")
        term.wait_for("G  R  U  N  D  R  E  C  H  N  E  N")
        term.send("Escape")
        term.wait_for("H  A  U  P  T  M  E  N  U  E")
        term.send("Escape")
        term.wait_for("V E R L A S S E N ?")
        term.send("j")
        self.assertEqual(term.exit_status(), 0)

    def results(self, data_home, extra_env=None):
        env = dict(os.environ, XDG_DATA_HOME=data_home, **(extra_env or {}))
        return subprocess.run([ZORBIX, "--ergebnisse"], env=env, capture_output=True,
                              text=True, timeout=10)

    def test_a_graded_series_is_kept_and_shown(self):
        term = self.start()
        self.series_and_farewell(term)

        journal = term.journal_path()
        self.assertEqual(stat.S_IMODE(os.stat(journal).st_mode), 0o600)
        self.assertEqual(stat.S_IMODE(os.stat(os.path.dirname(journal)).st_mode), 0o700)
        with open(journal, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(len(lines), 2, lines)
        self.assertEqual(lines[0], HEADER)
        fields = lines[1].split(";")
        self.assertEqual(fields[2:7], ["zorbix", "EINMALEINS", "Stufe (1)", "20", "24"])
        self.assertEqual(fields[8:], ["72,0", "0", "2,44", "gut", "ja"])

        shown = self.results(term.data_home)
        self.assertEqual(shown.returncode, 0, shown.stderr)
        self.assertEqual(shown.stderr, "")
        self.assertIn(f"Ergebnisse aus {journal}\n", shown.stdout)
        self.assertRegex(shown.stdout, r"\nEINMALEINS  zorbix +1  2 +2 +▆\n")
        self.assertRegex(shown.stdout, r"zorbix    EINMALEINS  Stufe \(1\) +20/24 +0:\d\d  gut\n")

    def test_a_full_disk_leaves_the_training_alone_and_says_so_after_the_end(self):
        data_home = scratch_dir(self, "zorbix-full-")
        os.mkdir(os.path.join(data_home, "zorbix"))
        os.symlink("/dev/full", os.path.join(data_home, "zorbix", "ergebnisse.csv"))
        errors = os.path.join(data_home, "stderr.txt")
        term = self.start(f"{ZORBIX} 2> {errors}", env={"XDG_DATA_HOME": data_home})
        self.series_and_farewell(term)
        with open(errors, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], r"^zorbix: Das Ergebnis „EINMALEINS“ \(Stufe \(1\), Note gut\) "
                                   r"vom \d{4}-\d\d-\d\d um \d\d:\d\d:\d\d wurde nicht gespeichert: "
                                   + f"{data_home}/zorbix/ergebnisse.csv: der Datenträger ist voll$")

    def test_a_read_only_folder_leaves_the_training_alone_and_says_so_after_the_end(self):
        data_home = scratch_dir(self, "zorbix-read-only-")
        os.chmod(data_home, 0o555)
        self.addCleanup(os.chmod, data_home, 0o700)
        errors = scratch_dir(self, "zorbix-errors-") + "/stderr.txt"
        command = f"{ZORBIX} 2> {errors}"
        if os.geteuid() == 0:
            # Root writes into read-only folders: the program runs as nobody instead.
            if not shutil.which("setpriv"):
                self.skipTest("root without setpriv")
            os.chmod(os.path.dirname(errors), 0o777)
            command = f"setpriv --reuid=65534 --regid=65534 --clear-groups {command}"
        term = self.start(command, env={"XDG_DATA_HOME": data_home})
        self.series_and_farewell(term)
        with open(errors, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].endswith(f"{data_home}/zorbix/ergebnisse.csv: keine Berechtigung"),
                        lines[0])
        self.assertEqual(os.listdir(data_home), [])

    def test_switched_off_nothing_is_written(self):
        term = self.start(env={"ZORBIX_ERGEBNISSE": "aus"})
        self.series_and_farewell(term)
        self.assertEqual(os.listdir(term.data_home), [])
        shown = self.results(term.data_home, {"ZORBIX_ERGEBNISSE": "aus"})
        self.assertEqual(shown.returncode, 0)
        self.assertIn("Noch keine Ergebnisse gespeichert.", shown.stdout)
        self.assertIn("(ZORBIX_ERGEBNISSE=aus)", shown.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
