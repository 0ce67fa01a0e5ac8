"""The form fields of a multipart POST, in order: [name, value, content type] each."""
import email.parser


def felder_lesen(handler):
    laenge = int(handler.headers.get("Content-Length", 0))
    inhalt = handler.rfile.read(laenge)
    kopf = ("Content-Type: %s\r\n\r\n" % handler.headers["Content-Type"]).encode()
    nachricht = email.parser.BytesParser().parsebytes(kopf + inhalt)
    felder = []
    if nachricht.is_multipart():
        for teil in nachricht.get_payload():
            name = teil.get_param("name", header="content-disposition")
            felder.append([name, teil.get_payload(decode=True).decode("utf-8"), teil.get_content_type()])
    return felder
