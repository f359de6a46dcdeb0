"""A player who knows the word bank by heart, and so can win or lose a drawn round at will."""

from . import RESOURCES
from .game_window import ALPHABET
from .waiting import wait_until_equal

STRIKES_TO_DIE = 8


def first_theme():
    """Its name and its phrases. None of them has a digit, whose key would be out of sight."""
    section = (RESOURCES / "word_bank.txt").read_text(encoding="utf-8").split("\n[")[1]
    heading, *phrases = section.strip().splitlines()
    return heading.removesuffix("]"), phrases


THEME, PHRASES = first_theme()


def cells_of(phrase, letters):
    return {cell for cell, character in enumerate(phrase) if character in letters}


class Player:
    """Plays one round drawn from the first theme. `guess` is the window's type_guess or click_guess."""

    def __init__(self, game, guess):
        self._game = game
        self._guess = guess
        self.tried = []
        self.phrase = self._work_out_phrase()

    def guess(self, letter):
        if letter not in self.tried:
            self._guess(letter)
            self.tried.append(letter)

    def win(self):
        for letter in self.phrase.replace(" ", ""):
            self.guess(letter)
        wait_until_equal(self._game.revealed_cells, cells_of(self.phrase, ALPHABET))

    def miss(self):
        self.guess(next(letter for letter in ALPHABET if letter not in [*self.phrase, *self.tried]))

    def lose(self):
        while self.strikes() < STRIKES_TO_DIE:
            self.miss()

    def strikes(self):
        return sum(letter not in self.phrase for letter in self.tried)

    def _work_out_phrase(self):
        underlined = self._game.underlined_cells()
        candidates = [phrase for phrase in PHRASES if cells_of(phrase, ALPHABET) == underlined]
        while len(candidates) > 1:
            self.guess(next(mine for mine, other in zip(*candidates[:2]) if mine != other))
            revealed = self._game.revealed_cells()
            candidates = [phrase for phrase in candidates if cells_of(phrase, self.tried) == revealed]
        assert candidates, f"no phrase of {THEME} fits the cells {underlined} after {self.tried}"
        return candidates[0]
