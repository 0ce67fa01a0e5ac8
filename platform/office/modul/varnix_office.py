#!/usr/bin/python3
# The office bridge of libvarnix_office.so: started by the module at the first letter or
# spreadsheet, it starts the office suite (or connects to the one it started before) and
# drives it through UNO. One JSON object per line on stdin (a call with "id" and "befehl"),
# one per line on stdout (the answer with the same "id", or an event with "ereignis").
#
# Environment: VARNIX_OFFICE (the office program, default soffice), VARNIX_OFFICE_PROFIL (the
# private user profile, default ~/.cache/varnix/office), VARNIX_OFFICE_UNSICHTBAR=1 (headless, for tests and benchmarks).
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import traceback

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.document import XDocumentEventListener
from com.sun.star.frame import XDispatchProviderInterceptor, XDispatch, XTerminateListener
from com.sun.star.frame import TerminationVetoException
from com.sun.star.connection import NoConnectException

_ausgabe = threading.Lock()
UNSICHTBAR = os.environ.get("VARNIX_OFFICE_UNSICHTBAR") == "1"


def senden(obj):
    zeile = json.dumps(obj, ensure_ascii=False)
    with _ausgabe:
        sys.stdout.write(zeile + "\n")
        sys.stdout.flush()


def props(**werte):
    out = []
    for k, v in werte.items():
        p = PropertyValue()
        p.Name = k
        p.Value = v
        out.append(p)
    return tuple(out)


def url(pfad):
    return uno.systemPathToFileUrl(os.path.abspath(pfad))


def pfad(u):
    return uno.fileUrlToSystemPath(u) if u else ""


# Save filters by file extension: (Writer filter, Calc filter, filter options)
FILTER = {
    "doc": ("MS Word 97", None, None),
    "dot": ("MS Word 97 Vorlage", None, None),
    "docx": ("MS Word 2007 XML", None, None),
    "dotx": ("MS Word 2007 XML Template", None, None),
    "rtf": ("Rich Text Format", None, None),
    "odt": ("writer8", None, None),
    # DOS text: Windows-1252 with CR LF
    "txt": ("Text (encoded)", "Text - txt - csv (StarCalc)", "MS_1252,CRLF,,"),
    "csv": ("Text (encoded)", "Text - txt - csv (StarCalc)", "MS_1252,CRLF,,"),
    "xls": (None, "MS Excel 97", None),
    "xlt": (None, "MS Excel 97 Vorlage/Template", None),
    "xlsx": (None, "Calc MS Excel 2007 XML", None),
    "xltx": (None, "Calc MS Excel 2007 XML Template", None),
    "ods": (None, "calc8", None),
}


