#!/usr/bin/python3
"""An SMTP server on 127.0.0.1 for the tests, on Debian's aiosmtpd.

Prints "PORT <n>" once it listens. Every message it accepts is parsed with Python's own e-mail
parser and written as <out>/<n>.json: the envelope, the headers and each MIME part (file name,
type and the decoded bytes in base64), so that a test checks what a real server received.

Modes (--mode):
  accept         accept everything (default)
  refuse-sender  answer MAIL FROM with 550
  refuse-rcpt    answer RCPT TO with 550 for addresses given with --refuse
  close-on-data  drop the connection when DATA comes
  stall-on-data  never answer DATA
  silent         accept the connection but never greet
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

import logging

from aiosmtpd.smtp import SMTP

# Failed handshakes are what some tests make happen; their tracebacks are no news.
logging.getLogger("mail.log").setLevel(logging.CRITICAL)


def summary(envelope):
    msg = email.message_from_bytes(envelope.original_content or envelope.content,
                                   policy=email.policy.default)
    parts = []
    for part in msg.walk():
        if part.is_multipart():
            continue
        payload = part.get_payload(decode=True) or b""
        parts.append({
            "filename": part.get_filename(),
            "type": part.get_content_type(),
            "bytes": base64.b64encode(payload).decode("ascii"),
        })
    return {
        "mail_from": envelope.mail_from,
        "rcpt_tos": list(envelope.rcpt_tos),
        "headers": {k: str(v) for k, v in msg.items()},
        "raw_headers": [k for k in msg.keys()],
        "parts": parts,
    }


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.args.mode == "refuse-sender":
            return "550 sender refused"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.args.mode == "refuse-rcpt" and address in self.args.refuse:
            return "550 no such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        path = os.path.join(self.args.out, "%d.json" % self.count)
        with open(path + ".tmp", "w") as f:
            json.dump(summary(envelope), f)
        os.replace(path + ".tmp", path)
        return "250 Message accepted"


class TestSMTP(SMTP):
    async def smtp_DATA(self, arg):
        mode = self.event_handler.args.mode
        if mode == "close-on-data":
            self.transport.close()
            return
        if mode == "stall-on-data":
            await asyncio.sleep(3600)
            return
        await super().smtp_DATA(arg)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--mode", default="accept")
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    loop = asyncio.get_running_loop()
    if args.mode == "silent":
        server = await loop.create_server(asyncio.Protocol, "127.0.0.1", 0)
    else:
        tls = None
        if args.cert:
            tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            tls.load_cert_chain(args.cert, args.key)
        handler = Handler(args)
        server = await loop.create_server(
            lambda: TestSMTP(handler, hostname="localhost", tls_context=tls, require_starttls=False),
            "127.0.0.1", 0)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    # Ends with the test: stdin closes when the test process goes.
    reader = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    await reader.read()
    server.close()


asyncio.run(main())
