"""The bytes of a settings file."""

QUIET_GAME = {
    "background": "",
    "background_folder": "",
    "style": 0,
    "opaque_letters": 0,
    "white_letters": 0,
    "white_lines": 0,
    "real_size": 0,
    "sounds": 0,
    "automatic_phrase": 0,
    "animation": 0,
    "theme": 1,
    "points": 0,
    "survival": 0,
    "time_mode": 0,
    "user": "ANA",
    "hide_menus": 0,
}


def settings(**changes):
    return "".join(f"{line}\r\n" for line in (QUIET_GAME | changes).values()).encode("cp1252")
