#!/usr/bin/python3
"""Python's http.server over TLS on 127.0.0.1, serving the files of --root, for the tests.

Prints "PORT <n>" once it listens. Every request's path and User-Agent go to <root>/requests.log.
  --short PATH  announce the whole length of PATH but send only half of it, then close
  --stall PATH  send the headers and a first part of PATH, then wait until the client goes
  --trickle PATH  announce the whole length of PATH, then send it one byte every
                --trickle-interval seconds (0.05 unless given) until done or the client goes
  --no-length PATH  send PATH without a Content-Length header, ending it by closing the connection
                (with --cut PATH too: send half of it, then reset the connection)
  --redirect FROM=TO  answer FROM with "302 Found" and Location: https://<the request's host>TO, as
                a mirror does; chains of them are followed one by one
  --insecure-redirect FROM=TO  the same with an http:// Location
  --redirect-location FROM=LOCATION  answer FROM with "302 Found" and LOCATION as it is given (another
                server's address, a file: address, one that cannot be parsed)
  --redirect-body N  every redirect carries an HTML body of N bytes with its Content-Length (0
                unless given), sent whether or not the client reads it
"""
import argparse
import http.server
import os
import socket
import ssl
import struct
import sys
import threading
import time
import urllib.parse


def make_handler(args):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *a):
            pass

        def do_GET(self):
            with open(os.path.join(args.root, "requests.log"), "a") as log:
                log.write("%s\t%s\n" % (self.path, self.headers.get("User-Agent", "")))
            path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
            for scheme, redirects in (("https", args.redirect), ("http", args.insecure_redirect), (None, args.redirect_location)):
                target = dict(r.split("=", 1) for r in redirects).get(path)
                if target is not None:
                    body = (b"<html><body>Moved to the mirror. " + b"." * args.redirect_body)[: args.redirect_body]
                    self.send_response(302, "Found")
                    if scheme is None:
                        self.send_header("Location", target)
                    else:
                        self.send_header("Location", "%s://%s%s" % (scheme, self.headers.get("Host", ""), target))
                    self.send_header("Content-Type", "text/html")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    try:
                        self.wfile.write(body)
                    except OSError:
                        pass  # a client that follows at once may close without reading the page
                    return
            local = os.path.normpath(os.path.join(args.root, path.lstrip("/")))
            if not local.startswith(os.path.abspath(args.root)) or not os.path.isfile(local):
                body = b"not here"
                self.send_response(404, "Not Found")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                return
            with open(local, "rb") as f:
                data = f.read()
            self.send_response(200, "OK")
            self.send_header("Content-Type", "application/octet-stream")
            if path in args.no_length:
                self.send_header("Connection", "close")
                self.end_headers()
                if path in args.cut:
                    # Cut part-way, as a dropped line does: no TLS close, a reset instead of an end.
                    self.wfile.write(data[: len(data) // 2])
                    self.wfile.flush()
                    self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    self.connection.close()
                    self.close_connection = True
                    return
                self.wfile.write(data)
                self.wfile.flush()
                self.close_connection = True
                return
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            if path in args.short:
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
            if path in args.stall:
                self.wfile.write(data[:1024])
                self.wfile.flush()
                time.sleep(30)
                self.close_connection = True
                return
            if path in args.trickle:
                try:
                    for i in range(len(data)):
                        self.wfile.write(data[i : i + 1])
                        self.wfile.flush()
                        time.sleep(args.trickle_interval)
                except OSError:
                    pass
                self.close_connection = True
                return
            self.wfile.write(data)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--short", action="append", default=[])
    parser.add_argument("--stall", action="append", default=[])
    parser.add_argument("--trickle", action="append", default=[])
    parser.add_argument("--no-length", action="append", default=[])
    parser.add_argument("--cut", action="append", default=[])
    parser.add_argument("--trickle-interval", type=float, default=0.05)
    parser.add_argument("--redirect", action="append", default=[])
    parser.add_argument("--insecure-redirect", action="append", default=[])
    parser.add_argument("--redirect-location", action="append", default=[])
    parser.add_argument("--redirect-body", type=int, default=0)
    args = parser.parse_args()
    args.root = os.path.abspath(args.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args))
    server.daemon_threads = True
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()  # ends with the test


main()
