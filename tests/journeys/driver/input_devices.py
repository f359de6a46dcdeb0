"""The keyboard and the mouse. Their events enter the X server where those of real ones do."""

import time

from Xlib import X, XK

# Keys by their place in the server's keyboard map.
PLAIN, SHIFTED = 0, 1


class Keyboard:
    def __init__(self, server):
        self._server = server

    def press(self, *names):
        """Presses keys together, by their X names: press("Control_L", "s")."""
        self._strike([self._server.keysym_to_keycode(XK.string_to_keysym(name)) for name in names])

    def hold(self, name, seconds):
        """The server repeats the key meanwhile."""
        code = self._server.keysym_to_keycode(XK.string_to_keysym(name))
        self._server.xtest_fake_input(X.KeyPress, code)
        self._server.sync()
        time.sleep(seconds)
        self._server.xtest_fake_input(X.KeyRelease, code)
        self._server.sync()

    def type(self, text):
        shift = self._server.keysym_to_keycode(XK.XK_Shift_L)
        for character in text:
            code, level = next(iter(self._server.keysym_to_keycodes(ord(character))))
            self._strike({PLAIN: [code], SHIFTED: [shift, code]}[level])

    def _strike(self, codes):
        for code in codes:
            self._server.xtest_fake_input(X.KeyPress, code)
        for code in reversed(codes):
            self._server.xtest_fake_input(X.KeyRelease, code)
        self._server.sync()


class Mouse:
    def __init__(self, server):
        self._server = server

    def move(self, x, y):
        self._server.xtest_fake_input(X.MotionNotify, x=x, y=y)
        self._server.sync()

    def click(self, x, y):
        self.move(x, y)
        self._server.xtest_fake_input(X.ButtonPress, X.Button1)
        self._server.xtest_fake_input(X.ButtonRelease, X.Button1)
        self._server.sync()
