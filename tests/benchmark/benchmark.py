"""Measures the game beside an empty window, and prints the medians as a Markdown table."""

import argparse
import random
import time
from pathlib import Path
from statistics import median

from PIL import Image

from driver.bitmap import write_bitmap
from driver.dialogs import GroupDialog
from driver.recording import wait_for_sound
from driver.waiting import wait_for
from meters import (milliseconds_until, milliseconds_until_at_rest, percent_of_a_core, resident_mebibytes,
                    shows_painted_window)
from sitting import GUESSES, Sitting, time_guesses

FRAME_MILLISECONDS = 1000 / 60


def print_row(what, measured, bar, met):
    print(f"| {what} | {measured} | {bar} | {'yes' if met else '**no**'} |", flush=True)


def photograph_in(home):
    path = home.pictures / "12-megapixels.bmp"
    write_bitmap(path, 4000, 3000, random.randbytes(3 * 4000 * 3000))
    return path


def time_launch(desktop, executable):
    started = []
    elapsed = milliseconds_until("a window", lambda: started.append(desktop.start(executable)),
                                 lambda: shows_painted_window(desktop))
    started[0].end()
    wait_for("the window to close", lambda: not desktop.windows())
    return elapsed


def report_launch(game, empty):
    with Sitting() as desktop:
        pairs = [(time_launch(desktop, game), time_launch(desktop, empty)) for _ in range(41)]
    ours, least = map(median, zip(*pairs))
    print_row("launch to first window", f"{ours:.0f} ms against {least:.0f} ms: {ours / least:.2f} x",
              "at most 1.2 x the empty window", ours <= 1.2 * least)


def memory_in_a_round(game):
    with Sitting() as sitting:
        sitting.open_game(game, sounds=1).start_round()
        for letter in GUESSES[:4]:
            sitting.game.type_guess(letter)
        wait_for_sound(sitting.home, "104-miss.wav")
        time.sleep(0.5)  # for the game to put the device away
        return resident_mebibytes(sitting.program)


def memory_of_empty_window(empty):
    with Sitting() as desktop:
        program = desktop.start(empty)
        wait_for("a window", lambda: shows_painted_window(desktop))
        return resident_mebibytes(program)


def report_memory(game, empty):
    pairs = [(memory_in_a_round(game), memory_of_empty_window(empty)) for _ in range(3)]
    ours, least = map(median, zip(*pairs))
    print_row("resident memory in a round, sounds on, no picture",
              f"{ours:.1f} MiB against {least:.1f} MiB: {ours / least:.2f} x",
              "at most 1.5 x the empty window", ours <= 1.5 * least)


def report_key_to_pixels(game):
    with Sitting() as plain, Sitting() as pictured:
        plain.open_game(game)
        pictured.open_game(game, background=photograph_in(pictured.home))
        without, with_picture = map(median, time_guesses(plain, pictured))
    print_row("key press to changed pixels, sounds off, without and with a 12-megapixel background",
              f"{without:.1f} ms and {with_picture:.1f} ms: {with_picture / without:.2f} x",
              "within one 60 Hz frame, and the picture costs at most 1.5 x",
              max(without, with_picture) <= FRAME_MILLISECONDS and with_picture <= 1.5 * without)


def load_in_a_round(game, animation):
    with Sitting() as sitting:
        sitting.open_game(game, sounds=1, animation=animation).start_round()
        return percent_of_a_core(sitting.program)


def report_waiting_in_a_round(game):
    still, animated = load_in_a_round(game, animation=0), load_in_a_round(game, animation=1)
    print_row("processor while waiting in a round", f"{still:.2f}%; {animated:.2f}% with the status animated",
              "under 0.2% of a core", max(still, animated) < 0.2)


def report_waiting_in_dialogs(game):
    with Sitting() as sitting:
        window = sitting.open_game(game, background=photograph_in(sitting.home), animation=1).game
        dialog = window.open_dialog(GroupDialog)
        under_dialog = percent_of_a_core(sitting.program)
        dialog.press_close_box()
        dialog.wait_until_closed()

        sitting.start_round()
        window.open_designer()
        under_designer = percent_of_a_core(sitting.program)
    print_row("the same with the group dialog or the designer open over that picture",
              f"{under_dialog:.2f}% and {under_designer:.2f}%", "under 2%",
              max(under_dialog, under_designer) < 2)


def fill_with_photographs(folder, count):
    first = folder / "000.jpg"
    Image.effect_noise((4000, 3000), 20).convert("RGB").save(first, quality=90)
    for number in range(1, count):
        (folder / f"{number:03}.jpg").hardlink_to(first)


def report_held_key(game):
    with Sitting() as sitting:
        fill_with_photographs(sitting.home.pictures, 300)
        designer = sitting.open_game(game).game.open_designer()
        designer.click(designer.FIRST_FILE)
        milliseconds_until_at_rest(sitting.program)

        def rest_after_down(seconds):
            sitting.keyboard.hold("Down", seconds)
            return milliseconds_until_at_rest(sitting.program)

        pairs = [(rest_after_down(3), rest_after_down(0)) for _ in range(3)]
    held, single = map(median, zip(*pairs))
    print_row("at rest after holding Down for 3 s among 300 12-megapixel JPEGs, against one pick",
              f"{held:.0f} ms against {single:.0f} ms: {held / single:.2f} x", "at most 2 x",
              held <= 2 * single)


def report_ageing(game):
    with Sitting() as young, Sitting() as old:
        young.open_game(game).play_until_round(10)
        old.open_game(game).play_until_round(10)
        memory_when_young = resident_mebibytes(old.program)
        old.play_until_round(1000)
        growth = resident_mebibytes(old.program) - memory_when_young
        early, late = map(median, time_guesses(young, old))
    print_row("round 1,000 against round 10",
              f"{late:.1f} ms against {early:.1f} ms: {late / early:.2f} x; {growth:+.1f} MiB",
              "a guess costs at most 1.2 x; memory has grown by under 5 MiB",
              late <= 1.2 * early and growth < 5)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in "game", "empty_window":
        parser.add_argument(name, type=lambda path: Path(path).resolve())
    arguments = parser.parse_args()

    print("| what | measured | bar | met |\n|---|---|---|---|")
    report_launch(arguments.game, arguments.empty_window)
    report_memory(arguments.game, arguments.empty_window)
    report_key_to_pixels(arguments.game)
    report_waiting_in_a_round(arguments.game)
    report_waiting_in_dialogs(arguments.game)
    report_held_key(arguments.game)
    report_ageing(arguments.game)


if __name__ == "__main__":
    main()
