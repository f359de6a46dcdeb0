"""A window as the window manager and the player see it."""

from typing import NamedTuple

from Xlib import X

from .waiting import wait_for


class Box(NamedTuple):
    """A place in twips, so that it can be copied from the window's layout."""

    left: int
    top: int
    width: int = 15
    height: int = 15

    def pixels(self):
        return [round(twips / 15) for twips in self]


class Window:
    menu_bar_height = 0

    def __init__(self, desktop, number):
        self.desktop = desktop
        self.number = number
        self._x = desktop.server.create_resource_object("window", number)

    def __repr__(self):
        return f"<{self.title()!r} {self.size()}>"

    def title(self):
        return bytes(self._property("_NET_WM_NAME")).decode()

    def size(self):
        geometry = self._x.get_geometry()
        return geometry.width, geometry.height

    def position(self):
        corner = self.desktop.root.translate_coords(self._x, 0, 0)
        return corner.x, corner.y

    def is_shown(self):
        return self._x.get_attributes().map_state == X.IsViewable

    def is_modal(self):
        return self.desktop.server.get_atom("_NET_WM_STATE_MODAL") in self._property("_NET_WM_STATE")

    def has_focus(self):
        return self.desktop.server.get_input_focus().focus == self._x

    def colours(self, box):
        """The (red, green, blue) of each pixel, row by row."""
        data = self._x.get_image(*self._pixels_of(box), X.ZPixmap, 0xFFFFFF).data
        return list(zip(data[2::4], data[1::4], data[0::4]))

    def colour(self, box):
        return self.colours(box)[0]

    def click(self, box):
        left, top, width, height = self._pixels_of(box)
        x, y = self.position()
        self.desktop.mouse.click(x + left + width // 2, y + top + height // 2)

    def type(self, text):
        self.wait_for_focus()
        self.desktop.keyboard.type(text)

    def press(self, *keys):
        self.wait_for_focus()
        self.desktop.keyboard.press(*keys)

    def press_close_box(self):
        delete = self.desktop.server.get_atom("WM_DELETE_WINDOW")
        self._x.send_event(self.desktop.message(self._x, "WM_PROTOCOLS", delete))
        self.desktop.server.sync()

    def take_focus(self):
        self._x.set_input_focus(X.RevertToParent, X.CurrentTime)

    def move_to(self, x, y):
        before = self.position()
        self._x.configure(x=x, y=y)
        wait_for("the window to move", lambda: self.position() != before)

    def wait_for_focus(self):
        wait_for("the window to get the focus", self.has_focus)

    def wait_until_closed(self):
        wait_for("the window to close",
                 lambda: all(other.number != self.number for other in self.desktop.windows()))

    def _pixels_of(self, box):
        left, top, width, height = box.pixels()
        return left, top + self.menu_bar_height, width, height

    def _property(self, name):
        found = self._x.get_full_property(self.desktop.server.get_atom(name), X.AnyPropertyType)
        return found.value if found else []