class Office:
    def __init__(self):
        self.prozess = None
        self.ctx = None
        self.desktop = None
        self.dokumente = {}
        self.naechste = 1
        self.leitung = None

    # --- start-up -------------------------------------------------------------------------
    def verbinden(self, frist):
        lokal = uno.getComponentContext()
        resolver = lokal.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", lokal)
        ende = time.monotonic() + frist
        while True:
            try:
                self.ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.leitung)
                break
            except NoConnectException:
                if self.prozess is not None and self.prozess.poll() is not None:
                    raise RuntimeError("Das Office-Programm hat sich beendet (Code %d)" % self.prozess.returncode)
                if time.monotonic() > ende:
                    raise RuntimeError("Das Office-Programm antwortet nicht")
                time.sleep(0.1)
        self.desktop = self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", self.ctx)
        # the office stays when its last window is closed: it quits with the program
        self.halter = Halter()
        self.desktop.addTerminateListener(self.halter)
        self.platzhalter = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, props(Hidden=True))

    def starten(self, arg):
        if self.desktop is not None:
            return {}
        programm = os.environ.get("VARNIX_OFFICE") or "soffice"
        # a profile of the program's own, in the user's cache folder
        cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
        profil = os.environ.get("VARNIX_OFFICE_PROFIL") or os.path.join(cache, "varnix", "office")
        os.makedirs(profil, exist_ok=True)
        self.leitung = "varnix_office_%d" % os.getpid()
        befehl = [programm, "-env:UserInstallation=" + url(profil), "--accept=pipe,name=%s;urp;" % self.leitung,
                  "--norestore", "--nologo", "--nodefault", "--nolockcheck"]
        if UNSICHTBAR:
            befehl.append("--headless")
        try:
            self.prozess = subprocess.Popen(befehl, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL, start_new_session=True)
        except OSError as e:
            raise RuntimeError("Das Office-Programm %s lässt sich nicht starten: %s" % (programm, e.strerror))
        self.verbinden(float(arg.get("frist", 120)))
        return {}

    def beenden(self, arg):
        if self.desktop is not None:
            self.halter.beenden = True
            try:
                self.desktop.terminate()
            except Exception:
                pass
        if self.prozess is not None:
            try:
                self.prozess.wait(30)
            except subprocess.TimeoutExpired:
                self.prozess.kill()
        self.desktop = None
        return {}

    # --- documents ------------------------------------------------------------------------
    def dok(self, arg):
        d = self.dokumente.get(arg.get("dok"))
        if d is None:
            raise RuntimeError("Das Dokument ist nicht mehr geöffnet")
        return d

    def oeffnen(self, arg):
        datei = arg.get("datei", "")
        art = arg.get("art", "text")
        # the office without its user interface shows nothing (a shown spreadsheet ends it)
        sichtbar = bool(arg.get("sichtbar", True)) and not UNSICHTBAR
        p = props(Hidden=not sichtbar, MacroExecutionMode=0, UpdateDocMode=0)
        if datei and os.path.isfile(datei):
            # a template (.dot/.dotx/.xlt/.xltx) is opened itself, not a new document from it
            p += props(AsTemplate=False)
            if art == "text" and os.path.splitext(datei)[1].lower() in (".csv", ".txt"):
                # a text template is text in the word processor, not a table
                p += props(FilterName="Text (encoded)", FilterOptions="MS_1252,CRLF,,")
            d = self.desktop.loadComponentFromURL(url(datei), "_blank", 0, p)
        else:
            neu = "private:factory/scalc" if art == "tabelle" else "private:factory/swriter"
            d = self.desktop.loadComponentFromURL(neu, "_blank", 0, p)
        if d is None:
            raise RuntimeError("Die Datei kann nicht geöffnet werden")
        nr = self.naechste
        self.naechste += 1
        self.dokumente[nr] = d
        titel = arg.get("titel")
        if titel:
            try:
                d.getCurrentController().getFrame().setTitle(titel)
            except Exception:
                pass
        d.addDocumentEventListener(Lauscher(self, nr, d))
        if arg.get("abfangen"):
            try:
                frame = d.getCurrentController().getFrame()
                frame.registerDispatchProviderInterceptor(Abfaenger(nr, frame))
            except Exception:
                pass
        antwort = {"dok": nr}
        if art == "tabelle" and hasattr(d, "getSheets"):
            antwort["blaetter"] = d.getSheets().getCount()
        return antwort

    def ersetzen(self, arg):
        # the first occurrence in the document, case-sensitive
        d = self.dok(arg)
        such = d.createSearchDescriptor()
        such.SearchString = arg["platzhalter"]
        such.SearchCaseSensitive = True
        such.SearchWords = False
        such.SearchRegularExpression = False
        such.SearchSimilarity = False
        gefunden = d.findFirst(such)
        if gefunden is None:
            return {"gefunden": False}
        gefunden.setString(arg.get("wert", ""))
        return {"gefunden": True}

    def tabelleErsetzen(self, arg):
        # every occurrence inside the cells of sheets 1 to `blaetter`
        d = self.dok(arg)
        blaetter = d.getSheets()
        n = min(int(arg.get("blaetter", 4)), blaetter.getCount())
        paare = arg.get("paare") or [[arg["platzhalter"], arg.get("wert", "")]]
        anzahl = 0
        for i in range(n):
            blatt = blaetter.getByIndex(i)
            r = blatt.createReplaceDescriptor()
            r.SearchCaseSensitive = True
            r.SearchWords = False
            r.SearchRegularExpression = False
            for platzhalter, wert in paare:
                r.SearchString = platzhalter
                r.ReplaceString = wert
                # a placeholder the sheet lacks costs one search
                if blatt.findFirst(r) is not None:
                    anzahl += blatt.replaceAll(r)
        return {"anzahl": anzahl}

    def speichern(self, arg):
        d = self.dok(arg)
        ziel = arg["datei"]
        ext = os.path.splitext(ziel)[1].lower().lstrip(".")
        tabelle = hasattr(d, "getSheets")
        if ext not in FILTER:
            raise RuntimeError("Das Dateiformat .%s wird nicht unterstützt" % ext)
        writer, calc, optionen = FILTER[ext]
        name = calc if tabelle else writer
        if name is None:
            raise RuntimeError("Das Dateiformat .%s passt nicht zum Dokument" % ext)
        p = props(FilterName=name, Overwrite=True)
        if optionen:
            p += props(FilterOptions=("44,34,MS_1252,1" if tabelle else optionen))
        if arg.get("kopie"):
            d.storeToURL(url(ziel), p)
        else:
            d.storeAsURL(url(ziel), p)
        return {}

    def umwandeln(self, arg):
        # a document file into another file and format (a kept copy, an old workbook read)
        d = self.desktop.loadComponentFromURL(url(arg["quelle"]), "_blank", 0, props(Hidden=True, MacroExecutionMode=0))
        if d is None:
            raise RuntimeError("Die Datei kann nicht geöffnet werden")
        nr = self.naechste
        try:
            self.naechste += 1
            self.dokumente[nr] = d
            self.speichern({"dok": nr, "datei": arg["datei"], "kopie": True})
        finally:
            self.dokumente.pop(nr, None)
            d.close(True)
        return {}

    def drucken(self, arg):
        d = self.dok(arg)
        p = props(CopyCount=int(arg.get("kopien", 1)), Wait=True)
        if arg.get("sortieren") is not None:
            p += props(Collate=bool(arg["sortieren"]))
        d.print(p)
        return {}

    def text(self, arg):
        d = self.dok(arg)
        if hasattr(d, "getSheets"):
            blaetter = d.getSheets()
            zeilen = []
            for i in range(blaetter.getCount()):
                blatt = blaetter.getByIndex(i)
                c = blatt.createCursor()
                c.gotoEndOfUsedArea(False)
                a = c.getRangeAddress()
                daten = blatt.getCellRangeByPosition(0, 0, a.EndColumn, a.EndRow).getDataArray()
                zeilen.append("\n".join("\t".join(str(v) for v in z) for z in daten))
            return {"blaetter": zeilen}
        return {"text": d.getText().getString()}

    def tippen(self, arg):
        # at the selection of the text, or into the active cell of the sheet
        d = self.dok(arg)
        ctl = d.getCurrentController()
        if hasattr(d, "getSheets"):
            zelle = ctl.getSelection()
            if hasattr(zelle, "getCellByPosition"):
                zelle = zelle.getCellByPosition(0, 0)
            zelle.setString(arg["text"])
            a = zelle.getCellAddress()
            return {"spalte": a.Column, "zeile": a.Row}
        vc = ctl.getViewCursor()
        vc.setString(arg["text"])
        vc.collapseToEnd()
        return {}

    def zelleWaehlen(self, arg):
        d = self.dok(arg)
        ctl = d.getCurrentController()
        blatt = d.getSheets().getByIndex(int(arg.get("blatt", 0)))
        ctl.setActiveSheet(blatt)
        ctl.select(blatt.getCellByPosition(int(arg["spalte"]), int(arg["zeile"])))
        return {}

    def aendern(self, arg):
        # what a user's typing does: text at the end, or a cell value
        d = self.dok(arg)
        if hasattr(d, "getSheets"):
            blaetter = d.getSheets()
            nr = int(arg.get("blatt", 0))
            while blaetter.getCount() <= nr:
                blaetter.insertNewByName("Blatt%d" % (blaetter.getCount() + 1), blaetter.getCount())
            zelle = blaetter.getByIndex(nr).getCellByPosition(int(arg.get("spalte", 0)), int(arg.get("zeile", 0)))
            zelle.setString(arg["text"])
        else:
            t = d.getText()
            t.insertString(t.getEnd(), arg["text"], False)
        return {}

    def aktivieren(self, arg):
        d = self.dok(arg)
        if UNSICHTBAR:
            return {}
        fenster = d.getCurrentController().getFrame().getContainerWindow()
        fenster.setVisible(bool(arg.get("sichtbar", True)))
        if arg.get("sichtbar", True):
            fenster.setFocus()
        return {}

    def ausfuehren(self, arg):
        # a command of the document's window, as its menu gives it (".uno:Save")
        d = self.dok(arg)
        helfer = self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", self.ctx)
        helfer.executeDispatch(d.getCurrentController().getFrame(), arg["kommando"], "", 0, ())
        return {}

    def schliessen(self, arg):
        # "benutzer": closed as by the window's close command (the close events come first)
        d = self.dok(arg)
        if arg.get("benutzer"):
            frame = d.getCurrentController().getFrame()
            helfer = self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", self.ctx)
            helfer.executeDispatch(frame, ".uno:CloseDoc", "", 0, ())
        else:
            d.setModified(False)
            d.close(True)
        return {}


