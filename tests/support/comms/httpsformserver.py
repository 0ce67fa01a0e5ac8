#!/usr/bin/python3
"""HTTPS server of the form post tests: records every POST as one JSON line (request line,
header lines, form fields in order) and answers each script (the last part of the path) with the
text the answer file (JSON: script -> text) holds when the request comes; unknown scripts get 404."""
import http.server
import json
import ssl
import sys

sys.dont_write_bytecode = True   # nothing written beside the sources
import formfelder  # noqa: E402

port, zertifikat, schluessel, protokoll, antworten = sys.argv[1:6]
port = int(port)


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        felder = formfelder.felder_lesen(self)
        with open(protokoll, "a", encoding="utf-8") as f:
            f.write(json.dumps({"zeile": self.requestline, "kopf": str(self.headers), "felder": felder}) + "\n")
        with open(antworten, encoding="utf-8") as f:
            texte = json.load(f)
        skript = self.path.rsplit("/", 1)[-1]
        if skript not in texte:
            self.send_error(404)
            return
        text = texte[skript].encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

    def log_message(self, *args):
        pass


kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
kontext.load_cert_chain(zertifikat, schluessel)
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
server.socket = kontext.wrap_socket(server.socket, server_side=True)
server.serve_forever()
