"""The smaller windows of the game: how each is recognised, and where its controls are."""

from .window import Box, Window


class KnownWindow(Window):
    """Several windows share a title, so they are told apart by their width too."""

    TITLE = "Tarvolin Quessa"
    WIDTH = None

    @classmethod
    def matches(cls, window):
        return window.title().startswith(cls.TITLE) and window.size()[0] == cls.WIDTH

    @classmethod
    def wait(cls, desktop):
        return cls(desktop, desktop.wait_for_window(cls.__name__, cls.matches).number)


class MessageBox(KnownWindow):
    @classmethod
    def matches(cls, window):
        return window.is_modal()

    def accept(self):
        self.press("Return")
        self.wait_until_closed()

    def refuse(self):
        self.press("Alt_L", "n")
        self.wait_until_closed()


class FontNotice(KnownWindow):
    TITLE = "Se ha detectado un problema en su equipo."
    WIDTH = 409
    CONTINUE = Box(3120, 2520, 2895, 375)


class Splash(KnownWindow):
    WIDTH = 521


class PlayerMenu(KnownWindow):
    WIDTH = 346
    ONE_PLAYER = Box(240, 600, 1095, 1095)
    GEAR = Box(3840, 600, 1095, 1095)


class SoloDialog(KnownWindow):
    TITLE = "Tema: "
    WIDTH = 609
    NEXT_THEME = Box(6840, 1080, 375, 375)
    OK = Box(8280, 1080, 735, 375)


class GroupDialog(KnownWindow):
    TITLE = "Tema: "
    WIDTH = 793
    WIDTH_WITHOUT_PREVIEW = 609
    PREVIEW_SWITCH = Box(8740, 360, 255, 465)
    TAKE_PART = Box(6240, 90, 600, 255)
    DRAWN = Box(5520, 1080, 3495, 375)
    THEME_LIST = Box(7200, 1680, 375, 375)
    OK = Box(8280, 1680, 735, 375)


class ThemeList(KnownWindow):
    TITLE = "Lista de temas:"
    WIDTH = 369

    @staticmethod
    def row(theme):
        return Box(600, 135 + 270 * theme, 4815, 270)


class NamesEditor(KnownWindow):
    TITLE = "Jugadores:"
    WIDTH = 313


class Options(KnownWindow):
    TITLE = "Configuración:"
    WIDTH = 457
    PERSONAL_PAGE = Box(120, 120, 1695, 330)
    POINTS = SOUNDS = Box(6240, 120, 495, 495)
    TIMED = ANIMATION = Box(6240, 1320, 495, 495)
    SAVE = Box(120, 3480, 6615, 495)


class Designer(KnownWindow):
    TITLE = "Diseño:"
    WIDTH = 593
    FIRST_FILE = Box(120, 2655, 2535, 210)
    STYLES = Box(240, 720, 2415, 375)
    SAVE = Box(2760, 3120, 6015, 630)
