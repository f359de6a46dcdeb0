"""The very first start, on a machine that lacks the game's font."""

from driver.dialogs import FontNotice, PlayerMenu, SoloDialog, Splash
from driver.game_window import DEAD, PLAYING, SAVED, GameWindow
from driver.journey import Journey, main
from driver.player import THEME, Player, cells_of
from driver.waiting import wait_until_equal

FIRST_SETTINGS = b"\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n"


class FirstStart(Journey):
    has_house_font = False

    def test_first_start_leads_to_rounds_by_mouse_and_by_keyboard(self):
        program = self.launch()
        game = self.click_through_to_the_game()
        wait_until_equal(self.home.read_settings, FIRST_SETTINGS)

        self.win_by_mouse(game)
        game.clear_board()
        self.lose_by_keyboard(game)

        game.quit()
        self.assertEqual(program.exit_status(), 0)

    def test_closing_the_font_notice_ends_the_program(self):
        program = self.launch()
        FontNotice.wait(self.desktop).press_close_box()
        self.assertEqual(program.exit_status(), 0)
        self.assertIsNone(self.home.read_settings())

    def click_through_to_the_game(self):
        FontNotice.wait(self.desktop).click(FontNotice.CONTINUE)
        Splash.wait(self.desktop)
        menu = PlayerMenu.wait(self.desktop)
        menu.click(menu.ONE_PLAYER)
        menu.wait_until_closed()
        return GameWindow.wait(self.desktop)

    def win_by_mouse(self, game):
        dialog = game.open_dialog(SoloDialog)
        self.assertEqual(dialog.title(), "Tema: ????")
        dialog.click(dialog.NEXT_THEME)
        wait_until_equal(dialog.title, f"Tema: {THEME}")
        dialog.click(dialog.OK)
        game.wait_for_round(dialog)

        Player(game, game.click_guess).win()
        wait_until_equal(game.outcome, SAVED)

    def lose_by_keyboard(self, game):
        game.press("space")
        dialog = SoloDialog.wait(self.desktop)
        dialog.press("Return")
        game.wait_for_round(dialog)

        player = Player(game, game.type_guess)
        player.guess("Ñ")
        self.assertEqual(game.revealed_cells(), cells_of(player.phrase, player.tried))
        self.assertEqual(game.outcome(), PLAYING)
        player.lose()
        wait_until_equal(game.outcome, DEAD)


if __name__ == "__main__":
    main()
