#!/usr/bin/python3
"""HTTP server of the site post tests: records every request as one JSON line (path and form
fields in order) and answers "spielname.php" with the given text, every other script with "ok"."""
import http.server
import json
import sys

sys.dont_write_bytecode = True   # nothing written beside the sources
import formfelder  # noqa: E402

port, protokoll, antwort = int(sys.argv[1]), sys.argv[2], sys.argv[3]


class Handler(http.server.BaseHTTPRequestHandler):
    def protokollieren(self, eintrag):
        with open(protokoll, "a", encoding="utf-8") as f:
            f.write(json.dumps(eintrag) + "\n")

    def do_GET(self):
        self.protokollieren({"pfad": self.path, "methode": "GET", "felder": []})
        self.antworten(b"ok")

    def do_POST(self):
        felder, inhalt = formfelder.felder_und_inhalt(self)
        self.protokollieren({"pfad": self.path, "methode": "POST", "felder": felder,
                             "zeichensatz": self.headers.get("Accept-Charset", ""),
                             "roh": inhalt.decode("latin-1")})
        text = (antwort if self.path.endswith("spielname.php") else "ok").encode()
        self.antworten(text)

    def antworten(self, text):
        self.send_response(200)
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

    def log_message(self, *args):
        pass


http.server.HTTPServer(("127.0.0.1", port), Handler).serve_forever()
