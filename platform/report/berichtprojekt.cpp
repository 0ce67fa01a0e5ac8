/*
 * Keeps a report project's bands and label geometry in order and stores the project as an XML
 * file. Loading fills a fresh project, checks the numbers against their ranges and hands the
 * result over only when the whole file was accepted. Saving builds the XML in memory and writes it
 * out in one go. Both directions share the name tables at the top, so what one writes the other
 * recognises. The changing Band() creates missing bands in page order, which loading and Leer()
 * build on, while the const one only looks.
 */
#include "platform/report/berichtprojekt.h"
#include "foundation/dateischreiben.h"

#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <algorithm>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Name of the root element; loading refuses a file that starts with any other.
const char *const Wurzel = "Varnixbericht";

struct TArtName {
    TBerichtObjektArt art;
    const char *name;
};
// Read from name to kind when loading and from kind to name when saving. A new kind needs an entry
// here, or its objects would be saved without "art" and the file refused on loading.
const TArtName ObjektArten[] = {{TBerichtObjektArt::Text, "Text"},
                                {TBerichtObjektArt::Feld, "Feld"},
                                {TBerichtObjektArt::Linie, "Linie"},
                                {TBerichtObjektArt::Rahmen, "Rahmen"},
                                {TBerichtObjektArt::Bild, "Bild"}};
// Indexed by the number of TBandArt in both directions, so the order must match the enum and
// BandArten the count.
const char *const BandNamen[] = {"Kopf", "Gruppenkopf", "Daten", "Gruppenfuss", "Fuss"};
constexpr int BandArten = 5;

// Two decimals with a point whatever the system's language, so lengths are kept to a hundredth of
// a mm.
QString zahl(double v) { return QString::number(v, 'f', 2); }

// A missing attribute counts as success and leaves the default in `wert`; false means text that is
// no number or one outside min..max, also with `wert` unchanged. A decimal comma is accepted:
// "12,5" gives 12.5.
bool zahlLesen(const QXmlStreamAttributes &a, const char *name, double &wert, double min, double max)
{
    if (!a.hasAttribute(QLatin1String(name)))
        return true;
    bool ok = false;
    const double v = a.value(QLatin1String(name)).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || v < min || v > max)
        return false;
    wert = v;
    return true;
}

} // namespace

// Creates the band when it is missing. The reference points into Baender and holds only until
// another band is inserted.
TBerichtBand &TBerichtProjekt::Band(TBandArt art)
{
    for (TBerichtBand &b : Baender)
        if (b.Art == art)
            return b;
    TBerichtBand neu;
    neu.Art = art;
    // keep the order head, data, foot
    int pos = 0;
    // Stops at the first band of a higher kind: with head and foot present, the data band goes in
    // at position 1, between them.
    while (pos < Baender.size() && static_cast<int>(Baender[pos].Art) < static_cast<int>(art))
        ++pos;
    Baender.insert(pos, neu);
    return Baender[pos];
}

// Returns null for a missing band and never creates one, so callers have to check. The pointer is
// valid as long as Baender does not change.
const TBerichtBand *TBerichtProjekt::Band(TBandArt art) const
{
    for (const TBerichtBand &b : Baender)
        if (b.Art == art)
            return &b;
    return nullptr;
}

TBerichtProjekt TBerichtProjekt::Leer(int projektart)
{
    TBerichtProjekt p;
    p.Projektart = projektart;
    if (projektart == ProjektLabel) {
        p.Breite = 70;
        p.Hoehe = 37;
        p.RandLinks = p.RandOben = p.RandRechts = p.RandUnten = 3;
    }
    const bool liste = projektart == ProjektListe;
    // Outside lists the head band is the whole form and fills the space between the margins: for a
    // label 37 - 3 - 3 = 31 mm.
    p.Band(TBandArt::Kopf).Hoehe = liste ? 25 : p.Hoehe - p.RandOben - p.RandUnten;
    if (liste) {
        p.Band(TBandArt::Daten).Hoehe = 6;
        p.Band(TBandArt::Fuss).Hoehe = 10;
    }
    return p;
}

