#!/usr/bin/python3
"""A local SMTP server for the mail tests, on Debian's aiosmtpd.

smtpserver.py LOGDATEI ZERTIFIKAT SCHLUESSEL [--ohne-tls]
Listens on 127.0.0.1 on a free port and prints it on one line. STARTTLS with the given
certificate (left out with --ohne-tls), AUTH LOGIN accepting any account. Every event goes to
LOGDATEI as JSON, rewritten after each one.
"""
import asyncio
import json
import os
import socket
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

log = {"ereignisse": [], "mails": []}


def schreiben():
    tmp = LOG + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(log, f)
    os.replace(tmp, LOG)


class Protokoll(SMTP):
    def _tls(self):
        return self._tls_protocol is not None

    async def smtp_STARTTLS(self, arg):
        log["ereignisse"].append("STARTTLS")
        schreiben()
        await super().smtp_STARTTLS(arg)

    async def smtp_AUTH(self, arg):
        log["ereignisse"].append("AUTH" + (" TLS" if self._tls() else " KLAR"))
        schreiben()
        await super().smtp_AUTH(arg)

    async def smtp_RCPT(self, arg):
        log["ereignisse"].append("RCPT " + (arg or ""))
        schreiben()
        await super().smtp_RCPT(arg)


class Ablage:
    async def handle_DATA(self, server, session, envelope):
        log["mails"].append({
            "von": envelope.mail_from,
            "an": list(envelope.rcpt_tos),
            "daten": envelope.original_content.decode("latin-1"),
        })
        schreiben()
        return "250 OK"


def anmelden(server, session, envelope, mechanism, auth_data):
    log["konto"] = [auth_data.login.decode("utf-8"), auth_data.password.decode("utf-8")]
    schreiben()
    return AuthResult(success=True)


async def laufen(sock, tls):
    loop = asyncio.get_running_loop()

    def fabrik():
        return Protokoll(Ablage(), tls_context=tls, require_starttls=False,
                         auth_require_tls=True, authenticator=anmelden,
                         auth_exclude_mechanism=["PLAIN"], hostname="127.0.0.1")

    server = await loop.create_server(fabrik, sock=sock)
    print(sock.getsockname()[1], flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    LOG = sys.argv[1]
    tls = None
    if "--ohne-tls" not in sys.argv:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[2], sys.argv[3])
    schreiben()
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    s.listen(5)
    asyncio.run(laufen(s, tls))
