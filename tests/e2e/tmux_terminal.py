"""A real terminal for end-to-end tests: a program runs in a tmux pane of its own
server; tests type keys and read the screen as a person would."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import uuid


class TmuxTerminal:
    """command runs under a non-interactive shell; with command None the pane runs an
    interactive shell with job control and the prompt "$ ". The programs keep their
    results journal in a scratch data folder (data_home) unless env names one."""

    def __init__(self, command, cwd=None, width=80, height=25, env=None):
        self.socket = "zorbix-e2e-" + uuid.uuid4().hex[:10]
        self.session = "e2e"
        self.status_file = tempfile.mktemp(prefix="zorbix-e2e-status-")
        self.stty_file = tempfile.mktemp(prefix="zorbix-e2e-stty-")
        # The shell records the terminal settings before and after the program and
        # its exit code (last, so both settings are there once it is), then stays open
        # so the last screen can be read.
        script = (
            f"stty -g > {self.stty_file}.before; {command}; status=$?; "
            f"stty -g > {self.stty_file}.after; echo $status > {self.status_file}.new; "
            f"mv {self.status_file}.new {self.status_file}; exec sleep 600"
        )
        full_env = dict(os.environ)
        full_env.update({"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
                         "PS1": "$ "})
        self.own_data_home = None
        if not (env and "XDG_DATA_HOME" in env):
            self.own_data_home = tempfile.mkdtemp(prefix="zorbix-e2e-data-")
            full_env["XDG_DATA_HOME"] = self.own_data_home
        if env:
            full_env.update(env)
        self.data_home = full_env["XDG_DATA_HOME"]
        shell = ["-i"] if command is None else ["-c", script]
        self._tmux("-f", "/dev/null", "new-session", "-d", "-s", self.session,
                   "-x", str(width), "-y", str(height), "-c", cwd or os.getcwd(),
                   "bash", "--norc", "--noprofile", *shell, env=full_env)
        self._tmux("set-option", "-g", "escape-time", "0")
        self._tmux("set-option", "-g", "status", "off")
        self._tmux("set-window-option", "-g", "aggressive-resize", "off")

    def _tmux(self, *args, env=None, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], env=env, check=check,
                              capture_output=True, text=True)

    def close(self):
        self._tmux("kill-server", check=False)
        for path in (self.status_file, self.status_file + ".new", self.stty_file + ".before",
                     self.stty_file + ".after"):
            if os.path.exists(path):
                os.remove(path)
        if self.own_data_home:
            shutil.rmtree(self.own_data_home, ignore_errors=True)

    # Typing
    def send(self, *keys):
        """tmux key names ("Up", "Enter", "Escape", "F2") or literal text with literal=True."""
        self._tmux("send-keys", "-t", self.session, *keys)

    def type(self, text):
        self._tmux("send-keys", "-t", self.session, "-l", text)

    def resize(self, width, height):
        self._tmux("resize-window", "-t", self.session, "-x", str(width), "-y", str(height))

    # Reading
    def lines(self, colours=False):
        args = ["capture-pane", "-p", "-t", self.session]
        if colours:
            args.insert(1, "-e")
        return self._tmux(*args).stdout.split("\n")

    def row(self, number):
        rows = self.lines()
        return rows[number - 1] if number - 1 < len(rows) else ""

    def screen(self):
        return "\n".join(self.lines())

    def attributes(self, number):
        """The attribute bytes of a row's cells as the programs write them (background * 16
        + foreground, + 128 blinking), read back from the pane's colours; the pane drops
        blank cells at the end of a row."""
        return attribute_rows(self.lines(colours=True))[number - 1]

    def journal_path(self):
        """Where the programs of this terminal keep their results journal."""
        return os.path.join(self.data_home, "zorbix", "ergebnisse.csv")

    def wait_for(self, text, timeout=10.0, gone=False):
        """Polls until text appears on the screen (or, with gone, has left it)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = text in self.screen()
            if found != gone:
                self.settle()
                return
            time.sleep(0.02)
        raise AssertionError(
            f"{'still showing' if gone else 'never showed'} {text!r}; screen:\n{self.screen()}")

    def settle(self, quiet=0.15, timeout=5.0):
        """Waits until the screen has not changed for a short while."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.screen()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return now
            time.sleep(0.02)
        return last

    def exit_status(self, timeout=10.0):
        """The program's exit code once it has ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(self.status_file):
                with open(self.status_file) as f:
                    content = f.read().strip()
                if content:
                    return int(content)
            time.sleep(0.02)
        raise AssertionError("program did not end; screen:\n" + self.screen())

    def pane_flag(self, name):
        """A tmux pane flag such as alternate_on or mouse_any_flag."""
        return self._tmux("display-message", "-p", "-t", self.session,
                          "#{" + name + "}").stdout.strip() == "1"

    def alternate_screen(self):
        return self.pane_flag("alternate_on")

    def send_bytes(self, data):
        """Raw bytes, as a terminal would send them."""
        self._tmux("send-keys", "-t", self.session, "-H", *(f"{b:02x}" for b in data))

    def stty_unchanged(self):
        with open(self.stty_file + ".before") as b, open(self.stty_file + ".after") as a:
            return b.read() == a.read()

    def pane_pid(self):
        return int(self._tmux("display-message", "-p", "-t", self.session, "#{pane_pid}").stdout)

    def program_pid(self, timeout=5.0):
        """The process id of the program the pane's shell runs."""
        shell = self.pane_pid()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open(f"/proc/{shell}/task/{shell}/children") as f:
                children = [int(p) for p in f.read().split()]
            for pid in children:
                try:
                    if not os.readlink(f"/proc/{pid}/exe").endswith("/sleep"):
                        return pid
                except OSError:
                    pass
            time.sleep(0.02)
        raise AssertionError("no program process found")


