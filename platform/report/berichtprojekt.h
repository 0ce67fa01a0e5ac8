#pragma once
// Report projects of our own: a page with bands (page head, group head, data row, group foot,
// page foot) holding text, field, line, frame and picture objects, positioned in millimetres
// within their band. Stored as XML; list projects (".lst"), cards (".crd") and labels (".lbl")
// share the format.
#include <QList>
#include <QRectF>
#include <QString>

enum class TBerichtObjektArt { Text, Feld, Linie, Rahmen, Bild };
enum class TBandArt { Kopf, Gruppenkopf, Daten, Gruppenfuss, Fuss };

struct TBerichtObjekt {
    TBerichtObjektArt Art = TBerichtObjektArt::Text;
    QRectF Lage;                 // mm, relative to the band's top left
    // Text: text with "[Name]" references; Feld: one name; Bild: a file or "[Name]".
    QString Inhalt;
    double Schriftgroesse = 10;  // points
    bool Fett = false;
    int Ausrichtung = 0;         // 0 left, 1 centred, 2 right
    QString Schriftart;          // font family; empty: the project's
    bool operator==(const TBerichtObjekt &) const = default;
};

struct TBerichtBand {
    TBandArt Art = TBandArt::Kopf;
    double Hoehe = 0;            // mm
    // Group bands: the row field whose change starts a new group.
    QString Feld;
    QList<TBerichtObjekt> Objekte;
    bool operator==(const TBerichtBand &) const = default;
};

// Label sheets: labels of the given size in columns and rows with gaps between them, starting
// at the page's top left margin. One column and row of size 0: the page is the label.
struct TEtikettenbogen {
    int Spalten = 1, Zeilen = 1;
    double Breite = 0, Hoehe = 0;          // mm of one label
    double AbstandX = 0, AbstandY = 0;     // mm between labels
    bool operator==(const TEtikettenbogen &) const = default;
};

// Project types as the callers name them.
enum TProjektart : int { ProjektLabel = 1, ProjektListe = 2, ProjektKarte = 3 };

struct TBerichtProjekt {
    int Projektart = ProjektListe;
    double Breite = 210, Hoehe = 297;      // mm; wider than high is landscape
    double RandLinks = 10, RandOben = 10, RandRechts = 10, RandUnten = 10;
    QString Schriftart = QStringLiteral("Sans Serif");
    TEtikettenbogen Bogen;
    // In the order of TBandArt; cards and labels use Kopf (and Fuss on cards).
    QList<TBerichtBand> Baender;

    TBerichtBand &Band(TBandArt art);
    const TBerichtBand *Band(TBandArt art) const;
    double Innenbreite() const { return Breite - RandLinks - RandRechts; }
    bool Querformat() const { return Breite > Hoehe; }
    void QuerformatSetzen(bool quer);
    // Label cells per page (at least 1).
    int EtikettenJeSeite() const;
    // Top left of label cell i (0-based) on its page, mm.
    QPointF EtikettLage(int i) const;

    // An empty project of the type: its bands, with heights that fit an A4 page.
    static TBerichtProjekt Leer(int projektart);
    bool operator==(const TBerichtProjekt &) const = default;
};

// The project type of a file name by its extension: ".crd" card, ".lst" list, else label.
int ProjektartAusDatei(const QString &datei);

// False with a German reason; a refused file leaves `projekt` unchanged. Files of the first
// version (one margin for all sides) still load.
bool BerichtLaden(const QString &datei, TBerichtProjekt &projekt, QString &fehler);
// Written in one step (a failed write keeps the old file).
bool BerichtSpeichern(const QString &datei, const TBerichtProjekt &projekt, QString &fehler);
