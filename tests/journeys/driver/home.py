"""A throw-away home folder, and an environment that leads to nothing of the real user's."""

import os
import subprocess
from pathlib import Path

STAND_IN_FONTS = ["Quicksand", "Comic Neue", "Liberation Sans"]

QUICKSAND_AS_HOUSE_FONT = """
<match target="scan">
  <test name="family"><string>Quicksand</string></test>
  <edit name="family" mode="assign_replace"><string>Arial Rounded MT Bold</string></edit>
</match>"""


class Home:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.settings_file = self.folder / ".config/Tarvolin5.txt"
        self.sound_device = self.folder / "sound.raw"
        self.pictures = self._make("Pictures")
        self.programs = self._make("bin")
        self.environment = {
            "HOME": str(self.folder),
            "PATH": f"{self.programs}:{os.defpath}",
            "LANG": "C.UTF-8",
            "XDG_RUNTIME_DIR": str(self._make("run")),
            "XDG_CONFIG_DIRS": str(self._make("etc")),
            # Without an address, D-Bus would start a bus that outlives the test.
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.folder}/no-bus",
            "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={self.folder}/no-bus",
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.sound_device),
        }

    def install_fonts(self, with_house_font):
        """From now on programs see the stand-in fonts only, whatever else the machine has."""
        fonts = self._make("fonts")
        files = [file for family in STAND_IN_FONTS for file in self._files_of(family)]
        for number, file in enumerate(files):
            (fonts / f"{number}-{Path(file).name}").symlink_to(file)

        rule = QUICKSAND_AS_HOUSE_FONT if with_house_font else ""
        rules = self.folder / "fonts.conf"
        rules.write_text(f"<fontconfig><dir>{fonts}</dir><cachedir>{fonts}-cache</cachedir>{rule}"
                         "</fontconfig>")
        self.environment["FONTCONFIG_FILE"] = str(rules)

    def write_settings(self, content):
        self.settings_file.parent.mkdir(exist_ok=True)
        self.settings_file.write_bytes(content)

    def read_settings(self):
        return self.settings_file.read_bytes() if self.settings_file.exists() else None

    def _files_of(self, family):
        listing = subprocess.check_output(["fc-list", "--format=%{file}\n", family], env=self.environment)
        assert listing, f"the font {family} is not installed"
        return os.fsdecode(listing).splitlines()

    def _make(self, name):
        (self.folder / name).mkdir(mode=0o700)
        return self.folder / name
