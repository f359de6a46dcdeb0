"""A solo game for points, with sounds on, on a machine that has the game's font."""

from driver.dialogs import MessageBox, Splash
from driver.game_window import ALPHABET, BLACK, DEAD, PLAYING, SAVED, GameWindow
from driver.journey import Journey, main
from driver.player import Player, cells_of
from driver.recording import wait_for_sound
from driver.settings import settings
from driver.waiting import wait_for, wait_until_equal
from driver.window import Box

PLAY_CAPTION = Box(8700, 3930, 2460, 240)


class ScoredGame(Journey):
    def test_a_scored_win_and_loss_are_announced_and_heard(self):
        self.home.write_settings(settings(points=1, sounds=1))
        self.launch()
        Splash.wait(self.desktop)
        game = GameWindow.open_for(self.desktop, players=1)

        self.win_with_a_strike(game)
        wait_for("the score to stop counting", lambda: BLACK in game.colours(PLAY_CAPTION))
        game.clear_board()
        wait_until_equal(game.title, "Tarvolin Quessa")
        self.lose_by_a_wrong_answer(game)

    def win_with_a_strike(self, game):
        game.start_solo_round()
        player = Player(game, game.type_guess)
        player.miss()
        wait_for_sound(self.home, "104-miss.wav")

        player.win()
        points = round(100 * len(cells_of(player.phrase, ALPHABET)) / (player.strikes() + 1))
        wait_until_equal(game.title, f"Tarvolin Quessa | +{points}")
        wait_for_sound(self.home, "105-saved.wav")
        self.assertEqual(game.outcome(), SAVED)

    def lose_by_a_wrong_answer(self, game):
        game.start_solo_round()
        player = Player(game, game.type_guess)
        player.guess(player.phrase[0])
        share_found = len(game.revealed_cells()) / len(game.underlined_cells())

        game.type("!ni idea")
        game.press("Return")
        MessageBox.wait(self.desktop).refuse()
        # The question can only come again if the refusal left the round running.
        game.press("Return")
        question = MessageBox.wait(self.desktop)
        self.assertEqual(game.outcome(), PLAYING)
        question.accept()

        wait_until_equal(game.title, f"Tarvolin Quessa | -{round(1000 - 1000 * share_found)}")
        wait_for_sound(self.home, "103-death.wav")
        self.assertEqual(game.outcome(), DEAD)


if __name__ == "__main__":
    main()
