"""`cmake --install` into a temporary prefix (and below DESTDIR), then the installed
zorbix command run in a real terminal."""

import os
import subprocess
import unittest

from installed_suite import BUILD_DIR, CMAKE, check_layout, run_once
from tmux_terminal import scratch_dir


def install(prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir:
        env["DESTDIR"] = destdir
    subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", prefix], env=env, check=True,
                   capture_output=True)


class Install(unittest.TestCase):
    def test_installed_suite_starts_from_another_directory(self):
        prefix = scratch_dir(self, "zorbix-prefix-")
        install(prefix)
        check_layout(self, prefix)
        run_once(self, prefix)

    def test_destdir_puts_the_prefix_below_it(self):
        destdir = scratch_dir(self, "zorbix-destdir-")
        install("/opt/zorbix", destdir)
        self.assertEqual(os.listdir(destdir), ["opt"])
        check_layout(self, os.path.join(destdir, "opt/zorbix"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