SGR = re.compile(r"(\x1b\[[0-9;]*m)")


def screen_colour(terminal_colour):
    """The terminal's colour numbers have blue and red the other way round."""
    return ((terminal_colour & 1) << 2) | (terminal_colour & 2) | ((terminal_colour & 4) >> 2)


def attribute_rows(lines):
    """Per line of a colour capture, the attribute of each character; the colours set
    carry over from one line to the next."""
    foreground, background, blink = 7, 0, False
    rows = []
    for line in lines:
        cells = []
        for piece in SGR.split(line):
            if not SGR.fullmatch(piece):
                cells.extend([background * 16 + foreground + (128 if blink else 0)] * len(piece))
                continue
            for code in [int(c) if c else 0 for c in piece[2:-1].split(";")]:
                if code == 0:
                    foreground, background, blink = 7, 0, False
                elif code == 5:
                    blink = True
                elif code == 25:
                    blink = False
                elif 30 <= code <= 37:
                    foreground = screen_colour(code - 30)
                elif 90 <= code <= 97:
                    foreground = screen_colour(code - 90) + 8
                elif code == 39:
                    foreground = 7
                elif 40 <= code <= 47:
                    background = screen_colour(code - 40)
                elif code == 49:
                    background = 0
        rows.append(cells)
    return rows


def process_alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


MARKER = "═════►"


def marked_item(term, column=22, first_row=5, count=9):
    """The number of the menu item that carries the marker; the defaults are the main
    menu's arrow column and first item row."""
    for item in range(1, count + 1):
        row = term.row(first_row + 2 * (item - 1))
        if row[column - 1:column + 5] == MARKER:
            return item
    return None


GREETING = "W e i t e r  mit . . . <TASTE>"
MAIN_MENU = "H  A  U  P  T  M  E  N  U  E"
EVALUATION = "B e w e r t u n g"
NEW_CALCULATION = "N e u e  Berechnung mit . . . <LEER>"


def to_main_menu(term):
    """Once the greeting shows: Space, and the main menu."""
    term.wait_for(GREETING)
    term.send("Space")
    term.wait_for(MAIN_MENU)


def start_at_main_menu(test, out_dir):
    """ZORBIX from out_dir, past the greeting to the main menu; closed when test ends."""
    term = TmuxTerminal(os.path.join(out_dir, "zorbix"), cwd=out_dir)
    test.addCleanup(term.close)
    to_main_menu(term)
    return term


def scratch_dir(test, prefix):
    """A new empty folder, removed with its contents when test ends."""
    path = tempfile.mkdtemp(prefix=prefix)
    test.addCleanup(shutil.rmtree, path, True)
    return path


MODULE_PROGRAMS = ("pelko1", "pelko2", "pelko3", "pelko4")


def built_modules(out_dir=os.environ.get("ZORBIX_OUT_DIR", "")):
    """The paths of the module programs built into out_dir so far."""
    return [os.path.join(out_dir, name) for name in MODULE_PROGRAMS
            if os.path.isfile(os.path.join(out_dir, name))]


class SuiteCopy:
    """The program and lesson files of out_dir in a folder of their own, with the fixture
    module under each of the names in modules; removed when test ends."""

    def __init__(self, test, out_dir, fixture="", modules=()):
        self.dir = scratch_dir(test, "zorbix-suite-")
        for name in ("zorbix", "THEMEN.ASC", "INFO.ASC"):
            shutil.copy2(os.path.join(out_dir, name), self.dir)
        for module in modules:
            shutil.copy2(fixture, os.path.join(self.dir, module))

    def path(self, name):
        return os.path.join(self.dir, name)


def poll(term, read, accept=bool, tries=300):
    """Reads the screen until accept(read()) holds; the last reading, accepted or not."""
    text = read()
    for _ in range(tries):
        if accept(text):
            return text
        term.settle(quiet=0.02)
        text = read()
    return text


def wait_until(term, read, accept, what, tries=300):
    """poll, failing with what, the last reading and the screen when accept never holds."""
    text = poll(term, read, accept, tries)
    if not accept(text):
        raise AssertionError(f"{what}: {text!r}\n{term.screen()}")
    return text


def wait_for_row(test, term, row, text, column=1):
    """Polls until the row shows text from column on; fails test with the screen if never."""
    if not poll(term, lambda: term.row(row)[column - 1:].startswith(text)):
        test.fail(f"row {row} never showed {text!r}:\n{term.screen()}")


def evaluation(term):
    """The screen once the evaluation panel shows."""
    term.wait_for(EVALUATION)
    return term.screen()


def escape_to_menu(test, term, texts, item, column=22, first_row=5, count=9):
    """Esc, then each of texts on the screen and the marker on item of the menu (placed as
    in marked_item)."""
    term.send("Escape")
    for text in (texts,) if isinstance(texts, str) else texts:
        term.wait_for(text)
    test.assertEqual(marked_item(term, column=column, first_row=first_row, count=count), item)


def fill_in(term, label, text):
    """Once label shows: text typed and Enter."""
    term.wait_for(label)
    term.type(text)
    term.send("Enter")
