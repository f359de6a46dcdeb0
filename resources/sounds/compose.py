#!/usr/bin/env python3
"""Composes the game's seven sounds and writes them beside this script.

Needs Python 3 and the `lame` encoder. The finished files are kept in the
repository, so building the game needs neither. Nothing here is random: the
same score always gives the same files.
"""

import itertools
import math
import struct
import subprocess
from pathlib import Path
from typing import NamedTuple

# --- Instruments --------------------------------------------------------------


class Partial(NamedTuple):
    ratio: float  # to the note's own frequency
    level: float
    decay: float  # seconds to fall to 1/e


# Upper partials die first, as in a struck bar. They stay near whole ratios:
# the clashing overtones of a real bell soon tire the ear.
MARIMBA = (Partial(1, 1, 0.17), Partial(2, 0.08, 0.09), Partial(4, 0.2, 0.04))
BELL = (Partial(1, 1, 0.3), Partial(2, 0.22, 0.18), Partial(3.01, 0.07, 0.1))
# The low notes need strong overtones to be heard at all on a laptop.
WOOD = (Partial(1, 1, 0.09), Partial(2, 0.45, 0.06), Partial(3, 0.2, 0.035))
FELT = (Partial(1, 1, 0.24), Partial(2, 0.5, 0.18), Partial(3, 0.18, 0.12))

# --- Score --------------------------------------------------------------------


class Note(NamedTuple):
    start: float  # seconds
    pitch: str
    force: float = 1


class Sound(NamedTuple):
    name: str
    instrument: tuple[Partial, ...]
    notes: list[Note]
    samples: int  # per channel
    mp3: bool = False
    rate: int = 44100
    channels: int = 2


MP3_FRAME = 1152  # samples

# All in C major, so that any sound follows any other well. Each has a shape
# of its own, and good news rises while bad news falls.
SOUNDS = (
    # One chime insisting, like a clock.
    Sound("101-warning", BELL, samples=51 * MP3_FRAME, mp3=True, notes=[
        Note(0.00, "A4", 0.9), Note(0.00, "D5", 0.5),
        Note(0.30, "A4", 0.9), Note(0.30, "D5", 0.5),
        Note(0.60, "A4", 1.0), Note(0.60, "D5", 0.6),
    ]),
    # A skipping tune that stops short of home, like a question.
    Sound("102-new-board", MARIMBA, samples=44 * MP3_FRAME, mp3=True, notes=[
        Note(0.00, "C4", 0.8), Note(0.11, "G4", 0.8), Note(0.22, "E4", 0.7),
        Note(0.33, "A4", 0.8), Note(0.52, "D5", 0.9), Note(0.52, "G4", 0.5),
    ]),
    # A sigh down to the relative minor: a pity, not a fright.
    Sound("103-death", FELT, samples=39808, notes=[
        Note(0.00, "E4", 0.9), Note(0.19, "C4", 0.8), Note(0.40, "A3", 1.0),
    ]),
    # Two dry, low knocks.
    Sound("104-miss", WOOD, samples=23552, notes=[
        Note(0.00, "D4", 0.8), Note(0.11, "G3", 1.0),
    ]),
    # The only fanfare, and the only full chord.
    Sound("105-saved", BELL, samples=71296, notes=[
        Note(0.00, "G4", 0.7), Note(0.10, "C5", 0.7), Note(0.20, "E5", 0.7),
        Note(0.30, "G5", 0.8), Note(0.50, "E5", 0.6),
        Note(0.62, "C6", 0.7), Note(0.63, "G5", 0.45), Note(0.64, "C5", 0.5),
        Note(0.65, "C4", 0.5),
    ]),
    # Heard most of all, so it is the plainest: one bright step up.
    Sound("106-hit", MARIMBA, samples=30 * MP3_FRAME, mp3=True, notes=[
        Note(0.00, "C5", 0.75), Note(0.09, "G5", 1.0),
    ]),
    # A small twinkle, held in reserve.
    Sound("107-extra", BELL, samples=14336, rate=16000, channels=1, notes=[
        Note(0.00, "G5", 0.8), Note(0.08, "A5", 0.7), Note(0.16, "G5", 0.7),
        Note(0.28, "E5", 1.0),
    ]),
)

# --- Synthesis ----------------------------------------------------------------

