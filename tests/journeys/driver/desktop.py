"""A private X server with a window manager, a Spanish keyboard and an empty home."""

import contextlib
import os
import signal
import subprocess
import tempfile
from pathlib import Path

from Xlib import X, display, error
from Xlib.protocol.event import ClientMessage

from .home import Home
from .input_devices import Keyboard, Mouse
from .program import Program
from .waiting import wait_for
from .window import Window


class Desktop(contextlib.ExitStack):
    """Closing it ends every program that was started on it and removes the home."""

    def __init__(self):
        super().__init__()
        try:
            self.home = Home(self.enter_context(tempfile.TemporaryDirectory(prefix="tarvolin-")))
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise
        self.keyboard = Keyboard(self.server)
        self.mouse = Mouse(self.server)

    def start(self, *command, **options):
        program = Program(command, self.home, **options)
        self.callback(program.end)
        return program

    def windows(self):
        managed = self.root.get_full_property(self.server.get_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        return [Window(self, number) for number in managed.value] if managed else []

    def find(self, matches):
        for window in self.windows():
            with contextlib.suppress(error.XError):  # it closed while we looked
                if window.is_shown() and matches(window):
                    return window
        return None

    def wait_for_window(self, what, matches):
        try:
            return wait_for(what, lambda: self.find(matches))
        except AssertionError as failure:
            raise AssertionError(f"{failure}; open are {self.windows()}") from None

    @contextlib.contextmanager
    def ignoring_requests(self):
        self._window_manager.freeze()
        try:
            yield
        finally:
            self._window_manager.signal(signal.SIGCONT)

    def message(self, window, kind, *values):
        return ClientMessage(window=window, client_type=self.server.get_atom(kind),
                             data=(32, [*values, 0, 0, 0, 0][:5]))

    def _start_server(self):
        reading, writing = os.pipe()
        xvfb = self.start("Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24", "-noreset",
                          "-nolisten", "tcp", pass_fds=[writing])
        os.close(writing)
        with open(reading) as pipe:
            number = pipe.readline().strip()
        assert number, f"Xvfb did not start: {xvfb.output()}"

        self.home.environment["DISPLAY"] = f":{number}"
        subprocess.run(["setxkbmap", "es"], env=self.home.environment, check=True)
        self.server = display.Display(f":{number}")
        self.callback(self.server.close)
        self.root = self.server.screen().root

    def _start_window_manager(self):
        rules = Path(__file__).with_name("openbox.xml")
        self._window_manager = self.start("openbox", "--sm-disable", "--config-file", rules)
        wait_for("the window manager", self._window_manager_obeys)

    # Openbox announces itself before it listens, and can overlook a window that opens in between.
    def _window_manager_obeys(self):
        name = "_NET_NUMBER_OF_DESKTOPS"
        self.root.send_event(self.message(self.root, name, 1), X.SubstructureRedirectMask)
        count = self.root.get_full_property(self.server.get_atom(name), X.AnyPropertyType)
        return count and count.value[0] == 1
