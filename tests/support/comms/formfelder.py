"""The form fields of a POST, in order: [name, value, content type] each (multipart parts, or
"urlencoded" for the fields of a URL-encoded body)."""
import email.parser
import urllib.parse


def felder_und_inhalt(handler):
    laenge = int(handler.headers.get("Content-Length", 0))
    inhalt = handler.rfile.read(laenge)
    art = handler.headers.get("Content-Type", "")
    felder = []
    if art.startswith("application/x-www-form-urlencoded"):
        for name, wert in urllib.parse.parse_qsl(inhalt.decode("ascii"), keep_blank_values=True):
            felder.append([name, wert, "urlencoded"])
        return felder, inhalt
    kopf = ("Content-Type: %s\r\n\r\n" % art).encode()
    nachricht = email.parser.BytesParser().parsebytes(kopf + inhalt)
    if nachricht.is_multipart():
        for teil in nachricht.get_payload():
            name = teil.get_param("name", header="content-disposition")
            felder.append([name, teil.get_payload(decode=True).decode("utf-8"), teil.get_content_type()])
    return felder, inhalt


def felder_lesen(handler):
    return felder_und_inhalt(handler)[0]
