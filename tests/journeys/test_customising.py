"""Options and design are chosen in one run and found again in the next."""

from driver.bitmap import write_bitmap
from driver.dialogs import Options, PlayerMenu
from driver.game_window import GameWindow, cell_box
from driver.journey import Journey, main
from driver.player import Player
from driver.settings import settings
from driver.waiting import wait_until_equal

PINK = (250, 170, 200)
FIRST_STRIPE = (255, 0, 0)
COLOURFUL = 2


class Customising(Journey):
    def test_options_and_design_are_kept_across_a_restart(self):
        picture = self.home.pictures / "año nuevo.bmp"
        write_bitmap(picture, 8, 8, bytes(reversed(PINK)) * 64)
        self.home.write_settings(settings(sounds=1))
        program = self.launch()

        self.change_options()
        options = {"sounds": 0, "animation": 1, "points": 1, "time_mode": 1}
        wait_until_equal(self.home.read_settings, settings(**options))

        game = self.start_round_with_first_cell_revealed()
        self.change_design(game)
        design = {"background": picture, "background_folder": f"{picture.parent}/", "style": COLOURFUL,
                  "opaque_letters": 1}
        wait_until_equal(self.home.read_settings, settings(**options, **design))
        game.quit()
        self.assertEqual(program.exit_status(), 0)

        self.launch()
        game = self.start_round_with_first_cell_revealed()
        self.assertEqual(game.title(), "Tarvolin Quessa | +Tiempo")
        self.expect_design(game)

    def change_options(self):
        PlayerMenu.wait(self.desktop).click(PlayerMenu.GEAR)
        window = Options.wait(self.desktop)
        for control in window.SOUNDS, window.ANIMATION, window.PERSONAL_PAGE, window.POINTS, window.TIMED:
            window.click(control)
        window.click(window.SAVE)
        window.wait_until_closed()

    def change_design(self, game):
        designer = game.open_designer()
        designer.move_to(0, 0)  # off the board
        designer.click(designer.FIRST_FILE)
        designer.click(designer.STYLES)
        self.desktop.keyboard.type("c")
        self.desktop.keyboard.press("Return")
        self.expect_design(game)
        designer.click(designer.SAVE)
        designer.wait_until_closed()

    def start_round_with_first_cell_revealed(self):
        game = GameWindow.open_for(self.desktop, players=1)
        game.start_solo_round()
        player = Player(game, game.type_guess)
        player.guess(player.phrase[0])
        return game

    def expect_design(self, game):
        wait_until_equal(lambda: game.colour(game.BARE_SPOT), PINK)
        wait_until_equal(lambda: game.colour(cell_box(0)), FIRST_STRIPE)


if __name__ == "__main__":
    main()
