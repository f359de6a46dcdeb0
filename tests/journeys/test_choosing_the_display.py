"""Which display the game opens on a desktop that says it is Wayland."""

import socket

from driver.dialogs import PlayerMenu
from driver.journey import Journey, main
from driver.waiting import PATIENCE


class ChoosingTheDisplay(Journey):
    def setUp(self):
        super().setUp()
        # A compositor that never answers: a program that calls on it gets no further.
        self.compositor = self.enterContext(socket.socket(socket.AF_UNIX))
        self.compositor.bind(str(self.home.folder / "run/wayland-0"))
        self.compositor.listen()
        self.compositor.settimeout(PATIENCE)
        self.home.environment |= {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "wayland-0"}

    def test_x11_is_preferred_to_wayland(self):
        self.launch()
        PlayerMenu.wait(self.desktop)

    def test_wayland_is_used_quietly_if_chosen_or_if_x11_is_out_of_reach(self):
        usual = self.home.environment
        for change in {"QT_QPA_PLATFORM": "wayland"}, {"DISPLAY": ":59000"}, {"DISPLAY": ""}:
            with self.subTest(change):
                self.home.environment = usual | change
                self.launch()
                caller, _ = self.compositor.accept()
                self.desktop.enter_context(caller)


if __name__ == "__main__":
    main()
