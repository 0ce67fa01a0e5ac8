"""A file server over HTTPS on 127.0.0.1 for the update tests.

Arguments: folder to serve, certificate file, key file, and the port (a free one when missing or
0). Prints the port, then serves until terminated.
"""
import functools
import http.server
import ssl
import sys


class Leise(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    ordner, zertifikat, schluessel = sys.argv[1:4]
    port = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Leise, directory=ordner))
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(zertifikat, schluessel)
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
