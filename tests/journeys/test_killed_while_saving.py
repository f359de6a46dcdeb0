"""SIGKILL in the middle of a save. For a longer trial: test_killed_while_saving.py EXECUTABLE --kills 200"""

import random
import signal
import stat
import time
from pathlib import Path

from driver.game_window import GameWindow
from driver.journey import Journey, main
from driver.settings import settings
from driver.waiting import wait_for

WHOLE_FILES = [settings(sounds=sounds, hide_menus=hidden) for sounds in (0, 1) for hidden in (0, 1)]


def is_writing_in(folder, program):
    # The link of an open file has the owner's write bit exactly when it was opened for writing.
    return any(link.readlink().parent == folder.resolve() and link.lstat().st_mode & stat.S_IWUSR
               for link in Path(f"/proc/{program.pid}/fd").iterdir())


class KilledWhileSaving(Journey):
    def test_a_kill_during_a_save_leaves_a_whole_settings_file(self):
        self.home.write_settings(settings())
        for _ in range(self.arguments.kills):
            program = self.launch()
            game = GameWindow.open_for(self.desktop, players=1)
            game.wait_for_focus()

            wait_for("a moment inside a save", lambda: self.freeze_if_saving(program), pause=0)
            program.signal(signal.SIGKILL)
            self.assertEqual(program.exit_status(), -signal.SIGKILL)
            self.assertIn(self.home.read_settings(), WHOLE_FILES)
            game.wait_until_closed()

    def freeze_if_saving(self, program):
        """A blind kill would mostly fall between two saves, so the game is frozen and looked at first."""
        for _ in range(3):
            self.desktop.keyboard.press(*random.choice([("Control_L", "s"), ("Alt_L",)]))
        time.sleep(random.uniform(0, 0.003))
        program.freeze()
        if is_writing_in(self.home.settings_file.parent, program):
            return True
        self.assertIn(self.home.read_settings(), WHOLE_FILES)
        program.signal(signal.SIGCONT)
        return False


if __name__ == "__main__":
    main(kills=4)
