"""One run of the game with two players, on a desktop of its own."""

import time

from driver.desktop import Desktop
from driver.dialogs import FontNotice, PlayerMenu
from driver.game_window import SAVED, GameWindow
from driver.settings import settings
from driver.waiting import wait_until_equal
from meters import milliseconds_until

PHRASE = "MURCIELAGO"
# Hits and misses by turns, so that every guess changes the lights as well as the board or the figure.
GUESSES = "MBUDRFCHIJEKLNAGO"


class Sitting(Desktop):
    """It keeps the machine's own fonts: looking through them is part of what starting the game costs."""

    def open_game(self, executable, **chosen):
        self.home.write_settings(settings(**chosen))
        self.program = self.start(executable)
        first = self.wait_for_window("the notice or the menu",
                                     lambda window: FontNotice.matches(window) or PlayerMenu.matches(window))
        if FontNotice.matches(first):
            first.click(FontNotice.CONTINUE)
        self.game = GameWindow.open_for(self, players=2)
        self.rounds = 0
        return self

    def start_round(self):
        self.game.clear_board()
        self.game.start_typed_round(PHRASE)
        self.rounds += 1

    def play_until_round(self, number):
        """Plays whole rounds, so that the next one has that number."""
        while self.rounds + 1 < number:
            self.start_round()
            self.game.type(GUESSES.lower())
            wait_until_equal(self.game.outcome, SAVED)

    def time_guess(self, letter):
        self.game.wait_for_focus()
        time.sleep(0.03)  # a player's key finds the game at rest
        return milliseconds_until("the key to go", lambda: self.keyboard.type(letter.lower()),
                                  lambda: self.game.is_used(letter))


def time_guesses(*sittings, rounds=6):
    """A list of times for each sitting. They take turns, so that the machine's moods hit all alike."""
    times = {sitting: [] for sitting in sittings}
    for _ in range(rounds):
        for sitting in sittings:
            sitting.start_round()
        for letter in GUESSES:
            for sitting in sittings:
                times[sitting].append(sitting.time_guess(letter))
    return times.values()