void TBerichtProjekt::QuerformatSetzen(bool quer)
{
    // The orientation lies in width and height alone, so turning swaps them; a square page stays
    // as it is. The margins are not touched.
    if (quer != Querformat() && Breite != Hoehe)
        std::swap(Breite, Hoehe);
}

int TBerichtProjekt::EtikettenJeSeite() const
{
    if (Projektart != ProjektLabel)
        return 1;
    // At least 1, because the planner and EtikettLage() divide by it. 3 columns and 8 rows give
    // 24.
    return std::max(1, Bogen.Spalten) * std::max(1, Bogen.Zeilen);
}

QPointF TBerichtProjekt::EtikettLage(int i) const
{
    const int spalten = std::max(1, Bogen.Spalten);
    // Counts on across sheets, row by row from the left. With 3 columns and 8 rows, label 28 is
    // cell 28 % 24 = 4, the second column of the second row. The step from cell to cell is the
    // label's size plus the gap.
    const int n = i % EtikettenJeSeite();
    return {RandLinks + (n % spalten) * (Bogen.Breite + Bogen.AbstandX), RandOben + (n / spalten) * (Bogen.Hoehe + Bogen.AbstandY)};
}

int ProjektartAusDatei(const QString &datei)
{
    // Upper or lower case makes no difference; every ending other than CRD and LST counts as a
    // label.
    const QString ext = QFileInfo(datei).suffix().toUpper();
    if (ext == QLatin1String("CRD"))
        return ProjektKarte;
    if (ext == QLatin1String("LST"))
        return ProjektListe;
    return ProjektLabel;
}

