"""What can be measured about a program from outside."""

import time
from pathlib import Path
from statistics import median

from driver.game_window import BLACK
from driver.waiting import wait_for
from driver.window import Box

# The driver's usual pause between two looks is longer than some of the times measured here.
SHORT_PAUSE = 0.0001


def resident_mebibytes(program):
    summary = Path(f"/proc/{program.pid}/smaps_rollup").read_text()
    return int(summary.split("Rss:")[1].split()[0]) / 1024


def processor_seconds(program):
    threads = Path(f"/proc/{program.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def percent_of_a_core(program, samples=5, seconds=2):
    def sample():
        before = processor_seconds(program)
        time.sleep(seconds)
        return 100 * (processor_seconds(program) - before) / seconds

    return median(sample() for _ in range(samples))


def milliseconds_until(what, action, probe):
    start = time.perf_counter()
    action()
    wait_for(what, probe, SHORT_PAUSE)
    return 1000 * (time.perf_counter() - start)


def milliseconds_until_at_rest(program, quiet_seconds=1, step=0.01):
    """From now to the end of the last step in which the program was busy most of the time."""
    start = last_busy = time.perf_counter()
    while time.perf_counter() - last_busy < quiet_seconds:
        before = processor_seconds(program)
        time.sleep(step)
        if processor_seconds(program) - before > step / 2:
            last_busy = time.perf_counter()
    return 1000 * (last_busy - start)


def shows_painted_window(desktop):
    """Until a window is painted, the black screen shows through it."""
    return desktop.find(lambda window: window.colour(Box(60, 60)) != BLACK)
