"""Watches what Tintfolio's plug-in in Krita holds for a palette, asking every 2 ms, until it
changes; then writes the new answer to OUTPUT and prints how many milliseconds passed since the
palette file was last written. Creates OUTPUT.ready once it has the first answer, so that the
change is made only then. Exits with 1 when nothing changes within the given seconds.

python3 await_palette_change.py SOCKET NAME FILE SECONDS OUTPUT
"""

import os
import socket
import sys
import time


def ask(path, request):
    with socket.socket(socket.AF_UNIX) as connection:
        connection.settimeout(2)
        connection.connect(path)
        connection.sendall(request.encode("utf-8") + b"\n")
        answer = b""
        while True:
            received = connection.recv(65536)
            if not received:
                return answer
            answer += received


def main(path, name, palette_file, seconds, output):
    request = "palette " + name
    before = ask(path, request)
    open(output + ".ready", "w").close()
    deadline = time.monotonic() + float(seconds)
    while time.monotonic() < deadline:
        answer = ask(path, request)
        if answer != before:
            seen = time.time_ns()
            with open(output, "wb") as stream:
                stream.write(answer)
            print(round((seen - os.stat(palette_file).st_mtime_ns) / 1e6))
            return 0
        time.sleep(0.002)
    return 1


sys.exit(main(*sys.argv[1:]))
