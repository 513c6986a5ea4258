"""The Debian package: its file list, a `dpkg -x` unpack from which the suite starts,
and lintian without errors where lintian is installed."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from installed_suite import BUILD_DIR, CPACK, INSTALLED_FILES, MODULE_FILES, check_layout, run_once
from tmux_terminal import scratch_dir

SKIPPED = 77  # the return code CTest reports as skipped


def build_package(out):
    os.umask(0o022)  # as `make package` and the Debian tools build it
    subprocess.run([CPACK, "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                    "-B", out], check=True, capture_output=True)
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    if len(debs) != 1:
        raise AssertionError(f"expected one package, found {debs}")
    return os.path.join(out, debs[0])


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = tempfile.mkdtemp(prefix="zorbix-package-")
        cls.addClassCleanup(shutil.rmtree, out, True)
        cls.deb = build_package(out)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_control_fields(self):
        self.assertEqual(os.path.basename(self.deb), "zorbix_4.8_" + self.field("Architecture") + ".deb")
        self.assertEqual(self.field("Package"), "zorbix")
        self.assertEqual(self.field("Version"), "4.8")
        depends = self.field("Depends")
        for library in ("libc6", "libstdc++6"):
            self.assertIn(library, depends)

    def test_file_list_holds_the_suite_under_usr(self):
        listing = subprocess.run(["dpkg-deb", "-c", self.deb], check=True, capture_output=True,
                                 text=True).stdout.splitlines()
        entries = {}
        for line in listing:
            fields = line.split()
            entries[fields[5].lstrip(".")] = fields
        for name in INSTALLED_FILES + ("share/doc/zorbix/copyright",):
            self.assertIn("/usr/" + name, entries)
        self.assertEqual(entries["/usr/bin/zorbix"][0][0], "l")
        self.assertEqual(entries["/usr/bin/zorbix"][7], "../lib/zorbix/zorbix")
        for program in ("lib/zorbix/zorbix",) + MODULE_FILES:
            self.assertEqual(entries["/usr/" + program][0], "-rwxr-xr-x", program)
        self.assertEqual(entries["/usr/lib/zorbix/THEMEN.ASC"][0], "-rw-r--r--")
        self.assertEqual({fields[1] for fields in entries.values()}, {"root/root"})
        self.assertEqual({fields[0] for fields in entries.values() if fields[0][0] == "d"},
                         {"drwxr-xr-x"})
        self.assertFalse([name for name in entries if not name.startswith("/usr/")])

    def test_unpacked_suite_starts(self):
        root = scratch_dir(self, "zorbix-root-")
        subprocess.run(["dpkg-deb", "-x", self.deb, root], check=True)
        prefix = os.path.join(root, "usr")
        check_layout(self, prefix)
        run_once(self, prefix)

    @unittest.skipUnless(shutil.which("lintian"), "lintian is not installed")
    def test_lintian_reports_no_errors(self):
        result = subprocess.run(["lintian", "--allow-root", "--fail-on", "error", self.deb],
                                capture_output=True, text=True)
        errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    if not shutil.which("dpkg-deb"):
        print("dpkg-deb is not installed: no Debian package to check")
        sys.exit(SKIPPED)
    unittest.main(verbosity=2)
