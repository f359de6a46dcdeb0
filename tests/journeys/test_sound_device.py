"""The sound device must never take the game hostage."""

import os
import signal

from driver.game_window import DEAD, GameWindow
from driver.journey import Journey, main
from driver.player import Player
from driver.recording import wait_for_sound
from driver.settings import settings
from driver.waiting import wait_until_equal


class SoundDevice(Journey):
    def test_a_stalled_sound_device_stops_neither_play_nor_exit(self):
        os.mkfifo(self.home.sound_device)  # nobody reads it, so opening it blocks for ever
        program, game = self.start_round_with_sounds()

        Player(game, game.type_guess).lose()
        wait_until_equal(game.outcome, DEAD)
        game.quit()
        self.assertEqual(program.exit_status(), 0)

    # Left to itself, SDL takes the signal over as soon as it is started.
    def test_sigterm_still_ends_the_game_after_a_sound(self):
        program, game = self.start_round_with_sounds()
        Player(game, game.type_guess).miss()
        wait_for_sound(self.home, "104-miss.wav")

        program.signal(signal.SIGTERM)
        self.assertEqual(program.exit_status(), -signal.SIGTERM)

    def start_round_with_sounds(self):
        self.home.write_settings(settings(sounds=1))
        program = self.launch()
        game = GameWindow.open_for(self.desktop, players=1)
        game.start_solo_round()
        return program, game


if __name__ == "__main__":
    main()
