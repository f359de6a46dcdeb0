"""What the game played, as written to a file by SDL's disk driver."""

import wave

from . import RESOURCES
from .waiting import wait_for


def wait_for_sound(home, name):
    """The game opens the device anew for each sound, so the file only ever holds the last one."""
    with wave.open(str(RESOURCES / "sounds" / name)) as sound:
        samples = sound.readframes(sound.getnframes())
    device = home.sound_device
    wait_for(f"the whole of {name}", lambda: device.exists() and samples in device.read_bytes(), pause=0.02)