class Halter(unohelper.Base, XTerminateListener):
    def __init__(self):
        self.beenden = False

    def queryTermination(self, e):
        if not self.beenden:
            raise TerminationVetoException()

    def notifyTermination(self, e):
        pass

    def disposing(self, e):
        pass


class Lauscher(unohelper.Base, XDocumentEventListener):
    """The document's events: saves by the user, its closing."""

    def __init__(self, office, nr, dok):
        self.office = office
        self.nr = nr
        self.dok = dok

    def documentEventOccured(self, e):
        try:
            name = e.EventName
            if name in ("OnSaveDone", "OnSaveAsDone"):
                senden({"ereignis": "gespeichert", "dok": self.nr, "datei": pfad(self.dok.getLocation())})
            elif name == "OnPrepareUnload" and not self.office.halter.beenden:
                # before the office asks on its own: a copy of unsaved changes is kept for the
                # program's question, and the document counts as saved
                geaendert = bool(self.dok.isModified())
                kopie = ""
                if geaendert:
                    tabelle = hasattr(self.dok, "getSheets")
                    fd, kopie = tempfile.mkstemp(suffix=".ods" if tabelle else ".odt", prefix="varnix-")
                    os.close(fd)
                    self.dok.storeToURL(url(kopie), props(FilterName="calc8" if tabelle else "writer8", Overwrite=True))
                    self.dok.setModified(False)
                senden({"ereignis": "schliesst", "dok": self.nr, "geaendert": geaendert, "kopie": kopie})
            elif name == "OnUnload":
                self.office.dokumente.pop(self.nr, None)
                senden({"ereignis": "geschlossen", "dok": self.nr})
        except Exception as x:
            senden({"ereignis": "fehler", "dok": self.nr, "text": str(x)})

    def disposing(self, e):
        pass


