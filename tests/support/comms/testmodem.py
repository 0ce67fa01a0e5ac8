#!/usr/bin/env python3
"""A modem for the tests, on the far end of a socat pseudo-terminal (its stdin and stdout).

Every command line (ended by CR) is appended to the log file named by the first argument and
answered "OK", or with the answer given for the line's start in MODEM_ANTWORTEN, e.g.
"ATD=OK|BUSY;ATH=ERROR" ("|" separates answer lines). Lines put in the file <log>.aus are sent
as they are, unasked (a ring with its caller number).
"""
import os
import select
import sys

log = sys.argv[1]
aus = log + ".aus"
antworten = []
for teil in os.environ.get("MODEM_ANTWORTEN", "").split(";"):
    if "=" in teil:
        antworten.append(tuple(teil.split("=", 1)))


def schreiben(zeilen):
    for z in zeilen:
        os.write(1, ("\r\n" + z + "\r\n").encode("latin-1"))


puffer = b""
while True:
    lesbar, _, _ = select.select([0], [], [], 0.05)
    if os.path.exists(aus):
        with open(aus, encoding="latin-1") as f:
            zeilen = f.read().splitlines()
        os.remove(aus)
        schreiben(zeilen)
    if not lesbar:
        continue
    daten = os.read(0, 256)
    if not daten:
        break
    puffer += daten
    while b"\r" in puffer:
        zeile, puffer = puffer.split(b"\r", 1)
        zeile = zeile.strip().decode("latin-1")
        if not zeile:
            continue
        with open(log, "a", encoding="latin-1") as f:
            f.write(zeile + "\n")
        antwort = "OK"
        for start, text in antworten:
            if zeile.startswith(start):
                antwort = text
                break
        schreiben(antwort.split("|"))
