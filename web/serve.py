#!/usr/bin/env python3
"""Serves the page's folder (build/web/page) as a phone's browser wants it: the wasm as
application/wasm (so it compiles while it downloads), text and wasm gzipped when the browser
accepts it, and nothing cached, so a rebuilt page is the one that loads. The page runs on one
thread, so it needs no cross-origin isolation headers and plays over plain http from another
device on the same network."""

import argparse
import functools
import gzip
import http.server
import os
import socket
import subprocess
import sys

COMPRESSED = {".html", ".js", ".wasm", ".data", ".json"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }
    gzip_cache = {}  # (path, mtime) -> compressed bytes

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
        body = self.gzip_cache.get(key)
        if body is None:
            with open(path, "rb") as f:
                body = gzip.compress(f.read(), compresslevel=9)
            self.gzip_cache[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle(self):
        # A page that goes while it loads hangs up mid-answer: no fault of the server's.
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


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
    parser.add_argument("--bind", default="0.0.0.0", help="the address to listen on")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: no page in {args.folder}; run make web first")
    handler = functools.partial(PageHandler, directory=args.folder)
    # One thread a request: a browser asks for the script, the wasm and the data at once.
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    server.quiet = args.quiet
    port = server.server_address[1]
    print(f"serving {args.folder} on http://localhost:{port}/", flush=True)
    if args.bind == "0.0.0.0":
        for address in addresses():
            print(f"  on a phone on the same network: http://{address}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