class Abfaenger(unohelper.Base, XDispatchProviderInterceptor, XDispatch):
    """The save commands of a spreadsheet go to the program, which asks for the file."""

    BEFEHLE = (".uno:Save", ".uno:SaveAs")

    def __init__(self, nr, frame):
        self.nr = nr
        self.frame = frame
        self.master = None
        self.slave = None

    def getSlaveDispatchProvider(self):
        return self.slave

    def setSlaveDispatchProvider(self, s):
        self.slave = s

    def getMasterDispatchProvider(self):
        return self.master

    def setMasterDispatchProvider(self, m):
        self.master = m

    def queryDispatch(self, u, ziel, flags):
        if u.Complete in self.BEFEHLE:
            return self
        return self.slave.queryDispatch(u, ziel, flags) if self.slave else None

    def queryDispatches(self, anfragen):
        return tuple(self.queryDispatch(a.FeatureURL, a.FrameName, a.SearchFlags) for a in anfragen)

    def dispatch(self, u, argumente):
        senden({"ereignis": "speichernGewuenscht", "dok": self.nr})

    def addStatusListener(self, l, u):
        pass

    def removeStatusListener(self, l, u):
        pass


BEFEHLE = {"starten", "beenden", "oeffnen", "ersetzen", "tabelleErsetzen", "speichern", "umwandeln", "drucken",
           "text", "tippen", "zelleWaehlen", "aendern", "aktivieren", "ausfuehren", "schliessen"}


def main():
    office = Office()
    for zeile in sys.stdin:
        zeile = zeile.strip()
        if not zeile:
            continue
        try:
            auftrag = json.loads(zeile)
        except ValueError:
            continue
        nr = auftrag.get("id")
        befehl = auftrag.get("befehl", "")
        try:
            if befehl not in BEFEHLE:
                raise RuntimeError("Unbekannter Befehl %s" % befehl)
            if befehl != "starten" and office.desktop is None:
                raise RuntimeError("Das Office-Programm ist nicht gestartet")
            antwort = getattr(office, befehl)(auftrag)
            antwort["id"] = nr
            antwort["ok"] = True
        except Exception as x:
            meldung = getattr(x, "Message", "") or str(x) or type(x).__name__
            antwort = {"id": nr, "ok": False, "fehler": meldung}
            if os.environ.get("VARNIX_OFFICE_PROTOKOLL"):
                traceback.print_exc(file=sys.stderr)
        senden(antwort)
        if befehl == "beenden":
            break
    office.beenden({})


if __name__ == "__main__":
    main()