bool BerichtLaden(const QString &datei, TBerichtProjekt &projekt, QString &fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Das Formular %1 kann nicht gelesen werden !").arg(datei);
        return false;
    }
    QXmlStreamReader x(&f);
    TBerichtProjekt p;
    // Starts without bands, so the project ends up with just those the file names.
    p.Baender.clear();
    // The band that following objects belong to. It points into p.Baender and is set again at each
    // Band element, since inserting a band may move the others.
    TBerichtBand *band = nullptr;
    bool wurzel = false;
    // Sets the message and returns false, so each check can leave with a single return.
    const auto falsch = [&](const QString &was) {
        fehler = QStringLiteral("Das Formular %1 ist fehlerhaft (%2) !").arg(datei, was);
        return false;
    };
    while (!x.atEnd()) {
        // Only opening tags matter; elements with unknown names are passed over without an error.
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        const auto name = x.name();
        if (!wurzel) {
            if (name != QLatin1String(Wurzel))
                return falsch(QStringLiteral("kein Formular"));
            wurzel = true;
            // The project's defaults stand in for missing attributes. The kind is read as a double
            // because zahlLesen() knows no other type.
            double art = p.Projektart, rand = p.RandLinks;
            if (!zahlLesen(a, "projektart", art, 1, 3) || !zahlLesen(a, "breite", p.Breite, 10, 2000) ||
                !zahlLesen(a, "hoehe", p.Hoehe, 10, 2000) || !zahlLesen(a, "rand", rand, 0, 100))
                return falsch(QStringLiteral("Seite"));
            // the first version has one margin for all four sides
            p.RandLinks = p.RandOben = p.RandRechts = p.RandUnten = rand;
            // Margins given side by side override the common one. Together they must leave room:
            // on a page 100 wide, 60 left and 40 right are refused.
            if (!zahlLesen(a, "links", p.RandLinks, 0, 500) || !zahlLesen(a, "oben", p.RandOben, 0, 500) ||
                !zahlLesen(a, "rechts", p.RandRechts, 0, 500) || !zahlLesen(a, "unten", p.RandUnten, 0, 500) ||
                p.RandLinks + p.RandRechts >= p.Breite || p.RandOben + p.RandUnten >= p.Hoehe)
                return falsch(QStringLiteral("Ränder"));
            if (a.hasAttribute(QLatin1String("schriftart")))
                p.Schriftart = a.value(QLatin1String("schriftart")).toString();
            p.Projektart = static_cast<int>(art);
        } else if (name == QLatin1String("Bogen")) {
            double sp = 1, ze = 1;
            if (!zahlLesen(a, "spalten", sp, 1, 50) || !zahlLesen(a, "zeilen", ze, 1, 100) ||
                !zahlLesen(a, "breite", p.Bogen.Breite, 0, 2000) || !zahlLesen(a, "hoehe", p.Bogen.Hoehe, 0, 2000) ||
                !zahlLesen(a, "abstandx", p.Bogen.AbstandX, 0, 500) || !zahlLesen(a, "abstandy", p.Bogen.AbstandY, 0, 500))
                return falsch(QStringLiteral("Etikettenbogen"));
            // Fractions are cut off, so 2.7 columns become 2; the range check has already made
            // sure of at least 1.
            p.Bogen.Spalten = static_cast<int>(sp);
            p.Bogen.Zeilen = static_cast<int>(ze);
        } else if (name == QLatin1String("Band")) {
            TBerichtBand b;
            const QString art = a.value(QLatin1String("art")).toString();
            int i = 0;
            while (i < BandArten && art != QLatin1String(BandNamen[i]))
                ++i;
            // Band() inserts the band while asking for its height; a height above 0 shows that
            // this kind was already read, and the file is refused. A band may not be higher than
            // the page.
            if (i == BandArten || p.Band(static_cast<TBandArt>(i)).Hoehe > 0 ||
                !zahlLesen(a, "hoehe", b.Hoehe, 0, p.Hoehe))
                return falsch(QStringLiteral("Band"));
            band = &p.Band(static_cast<TBandArt>(i));
            band->Hoehe = b.Hoehe;
            band->Feld = a.value(QLatin1String("feld")).toString();
        } else if (name == QLatin1String("Objekt")) {
            if (!band)
                return falsch(QStringLiteral("Objekt ohne Band"));
            TBerichtObjekt o;
            const QString art = a.value(QLatin1String("art")).toString();
            bool bekannt = false;
            for (const TArtName &n : ObjektArten)
                if (art == QLatin1String(n.name)) {
                    o.Art = n.art;
                    bekannt = true;
                }
            // Positions may be negative, so an object can stick out of its band to the left or
            // top; sizes may not.
            double x0 = 0, y0 = 0, b = 0, h = 0, ausr = 0;
            if (!bekannt || !zahlLesen(a, "x", x0, -1000, 2000) || !zahlLesen(a, "y", y0, -1000, 2000) ||
                !zahlLesen(a, "b", b, 0, 2000) || !zahlLesen(a, "h", h, 0, 2000) ||
                !zahlLesen(a, "groesse", o.Schriftgroesse, 1, 200) || !zahlLesen(a, "ausrichtung", ausr, 0, 2))
                return falsch(QStringLiteral("Objekt"));
            o.Lage = QRectF(x0, y0, b, h);
            o.Ausrichtung = static_cast<int>(ausr);
            o.Fett = a.value(QLatin1String("fett")) == QLatin1String("1");
            o.Schriftart = a.value(QLatin1String("schrift")).toString();
            // Reads up to the object's closing tag. An element nested in the text is an XML error,
            // which ends the loop and is reported below.
            o.Inhalt = x.readElementText();
            band->Objekte.append(o);
        }
    }
    // Broken or cut-off XML merely ends the loop, so the error has to be asked for here.
    if (x.hasError() || !wurzel)
        return falsch(x.hasError() ? x.errorString() : QStringLiteral("leer"));
    // The caller's project changes only at this point; after any failure it is as before.
    projekt = p;
    return true;
}

