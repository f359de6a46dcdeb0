"""Waiting for conditions, which takes as long as the machine needs and no longer."""

import time

# Only a failing test ever waits this long, so it can be generous towards a busy machine.
PATIENCE = 45


def wait_for(what, probe, pause=0.005):
    """Returns the first true value of probe()."""
    deadline = time.monotonic() + PATIENCE
    while not (found := probe()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(pause)
    return found


def wait_until_equal(probe, expected):
    try:
        wait_for("a value", lambda: probe() == expected)
    except AssertionError:
        raise AssertionError(f"gave up waiting for {expected!r}: it is {probe()!r}") from None
