"""Follows the palette files Tintfolio sent into Krita's folder while Krita runs.

Each followed file is watched; when it changes (rewritten in place or replaced by a rename) the
palette resource Krita loaded from it gets the file's entries, and the Palette docker is told,
so its swatches and its name list show them. A file that cannot be read is passed over and
followed again once it can be. Krita only knows palettes whose files were there when it started,
so a palette sent while it runs shows after a restart.
"""

import os

from PyQt5.QtCore import QFileSystemWatcher, QMetaObject, QObject, Qt, QTimer
from PyQt5.QtWidgets import QAbstractItemView
from krita import Krita

from . import krita_palettes
from .palette_files import (
    FOLLOWED_LIST,
    LARGEST_PALETTE_BYTES,
    PaletteError,
    read_followed_list,
    read_palette,
)

# Writes come in bursts (a rename, or a truncation followed by the new bytes): one look at the
# files a moment after the last event sees the finished file.
SETTLE_MILLISECONDS = 15


class PaletteFollower(QObject):
    def __init__(self, data_folder: str, parent=None):
        super().__init__(parent)
        self.data_folder = data_folder
        self.palette_folder = os.path.join(data_folder, "palettes")
        self.followed = []
        self.applied = {}  # file name -> the bytes last given to Krita
        self.watcher = QFileSystemWatcher(self)
        self.watcher.fileChanged.connect(self.schedule_look)
        self.watcher.directoryChanged.connect(self.schedule_look)
        self.settle = QTimer(self)
        self.settle.setSingleShot(True)
        self.settle.setInterval(SETTLE_MILLISECONDS)
        self.settle.timeout.connect(self.look)

    def start(self):
        """Applies each followed file that is newer than what Krita loaded, then watches."""
        self.read_list()
        for name in self.followed:
            resource = krita_palettes.resource_following(name)
            if resource is not None and self.newer_than_loaded(name, resource.filename()):
                self.apply(name)
            else:
                self.applied[name] = self.file_bytes(name)
        self.watch()

    def newer_than_loaded(self, name: str, loaded: str) -> bool:
        if loaded == name:
            return False
        try:
            ours = os.stat(os.path.join(self.palette_folder, name)).st_mtime_ns
            theirs = os.stat(os.path.join(self.palette_folder, loaded)).st_mtime_ns
        except OSError:
            return False
        return ours > theirs

    def read_list(self):
        self.followed = read_followed_list(self.data_folder)

    def watch(self):
        """Watches the folders, which see renames and new files, and every followed file that is
        there; a file replaced by a rename drops out of the watcher and comes back here."""
        list_folder = os.path.dirname(os.path.join(self.data_folder, FOLLOWED_LIST))
        paths = [self.palette_folder, list_folder]
        paths += [os.path.join(self.palette_folder, name) for name in self.followed]
        missing = [path for path in paths if os.path.exists(path)
                   and path not in self.watcher.files() + self.watcher.directories()]
        if missing:
            self.watcher.addPaths(missing)

    def schedule_look(self, _path):
        self.settle.start()

    def look(self):
        self.read_list()
        for name in self.followed:
            if self.file_bytes(name) not in (None, self.applied.get(name)):
                self.apply(name)
        self.watch()

    def file_bytes(self, name: str):
        path = os.path.join(self.palette_folder, name)
        try:
            if os.path.getsize(path) > LARGEST_PALETTE_BYTES:
                return None
            with open(path, "rb") as stream:
                return stream.read()
        except OSError:
            return None

    def apply(self, name: str):
        data = self.file_bytes(name)
        resource = krita_palettes.resource_following(name)
        if data is None or resource is None:
            return
        try:
            content = read_palette(data)
        except PaletteError as error:
            print("Tintfolio: %s: %s; following again once it is whole" % (name, error))
            return
        krita_palettes.replace_entries(krita_palettes.Palette(resource), content)
        self.applied[name] = data
        tell_palette_dockers()


def tell_palette_dockers():
    """The docker's model keeps no copy of the colours, but its name list and its grid learn of a
    change only from its signal. Krita has dockers only while it has an active window."""
    if Krita.instance().activeWindow() is None:
        return
    for docker in Krita.instance().dockers():
        if docker.objectName() != "PaletteDocker":
            continue
        for view in docker.findChildren(QAbstractItemView):
            model = view.model()
            if model is not None and model.metaObject().className() == "KisPaletteModel":
                QMetaObject.invokeMethod(model, "sigPaletteChanged", Qt.DirectConnection)
                view.viewport().update()
