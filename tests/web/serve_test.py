#!/usr/bin/env python3
"""web/serve.py as a phone's player and a rude client meet it: it listens on this machine only
unless asked, a slow client is cut off, a crowd of them holds a fixed number of threads and
is told to come back, and the page is served all the while. Every client is on the loopback."""

import os
import queue
import select
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")
PAGE = b"<!doctype html><title>the page</title>"


class Server:
    def __init__(self, *options):
        self.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(self.folder.name, "index.html"), "wb") as f:
            f.write(PAGE)
        self.process = subprocess.Popen(
            [sys.executable, SERVE, self.folder.name, "--port", "0", "--quiet", *options],
            stdout=subprocess.PIPE, text=True)
        # What it prints, read on a thread of its own so that nothing here waits on a pipe.
        self.printed = queue.Queue()
        threading.Thread(target=self.read_printed, daemon=True).start()
        self.lines = [self.printed.get(timeout=30)]
        if "serving" not in self.lines[0]:
            raise RuntimeError("the server did not start: " + self.lines[0])
        self.port = int(self.lines[0].rsplit(":", 1)[1].strip("/\n"))
        try:
            while "HTTPS" not in self.lines[-1]:
                self.lines.append(self.printed.get(timeout=5))
        except queue.Empty:
            pass

    def read_printed(self):
        for line in self.process.stdout:
            self.printed.put(line)
        self.printed.put("")

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.folder.cleanup()

    def threads(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            return next(int(l.split()[1]) for l in status if l.startswith("Threads:"))

    def listening_on(self):
        """The local addresses of its listening sockets, as /proc/net/tcp writes them."""
        found = []
        with open("/proc/net/tcp") as table:
            for row in list(table)[1:]:
                local, _, state = row.split()[1:4]
                if state == "0A" and int(local.split(":")[1], 16) == self.port:
                    found.append(local.split(":")[0])
        return found

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port), timeout=10)

    def get(self):
        with self.connect() as s:
            s.sendall(b"GET / HTTP/1.0\r\n\r\n")
            return read_all(s, 10)


def read_all(s, seconds):
    """Everything the server sends until it closes, or what came within `seconds`."""
    data, deadline = b"", time.monotonic() + seconds
    while time.monotonic() < deadline:
        ready, _, _ = select.select([s], [], [], max(0, deadline - time.monotonic()))
        if not ready:
            break
        try:
            chunk = s.recv(65536)
        except ConnectionResetError:
            break
        if not chunk:
            return data
        data += chunk
    return data


def closed_within(s, seconds):
    """True when the server hangs up within `seconds` without answering."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        ready, _, _ = select.select([s], [], [], max(0, deadline - time.monotonic()))
        if not ready:
            return False
        try:
            if not s.recv(65536):
                return True
        except ConnectionResetError:
            return True
    return False


class ServeTest(unittest.TestCase):
    def test_listens_on_this_machine_only_unless_asked(self):
        for options, address, says in [((), "0100007F", "only this machine can open it"),
                                       (("--lan",), "00000000", None)]:
            with self.subTest(options=options):
                server = Server(*options)
                try:
                    self.assertEqual(server.listening_on(), [address])
                    printed = "".join(server.lines)
                    self.assertIn("installing the page on a phone's home screen needs HTTPS",
                                  printed)
                    if says:
                        self.assertIn(says, printed)
                    self.assertIn(PAGE, server.get())
                finally:
                    server.stop()

    def test_a_client_that_sends_nothing_or_trickles_is_cut_off(self):
        server = Server("--request-seconds", "1")
        try:
            silent = server.connect()
            trickling = server.connect()
            started = time.monotonic()
            cut = False
            # A byte every 0.2 s: each read is well within any per-read timeout.
            for byte in b"GET / HTTP/1.0\r\nX-Slow: " + b"y" * 40:
                try:
                    trickling.send(bytes([byte]))
                except OSError:
                    cut = True
                    break
                if closed_within(trickling, 0.2):
                    cut = True
                    break
            self.assertTrue(cut, "the trickling client was never cut off")
            self.assertLess(time.monotonic() - started, 6)
            self.assertTrue(closed_within(silent, 5), "the silent client was never cut off")
            silent.close()
            trickling.close()
            self.assertIn(PAGE, server.get())
        finally:
            server.stop()

    def test_three_hundred_slow_clients_hold_a_fixed_number_of_threads(self):
        server = Server("--workers", "4", "--waiting", "8", "--request-seconds", "2")
        try:
            baseline = server.threads()
            clients, turned_away = [], 0
            for _ in range(300):
                s = server.connect()
                s.send(b"GET / HTTP/1.0\r\n")  # and never the end of the request
                clients.append(s)
            most = max(server.threads() for _ in range(20))
            for s in clients:
                answer = read_all(s, 0.05)
                turned_away += answer.startswith(b"HTTP/1.0 503")
            # Four answering threads, each with its request's deadline.
            self.assertLessEqual(most, baseline + 4 * 2)
            self.assertGreaterEqual(turned_away, 300 - 12 - 64)
            # Once the slow ones are cut off the page is served again.
            for s in clients:
                s.close()
            deadline = time.monotonic() + 20
            page = b""
            while PAGE not in page and time.monotonic() < deadline:
                page = server.get()
            self.assertIn(PAGE, page)
        finally:
            server.stop()


if __name__ == "__main__":
    unittest.main()
