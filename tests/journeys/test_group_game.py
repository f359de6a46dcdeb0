"""Three friends at one keyboard."""

from driver.dialogs import GroupDialog, MessageBox, NamesEditor, ThemeList
from driver.game_window import PLAYING, SAVED, WHITE, GameWindow
from driver.journey import Journey, main
from driver.player import THEME, Player
from driver.settings import settings
from driver.waiting import wait_for, wait_until_equal

# The name on turn is recognised by how much of the player bar it fills.
EVA, MARIANO, MAXIMILIANO = NAMES = "EVA", "MARIANO", "MAXIMILIANO PEÑA"
NAME_WIDTHS = {EVA: range(30, 80), MARIANO: range(110, 145), MAXIMILIANO: range(220, 320)}


def name_on_turn(game):
    _, _, bar_width, _ = game.PLAYER_BAR.pixels()
    colours = game.colours(game.PLAYER_BAR)
    columns = [index % bar_width for index, colour in enumerate(colours) if colour == WHITE]
    width = max(columns) - min(columns) if columns else 0
    return next((name for name in NAMES if width in NAME_WIDTHS[name]), f"a name {width} pixels wide")


class GroupGame(Journey):
    def setUp(self):
        super().setUp()
        self.home.write_settings(settings(theme=2))
        self.launch()
        self.game = GameWindow.open_for(self.desktop, players=3)

    def test_three_players_take_turns_in_a_typed_and_a_drawn_round(self):
        self.enter_names()
        self.expect_turn(EVA)

        self.game.start_typed_round("el ñu")
        self.assertEqual(self.game.underlined_cells(), {0, 1, 3, 4})
        for letter, name in zip("EXÑLU", [MARIANO, MAXIMILIANO] * 3):  # the writer sits out
            self.expect_turn(name)
            self.game.type_guess(letter)
        wait_until_equal(self.game.outcome, SAVED)

        self.game.clear_board()
        self.draw_from_the_list_and_take_part()
        turns = iter([MAXIMILIANO, EVA, MARIANO] * 9)

        def guess_in_turn(letter):
            self.expect_turn(next(turns))
            self.game.click_guess(letter)

        Player(self.game, guess_in_turn).win()
        wait_until_equal(self.game.outcome, SAVED)

    def test_the_game_window_ignores_input_under_its_dialog(self):
        game = self.game
        dialog = game.open_dialog(GroupDialog)
        dialog.wait_for_focus()
        game.take_focus()
        self.desktop.keyboard.press("F3")
        game.click(game.SOUND_SWITCH)
        game.press_close_box()

        # Input is handled in order: once this click has had its effect, so has everything before it.
        dialog.click(dialog.PREVIEW_SWITCH)
        wait_until_equal(lambda: dialog.size()[0], dialog.WIDTH_WITHOUT_PREVIEW)
        self.assertIsNone(self.desktop.find(MessageBox.matches))
        self.assertEqual(self.home.read_settings(), settings(theme=2))
        self.assertEqual(game.outcome(), PLAYING, "the window is not greyed")

        dialog.press_close_box()
        dialog.wait_until_closed()
        game.click(game.SOUND_SWITCH)
        wait_until_equal(self.home.read_settings, settings(theme=2, sounds=1))

    def test_activating_the_game_leads_to_its_dialog_and_costs_no_key(self):
        dialog = self.game.open_dialog(GroupDialog)
        dialog.type("so")
        self.game.take_focus()
        dialog.type("l")
        self.activate_the_game_where_nothing_else_can_be(dialog, typing="ar")
        dialog.press("Return")
        self.game.wait_for_round(dialog)

        self.game.type("!solar")
        self.game.press("Return")
        question = MessageBox.wait(self.desktop)
        self.activate_the_game_where_nothing_else_can_be(question)
        question.accept()
        wait_until_equal(self.game.outcome, SAVED)

    def activate_the_game_where_nothing_else_can_be(self, dialog, typing=""):
        dialog.wait_for_focus()
        with self.desktop.ignoring_requests():
            self.game.take_focus()
            self.game.type(typing)
            wait_for("the dialog to be shown anew", lambda: not dialog.is_shown())

    def test_the_preview_slides_shut_and_open_around_its_centre(self):
        dialog = self.game.open_dialog(GroupDialog)
        dialog.wait_for_focus()
        left, top = dialog.position()
        for width in dialog.WIDTH_WITHOUT_PREVIEW, dialog.WIDTH:
            dialog.click(dialog.PREVIEW_SWITCH)
            wait_until_equal(lambda: dialog.size()[0], width)
            wait_until_equal(dialog.position, (left + (dialog.WIDTH - width) // 2, top))

    def enter_names(self):
        self.game.press("Control_L", "j")
        editor = NamesEditor.wait(self.desktop)
        for name in NAMES:
            editor.type(name)
            editor.press("Return")
        editor.wait_until_closed()

    def draw_from_the_list_and_take_part(self):
        dialog = self.game.open_dialog(GroupDialog)
        dialog.click(dialog.DRAWN)
        dialog.click(dialog.THEME_LIST)
        themes = ThemeList.wait(self.desktop)
        themes.click(themes.row(1))
        themes.click(themes.row(1))
        themes.wait_until_closed()
        wait_until_equal(dialog.title, f"Tema: {THEME}")
        dialog.click(dialog.TAKE_PART)
        dialog.click(dialog.OK)
        self.game.wait_for_round(dialog)

    def expect_turn(self, name):
        wait_until_equal(lambda: name_on_turn(self.game), name)


if __name__ == "__main__":
    main()
