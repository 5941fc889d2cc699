"""The plug-in's local socket, where Tintfolio asks for and sets Krita's colours.

The socket lies in a folder of $XDG_RUNTIME_DIR that only the user may enter, and is itself the
user's alone. Each connection carries one short request line and gets its answer; a connection
that sends more than a request or takes too long is closed.
"""

import os
import stat

from PyQt5.QtCore import QObject, QTimer
from PyQt5.QtNetwork import QLocalServer

from .requests import FAILED, LONGEST_REQUEST, answer

SOCKET_FOLDER = "tintfolio"
SOCKET_NAME = "krita.socket"
REQUEST_MILLISECONDS = 1000


def socket_path():
    runtime = os.environ.get("XDG_RUNTIME_DIR", "")
    if not os.path.isabs(runtime):
        return None
    return os.path.join(runtime, SOCKET_FOLDER, SOCKET_NAME)


def private_folder(path: str) -> bool:
    """Makes the folder, only the user's, or says that the one there is someone else's."""
    os.makedirs(path, mode=0o700, exist_ok=True)
    info = os.lstat(path)
    if not stat.S_ISDIR(info.st_mode) or info.st_uid != os.getuid():
        return False
    os.chmod(path, 0o700)
    return True


class RequestServer(QObject):
    def __init__(self, krita_side, parent=None):
        super().__init__(parent)
        self.krita_side = krita_side
        self.server = QLocalServer(self)
        self.server.setSocketOptions(QLocalServer.UserAccessOption)
        self.server.newConnection.connect(self.take_connections)

    def listen(self) -> bool:
        path = socket_path()
        if path is None:
            print("Tintfolio: XDG_RUNTIME_DIR is not set; Tintfolio cannot reach Krita's colours")
            return False
        try:
            if not private_folder(os.path.dirname(path)):
                print("Tintfolio: %s is not the user's own folder" % os.path.dirname(path))
                return False
        except OSError as error:
            print("Tintfolio: %s" % error)
            return False
        QLocalServer.removeServer(path)
        return self.server.listen(path)

    def take_connections(self):
        while self.server.hasPendingConnections():
            Exchange(self.server.nextPendingConnection(), self.krita_side, self)


class Exchange(QObject):
    """One connection: a request line in, its answer out, then closed."""

    def __init__(self, connection, krita_side, parent):
        super().__init__(parent)
        self.connection = connection
        self.krita_side = krita_side
        self.received = b""
        self.timer = QTimer(self)
        self.timer.setSingleShot(True)
        self.timer.timeout.connect(self.close)
        self.timer.start(REQUEST_MILLISECONDS)
        connection.readyRead.connect(self.read)
        connection.disconnected.connect(self.close)
        self.read()

    def read(self):
        self.received += bytes(self.connection.readAll())
        line, found, _ = self.received.partition(b"\n")
        if found:
            self.connection.write(self.answer(line))
            self.connection.flush()
            self.connection.disconnectFromServer()
        elif len(self.received) > LONGEST_REQUEST:
            self.close()

    def answer(self, line):
        """The answer, or "error failed" where Krita refused: a request never ends in an exception
        dialog in the painter's window."""
        try:
            return answer(line, self.krita_side)
        except Exception as error:  # pylint: disable=broad-except
            print("Tintfolio: %r failed: %s" % (line, error))
            return b"error " + FAILED.encode() + b"\n"

    def close(self):
        """Ends the exchange, once: the timer and the client's leaving may both ask."""
        if not self.timer.isActive():
            return
        self.timer.stop()
        self.connection.abort()
        self.connection.deleteLater()
        self.deleteLater()
