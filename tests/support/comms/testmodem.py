#!/usr/bin/env python3
"""A modem for the tests, on the far end of a socat pseudo-terminal (its stdin and stdout).

Every command line (ended by CR) is appended to the log file named by the first argument and
answered "OK", or with the answer given for the line's start in MODEM_ANTWORTEN, e.g.
"ATD=OK|BUSY;ATH=ERROR" ("|" separates answer lines). Lines put in the file <log>.aus are sent
as they are, unasked (a ring with its caller number).

With MODEM_STIMME set it is a voice modem: it lists class 8, the analogue connections 0, 2, 5, 7
and 8 (handset and speaker, no headset), gains 0 to 255, and keeps what AT+VLS, AT+VGR and
AT+VGT set. Without it, it knows the classes 0 and 1 only and refuses every voice command.
"""
import os
import re
import select
import sys

log = sys.argv[1]
aus = log + ".aus"
antworten = []
for teil in os.environ.get("MODEM_ANTWORTEN", "").split(";"):
    if "=" in teil:
        antworten.append(tuple(teil.rsplit("=", 1)))   # the answer holds no "="


stimme = bool(os.environ.get("MODEM_STIMME"))
zustand = {"VLS": "0", "VGR": "128", "VGT": "128"}
VLS = ["0", "2", "5", "7", "8"]


def sprachantwort(zeile):
    """The answer lines of a voice or class command, None for any other command."""
    if zeile == "AT+FCLASS=?":
        return ["0,1,8" if stimme else "0,1", "OK"]
    if zeile.startswith("AT+FCLASS"):
        return ["OK" if stimme or zeile in ("AT+FCLASS=0", "AT+FCLASS?") else "ERROR"]
    if zeile in ("AT+FMI?", "AT+FMM?"):
        return ['"Testmodem GmbH"' if zeile == "AT+FMI?" else '"Sprachmodem 56k"', "OK"]
    m = re.fullmatch(r"AT\+(VLS|VGR|VGT)(=\?|\?|=(\d+))", zeile)
    if not zeile.startswith("AT+V"):
        return None
    if not stimme or not m:
        return ["ERROR"]
    was, frage, zahl = m.group(1), m.group(2), m.group(3)
    if frage == "=?":
        return ([v + ',"",00000000,00000000,00000000' for v in VLS] if was == "VLS" else ["(0-255)"]) + ["OK"]
    if frage == "?":
        return [zustand[was], "OK"]
    if (was == "VLS" and zahl not in VLS) or int(zahl) > 255:
        return ["ERROR"]
    zustand[was] = zahl
    return ["OK"]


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
        else:
            sprache = sprachantwort(zeile)
            if sprache is not None:
                antwort = "|".join(sprache)
        schreiben(antwort.split("|"))
