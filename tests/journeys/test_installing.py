"""The game as `cmake --install` leaves it."""

import configparser
import os
import shlex
import subprocess
from pathlib import Path
from urllib.parse import unquote

from driver import RESOURCES
from driver.dialogs import MessageBox
from driver.game_window import GameWindow
from driver.journey import Journey, main
from driver.waiting import wait_for

FAKE_BROWSER = '#!/bin/sh\nprintf %s "$1" > "$HOME/opening" && mv "$HOME/opening" "$HOME/opened"\n'


def has_route_out():
    routes = Path("/proc/net/route").read_text().splitlines()[1:]
    return any(route.split()[0] != "lo" for route in routes)


class Installing(Journey):
    def test_the_installed_game_is_complete_and_finds_its_help(self):
        prefix = self.home.folder.resolve() / "mis juegos"
        self.install_as_a_package_would(prefix)

        entry = self.valid_desktop_entry(prefix / "share/applications/tarvolin.desktop")
        for icon in "scalable/apps/{}.svg", "48x48/apps/{}.png":
            self.assertTrue((prefix / "share/icons/hicolor" / icon.format(entry["Icon"])).is_file(), icon)
        page = prefix / "share/tarvolin/trvqs-help.html"
        self.assertEqual(page.read_bytes(), (RESOURCES / "help" / page.name).read_bytes())

        [program] = shlex.split(entry["Exec"])
        self.assertEqual(program, str(prefix / "bin/tarvolin"))
        self.launch(program)
        self.expect_f1_to_open(page)

    def install_as_a_package_would(self, prefix):
        stage = self.home.folder / "stage"
        subprocess.run(["cmake", "--install", self.arguments.executable.parent, "--prefix", prefix],
                       env=os.environ | {"DESTDIR": str(stage)}, check=True, stdout=subprocess.DEVNULL)
        (stage / prefix.relative_to("/")).rename(prefix)

    def valid_desktop_entry(self, path):
        verdict = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
        self.assertEqual((verdict.returncode, verdict.stdout + verdict.stderr), (0, ""))
        entry = configparser.ConfigParser()
        entry.read(path, encoding="utf-8")
        return entry["Desktop Entry"]

    def expect_f1_to_open(self, page):
        browser = self.home.programs / "xdg-open"
        browser.write_text(FAKE_BROWSER)
        browser.chmod(0o700)
        opened = self.home.folder / "opened"

        GameWindow.open_for(self.desktop, players=1).press("F1")
        wait_for("the browser or an excuse", lambda: opened.exists() or self.desktop.find(MessageBox.matches))
        if opened.exists():
            self.assertEqual(unquote(opened.read_text(encoding="utf-8")), f"file://{page}")
        else:
            self.assertFalse(has_route_out(), "the game denies a network that is there")


if __name__ == "__main__":
    main()