ATTACK = 0.008  # seconds: too slow to click, quick enough to sound struck
RELEASE = 0.3  # share of the sound over which it fades to silence
LOUDNESS = 10 ** (-20 / 20)  # RMS, of full scale
LOUDNESS_WINDOW = 0.4  # seconds: about what the ear sums up as one impression
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(pitch):
    letter, octave = pitch
    return 440 * 2 ** (SEMITONES_FROM_A[letter] / 12 + int(octave) - 4)


def ease(progress):
    """Goes from 0 to 1 with no corner at either end; a corner is a click."""
    return math.sin(math.pi / 2 * min(progress, 1)) ** 2


def strike(instrument, hertz, seconds):
    """The instrument's signal, that many seconds after it was struck."""
    phase = math.tau * hertz * seconds
    return ease(seconds / ATTACK) * sum(
        partial.level * math.exp(-seconds / partial.decay) * math.sin(partial.ratio * phase)
        for partial in instrument
    )


def mix(sound, length):
    signal = [0.0] * length
    for note in sound.notes:
        first, hertz = round(note.start * sound.rate), frequency(note.pitch)
        for i in range(length - first):
            signal[first + i] += note.force * strike(sound.instrument, hertz, i / sound.rate)
    return signal


def fade_out(signal):
    last = len(signal) - 1
    return [value * ease((last - i) / (RELEASE * last)) for i, value in enumerate(signal)]


def level(signal, rate):
    """Evens out the loudest stretch: equal peaks would leave short sounds faint."""
    window = round(LOUDNESS_WINDOW * rate)
    energy = [0, *itertools.accumulate(value * value for value in signal)]
    loudest = max(end - start for start, end in zip(energy, energy[window:]))
    gain = LOUDNESS / math.sqrt(loudest / window)
    return [value * gain for value in signal]


def render(sound, length):
    """16-bit samples. A score that would clip fails here instead of distorting."""
    signal = level(fade_out(mix(sound, length)), sound.rate)
    return b"".join(struct.pack("<h", round(value * 32767)) * sound.channels for value in signal)


# --- Files --------------------------------------------------------------------

WAVE_FORMAT_PCM = 0x01
WAVE_FORMAT_MPEGLAYER3 = 0x55
MP3_BITS_PER_SECOND = 160_000


def chunk(name, body):
    return name + struct.pack("<I", len(body)) + body + b"\0" * (len(body) % 2)


def wave(*chunks):
    return chunk(b"RIFF", b"WAVE" + b"".join(chunks))


def format_record(sound, tag, bytes_per_second, block_align, bits):
    return struct.pack(
        "<HHIIHH", tag, sound.channels, sound.rate, bytes_per_second, block_align, bits
    )


def pcm_file(sound, length):
    block_align = 2 * sound.channels
    record = format_record(sound, WAVE_FORMAT_PCM, sound.rate * block_align, block_align, 16)
    return wave(chunk(b"fmt ", record), chunk(b"data", render(sound, length)))


def encode_mp3(source):
    command = [
        "lame", "--quiet", "--cbr", "-b", str(MP3_BITS_PER_SECOND // 1000),
        "-t",  # no tag frame: a WAVE file holds nothing but audio frames
        "-", "-",
    ]
    return subprocess.run(command, input=source, stdout=subprocess.PIPE, check=True).stdout


def mp3_format_record(sound):
    bytes_per_second = MP3_BITS_PER_SECOND // 8
    frame_bytes = MP3_FRAME * bytes_per_second // sound.rate
    # What the Windows codec writes, and so what players expect to find.
    mpeg_id, flags, frames_per_block, codec_delay = 1, 2, 1, 1393
    extra = struct.pack("<HIHHH", mpeg_id, flags, frame_bytes, frames_per_block, codec_delay)
    record = format_record(sound, WAVE_FORMAT_MPEGLAYER3, bytes_per_second, 1, 0)
    return record + struct.pack("<H", len(extra)) + extra


def mp3_file(sound):
    # The encoder's delay and padding add one frame to whatever it is given.
    source = pcm_file(sound, sound.samples - MP3_FRAME)
    return wave(
        chunk(b"fmt ", mp3_format_record(sound)),
        chunk(b"fact", struct.pack("<I", sound.samples)),
        chunk(b"data", encode_mp3(source)),
    )


def main():
    for sound in SOUNDS:
        image = mp3_file(sound) if sound.mp3 else pcm_file(sound, sound.samples)
        Path(__file__).with_name(f"{sound.name}.wav").write_bytes(image)


if __name__ == "__main__":
    main()
