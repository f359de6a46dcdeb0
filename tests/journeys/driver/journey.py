"""What all journeys share: a fresh desktop, the executable under test, and a terminal that stays quiet."""

import argparse
import sys
import unittest
from pathlib import Path

from .desktop import Desktop


class Journey(unittest.TestCase):
    arguments = None
    has_house_font = True

    def setUp(self):
        self.desktop = self.enterContext(Desktop())
        self.home = self.desktop.home
        self.home.install_fonts(self.has_house_font)

    def launch(self, executable=None):
        program = self.desktop.start(executable or self.arguments.executable)
        self.addCleanup(lambda: self.assertEqual(program.output(), "", "the game wrote to the terminal"))
        return program


def main(**counts):
    """Runs the calling script's journeys. Each keyword is a numeric option, with its default."""
    parser = argparse.ArgumentParser(epilog="Other options go to unittest.")
    parser.add_argument("executable", type=lambda path: Path(path).resolve())
    for name, default in counts.items():
        parser.add_argument(f"--{name}", type=int, default=default)
    Journey.arguments, others = parser.parse_known_args()
    result = unittest.main(argv=[sys.argv[0], *others], exit=False).result
    sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)
