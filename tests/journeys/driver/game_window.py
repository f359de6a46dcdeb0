"""The game window: playing in it, and reading its board and lights from the pixels."""

from .dialogs import Designer, GroupDialog, KnownWindow, MessageBox, PlayerMenu, SoloDialog
from .waiting import wait_for, wait_until_equal
from .window import Box

ALPHABET = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"
CELLS = range(42)

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
PLAYING, SAVED, DEAD = (0, 80, 230), (0, 192, 0), (255, 0, 0)
UNDER_THE_KEYS = (30, 30, 30)


def cell_box(cell):
    row, column = divmod(cell, 14)
    return Box(3120 + 600 * column, 1410 + 720 * row, 495, 450)


def key_box(letter):
    """A spot of the on-screen key that is clear of its letter and its outline."""
    row, column = divmod(ALPHABET.index(letter), 14)
    return Box(195 + 720 * column, 4995 + 480 * row)


class GameWindow(KnownWindow):
    WIDTH = 777
    menu_bar_height = 20
    PLAY = Box(8400, 3840, 3060, 420)
    SOUND_SWITCH = Box(240, 840, 375, 255)
    PLAYER_BAR = Box(6480, 150, 4800, 435)
    PASS_TURN = Box(11280, 120, 255, 495)
    OPTIONS_MENU = Box(900, -300, 600, 300)
    BARE_SPOT = Box(6000, 4050)

    @classmethod
    def open_for(cls, desktop, players):
        PlayerMenu.wait(desktop).type(str(players))
        return cls.wait(desktop)

    def open_dialog(self, kind):
        self.click(self.PLAY)
        return kind.wait(self.desktop)

    def open_designer(self):
        self.wait_for_focus()
        self.click(self.OPTIONS_MENU)
        self.desktop.keyboard.press("Up")  # round to the last item
        self.desktop.keyboard.press("Return")
        return Designer.wait(self.desktop)

    def start_solo_round(self):
        dialog = self.open_dialog(SoloDialog)
        dialog.click(dialog.OK)
        self.wait_for_round(dialog)

    def start_typed_round(self, phrase):
        dialog = self.open_dialog(GroupDialog)
        dialog.type(phrase)
        dialog.press("Return")
        self.wait_for_round(dialog)

    def wait_for_round(self, dialog):
        dialog.wait_until_closed()
        wait_until_equal(self.size, (self.WIDTH, 421))
        wait_for("the board", lambda: self._is_underlined(0))
        wait_for("the keys", lambda: self.colour(key_box("B")) == WHITE)

    def clear_board(self):
        self.press("F2")
        wait_for("an empty board", lambda: not self._is_underlined(0))

    def type_guess(self, letter):
        self.type(letter.lower())
        self._wait_until_used(letter)

    def click_guess(self, letter):
        self.click(key_box(letter))
        self._wait_until_used(letter)

    def quit(self):
        self.press_close_box()
        MessageBox.wait(self.desktop).accept()

    def is_used(self, letter):
        return self.colour(key_box(letter)) == UNDER_THE_KEYS

    def underlined_cells(self):
        return {cell for cell in CELLS if self._is_underlined(cell)}

    def revealed_cells(self):
        return {cell for cell in CELLS if BLACK in self.colours(cell_box(cell))}

    def outcome(self):
        """The colour of the theme bar: PLAYING, SAVED or DEAD."""
        return self.colour(Box(165, 4365))

    def _is_underlined(self, cell):
        box = cell_box(cell)
        return self.colour(Box(box.left + 240, box.top + 480)) == BLACK

    def _wait_until_used(self, letter):
        wait_for(f"the key {letter} to go", lambda: self.is_used(letter))
