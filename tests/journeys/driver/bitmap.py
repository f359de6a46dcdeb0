"""Pictures to use as backgrounds."""

import struct


def write_bitmap(path, width, height, pixels):
    """`pixels` holds blue, green and red for each pixel. A width divisible by four needs no row padding."""
    assert width % 4 == 0 and len(pixels) == 3 * width * height
    description = struct.pack("<IiiHH24x", 40, width, height, 1, 24)
    start = 14 + len(description)
    path.write_bytes(struct.pack("<2sI4xI", b"BM", start + len(pixels), start) + description + pixels)
