"""Tintfolio's link with Krita: palettes that follow their files, and colours both ways."""

from krita import Extension, Krita

from .krita_colors import KritaColors
from .palette_follower import PaletteFollower
from .request_server import RequestServer


class TintfolioLive(Extension):
    def setup(self):
        self.server = RequestServer(KritaColors(), self)
        self.server.listen()
        # Palettes are followed once Krita has a window: its dockers are told of each change,
        # and asking for them before the first window exists brings Krita down.
        self.follower = PaletteFollower(Krita.getAppDataLocation(), self)
        Krita.instance().notifier().windowCreated.connect(self.start_following)

    def start_following(self):
        Krita.instance().notifier().windowCreated.disconnect(self.start_following)
        self.follower.start()

    def createActions(self, window):
        pass


Krita.instance().addExtension(TintfolioLive(Krita.instance()))
