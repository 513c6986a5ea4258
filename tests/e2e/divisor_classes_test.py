"""The divisor-class assistant pelko4 end to end: from ZORBIX's divisor menu through the
interval 2..99999, its table in both orders, the chart, a member list paged to its end,
the farewell box and back to ZORBIX."""

import os
import subprocess
import unittest

from tmux_terminal import marked_item, start_at_main_menu, wait_for_row

OUT_DIR = os.environ.get("ZORBIX_OUT_DIR", "")
DIVISOR_MENU_ITEM = "E U K L I D - A L G O R I T H M U S"
ASSISTANT_ITEM = "T E I L E R - A S S I S T E N T"
# The last line of class 48 in 2..99999: its 1432nd and 1433rd members.
LAST_MEMBERS = " 99918   99990"


class DivisorClasses(unittest.TestCase):
    def setUp(self):
        self.term = start_at_main_menu(self, OUT_DIR)
        self.term.type("5")
        self.term.wait_for(ASSISTANT_ITEM)

    def wait_for_row(self, row, text, column=1):
        wait_for_row(self, self.term, row, text, column)

    def test_whole_range_table_chart_members_and_back_to_zorbix(self):
        term = self.term
        term.type("8")
        term.wait_for("K  L  A  S  S  O  M  A  T")
        self.assertIn("Klassomat untersucht alle Zahlen", term.screen())
        term.wait_for("<─┘ Weiter")
        term.send("Enter")
        term.wait_for("E  i  n  g  a  b  e")
        term.type("2")
        term.send("Enter")
        term.type("99999")
        term.send("Enter")
        term.wait_for("<─┘OK")
        term.send("Enter")

        term.wait_for("59  TeilerKlassen nach Klassen sortiert")
        self.assertIn("Intervall [ 2...99999 ]", term.row(2))
        self.wait_for_row(7, "    2│ 9592│ 9.59% ", column=3)
        self.wait_for_row(23, " Höchste: T#128 = { 83160 98280} ", column=4)
        term.type("s")
        term.wait_for("59  TeilerKlassen nach Anzahl sortiert")
        self.wait_for_row(7, "    4│23327│23.33% ", column=3)
        self.wait_for_row(8, "    8│22181│22.18% ", column=3)

        term.send("Enter")
        term.wait_for("Die  Top - 10  der TeilerKlassen")
        self.wait_for_row(20, "T#4   T#8   T#16  T#12  T#2   T#24  T#6   T#32  T#20  T#48",
                          column=12)
        self.assertIn("23.3% 22.2% 10.7%", term.row(21))

        # Class 48 from the chart: 1433 members in 160 lines, 8 pages.
        term.type("k")
        term.wait_for("Klasse eingeben:")
        term.type("48")
        term.send("Enter")
        term.wait_for(" 1433 Zahlen mit 48 Teilern")
        self.wait_for_row(25, " ▌Seite:  1 von  8  ▐")
        self.wait_for_row(4, "  2520    3360    3780", column=2)
        term.send("End")
        self.wait_for_row(25, " ▌Seite:  8 von  8  ▐")
        self.wait_for_row(23, LAST_MEMBERS, column=2)
        term.send("PageUp")
        self.wait_for_row(25, " ▌Seite:  7 von  8  ▐")

        # A member's divisor pairs and factorisation.
        term.type("t")
        term.wait_for("Zahl eingeben:")
        term.type("2520")
        term.send("Enter")
        term.wait_for("T(2520)")
        term.wait_for("Primfaktor-Zerlegung")
        term.send("Enter")
        term.wait_for("Primfaktoren")
        self.assertIn("2520 =  2  *  3  *  5  *  7", term.screen())
        term.send("Enter")
        term.wait_for("Primfaktoren", gone=True)
        term.send("Escape")

        term.wait_for("TeilerKlassen nach Anzahl sortiert")
        term.send("Escape")
        term.wait_for("<─┘ Nochmal")
        term.send("Escape")
        term.wait_for("verschwindet jetzt.")
        term.send("Escape")
        term.wait_for(DIVISOR_MENU_ITEM)
        term.wait_for(ASSISTANT_ITEM)
        self.assertEqual(marked_item(term, column=18, first_row=6, count=8), 8)

    def test_refuses_to_run_without_zorbix(self):
        result = subprocess.run([os.path.join(OUT_DIR, "pelko4")], capture_output=True,
                                text=True, timeout=10)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "Dieses Programm benötigt ZORBIX !\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
