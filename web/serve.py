#!/usr/bin/env python3
"""Serves the page's folder (build/web/page) as a phone's browser wants it: the wasm as
application/wasm (so it compiles while it downloads), text and wasm gzipped when the browser
accepts it, and nothing cached, so a rebuilt page is the one that loads. The page runs on one
thread, so it needs no cross-origin isolation headers and plays over plain http.

It listens on this machine only unless asked (--lan): a development server is nobody else's
business. Each connection has a few seconds to send its request and to take each part of the
answer, and a fixed number of threads answer; a connection that finds every thread and every
waiting place taken is told to come back later."""

import argparse
import concurrent.futures
import functools
import gzip
import http.server
import os
import socket
import subprocess
import sys
import threading

COMPRESSED = {".html", ".js", ".wasm", ".data", ".json"}
# A browser asks for the page, its script, the wasm, the data and the icons at once.
WORKERS = 8
# Connections that wait for a thread; past them a connection is answered 503 at once.
WAITING = 32
# Seconds a connection has to send its whole request, and to take each write of the answer.
REQUEST_SECONDS = 10
WRITE_SECONDS = 30


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }
    gzip_cache = {}  # (path, mtime) -> compressed bytes
    gzip_lock = threading.Lock()

    def setup(self):
        self.timeout = self.server.write_seconds
        super().setup()
        # A client that trickles its request a byte at a time is cut off all the same.
        self.deadline = threading.Timer(self.server.request_seconds, self.give_up)
        self.deadline.daemon = True
        self.deadline.start()

    def give_up(self):
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def parse_request(self):
        parsed = super().parse_request()
        self.deadline.cancel()  # the request is in: the answer may take as long as it takes
        return parsed

    def finish(self):
        self.deadline.cancel()
        try:
            super().finish()
        except OSError:
            pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return super().do_GET()
        key = (path, os.path.getmtime(path))
        with self.gzip_lock:
            body = self.gzip_cache.get(key)
        if body is None:
            with open(path, "rb") as f:
                body = gzip.compress(f.read(), compresslevel=9)
            with self.gzip_lock:
                self.gzip_cache[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle(self):
        # A page that goes while it loads hangs up mid-answer, and a client too slow is cut
        # off: no fault of the server's.
        try:
            super().handle()
        except (OSError, ValueError):
            pass

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


class BoundedHTTPServer(http.server.HTTPServer):
    """Answers on a fixed pool of threads, with a bounded queue of connections waiting."""

    request_queue_size = 64

    def __init__(self, address, handler, workers, waiting):
        super().__init__(address, handler)
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=workers)
        self.places = threading.BoundedSemaphore(workers + waiting)

    def process_request(self, request, client_address):
        if not self.places.acquire(blocking=False):
            self.turn_away(request)
            return
        self.pool.submit(self.answer, request, client_address)

    def answer(self, request, client_address):
        try:
            self.finish_request(request, client_address)
        except Exception:
            self.handle_error(request, client_address)
        finally:
            self.shutdown_request(request)
            self.places.release()

    def turn_away(self, request):
        try:
            request.setblocking(False)
            request.send(b"HTTP/1.0 503 Service Unavailable\r\nRetry-After: 1\r\n"
                         b"Content-Length: 0\r\nConnection: close\r\n\r\n")
        except OSError:
            pass
        self.shutdown_request(request)

    def server_close(self):
        super().server_close()
        self.pool.shutdown(wait=False, cancel_futures=True)


def addresses():
    """This machine's addresses that a phone on the same network may reach. The host name
    usually names only a loopback address, so ask for every address the machine has."""
    found = set()
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5)
        found.update(listed.stdout.split())
    except (OSError, subprocess.SubprocessError):
        pass
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            found.add(info[4][0])
    except OSError:
        pass
    return sorted(a for a in found if is_ipv4(a) and not a.startswith("127."))


def is_ipv4(address):
    try:
        socket.inet_pton(socket.AF_INET, address)
        return True
    except OSError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="the page's folder (build/web/page)")
    parser.add_argument("--port", type=int, default=8000, help="0 picks a free port")
    parser.add_argument("--lan", action="store_true",
                        help="listen on every address of this machine, for a phone on the same "
                             "network (by default only this machine can open the page)")
    parser.add_argument("--bind", help="the one address to listen on (overrides --lan)")
    parser.add_argument("--workers", type=int, default=WORKERS, help="threads that answer")
    parser.add_argument("--waiting", type=int, default=WAITING,
                        help="connections that may wait for a thread")
    parser.add_argument("--request-seconds", type=float, default=REQUEST_SECONDS,
                        help="how long a connection has to send its request")
    parser.add_argument("--write-seconds", type=float, default=WRITE_SECONDS,
                        help="how long a connection has to take each part of the answer")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: no page in {args.folder}; run make web first")
    if args.workers < 1 or args.waiting < 0:
        sys.exit("serve: --workers needs at least 1 and --waiting at least 0")
    bind = args.bind or ("0.0.0.0" if args.lan else "127.0.0.1")
    handler = functools.partial(PageHandler, directory=args.folder)
    server = BoundedHTTPServer((bind, args.port), handler, args.workers, args.waiting)
    server.quiet = args.quiet
    server.request_seconds = args.request_seconds
    server.write_seconds = args.write_seconds
    port = server.server_address[1]
    print(f"serving {args.folder} on http://localhost:{port}/", flush=True)
    if bind == "0.0.0.0":
        for address in addresses():
            print(f"  on a phone on the same network: http://{address}:{port}/", flush=True)
    else:
        print(f"  only this machine can open it (make serve-web LAN=1, or --lan, for a phone "
              f"on the same network)", flush=True)
    print("  installing the page on a phone's home screen needs HTTPS (docs/web.md); over "
          "http a phone plays it in the browser", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