bool BerichtSpeichern(const QString &datei, const TBerichtProjekt &projekt, QString &fehler)
{
    QByteArray inhalt;
    QXmlStreamWriter x(&inhalt);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QLatin1String(Wurzel));
    // BerichtLaden does not look at this number: it goes by the attributes present, with "rand" as
    // the older form of the four margins.
    x.writeAttribute(QStringLiteral("version"), QStringLiteral("2"));
    x.writeAttribute(QStringLiteral("projektart"), QString::number(projekt.Projektart));
    x.writeAttribute(QStringLiteral("breite"), zahl(projekt.Breite));
    x.writeAttribute(QStringLiteral("hoehe"), zahl(projekt.Hoehe));
    x.writeAttribute(QStringLiteral("links"), zahl(projekt.RandLinks));
    x.writeAttribute(QStringLiteral("oben"), zahl(projekt.RandOben));
    x.writeAttribute(QStringLiteral("rechts"), zahl(projekt.RandRechts));
    x.writeAttribute(QStringLiteral("unten"), zahl(projekt.RandUnten));
    x.writeAttribute(QStringLiteral("schriftart"), projekt.Schriftart);
    // The sheet is stored for labels only; a project of another kind loses its sheet values when
    // saved.
    if (projekt.Projektart == ProjektLabel) {
        x.writeStartElement(QStringLiteral("Bogen"));
        x.writeAttribute(QStringLiteral("spalten"), QString::number(projekt.Bogen.Spalten));
        x.writeAttribute(QStringLiteral("zeilen"), QString::number(projekt.Bogen.Zeilen));
        x.writeAttribute(QStringLiteral("breite"), zahl(projekt.Bogen.Breite));
        x.writeAttribute(QStringLiteral("hoehe"), zahl(projekt.Bogen.Hoehe));
        x.writeAttribute(QStringLiteral("abstandx"), zahl(projekt.Bogen.AbstandX));
        x.writeAttribute(QStringLiteral("abstandy"), zahl(projekt.Bogen.AbstandY));
        x.writeEndElement();
    }
    for (const TBerichtBand &b : projekt.Baender) {
        x.writeStartElement(QStringLiteral("Band"));
        x.writeAttribute(QStringLiteral("art"), QLatin1String(BandNamen[static_cast<int>(b.Art)]));
        x.writeAttribute(QStringLiteral("hoehe"), zahl(b.Hoehe));
        // Left out when empty, as is an object's font below; loading reads a missing attribute as
        // empty text, so nothing is lost.
        if (!b.Feld.isEmpty())
            x.writeAttribute(QStringLiteral("feld"), b.Feld);
        for (const TBerichtObjekt &o : b.Objekte) {
            x.writeStartElement(QStringLiteral("Objekt"));
            for (const TArtName &n : ObjektArten)
                if (n.art == o.Art)
                    x.writeAttribute(QStringLiteral("art"), QLatin1String(n.name));
            x.writeAttribute(QStringLiteral("x"), zahl(o.Lage.x()));
            x.writeAttribute(QStringLiteral("y"), zahl(o.Lage.y()));
            x.writeAttribute(QStringLiteral("b"), zahl(o.Lage.width()));
            x.writeAttribute(QStringLiteral("h"), zahl(o.Lage.height()));
            x.writeAttribute(QStringLiteral("groesse"), zahl(o.Schriftgroesse));
            x.writeAttribute(QStringLiteral("fett"), o.Fett ? QStringLiteral("1") : QStringLiteral("0"));
            x.writeAttribute(QStringLiteral("ausrichtung"), QString::number(o.Ausrichtung));
            if (!o.Schriftart.isEmpty())
                x.writeAttribute(QStringLiteral("schrift"), o.Schriftart);
            // The writer escapes characters such as < and &, so any text can stand in an object.
            x.writeCharacters(o.Inhalt);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    QString grund;
    // After a writer error DateiSchreiben is not called at all and the file on disk stays as it
    // was; `grund` is then empty and only the general message appears.
    if (x.hasError() || !DateiSchreiben(datei, inhalt, &grund)) {
        fehler = QStringLiteral("Das Formular %1 kann nicht gespeichert werden !").arg(datei);
        if (!grund.isEmpty())
            fehler += QLatin1Char(' ') + grund;
        return false;
    }
    return true;
}
