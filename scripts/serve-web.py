#!/usr/bin/env python3
"""Serves the web page's folder on 127.0.0.1 with Python's own server and prints
its address: serve-web.py FOLDER [PORT] (port 0: any free port)."""

import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve-web.py FOLDER [PORT]")
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.verbose = sys.stdout.isatty()
    print(f"ZORBIX: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
