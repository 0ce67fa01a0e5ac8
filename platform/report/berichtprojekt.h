#pragma once
// Report projects of our own: a page with bands (page head, data row, page foot) holding text,
// field, line, frame and picture objects, positioned in millimetres within their band. Stored
// as XML; list projects (".lst"), cards (".crd") and labels (".lbl") share the format.
#include <QList>
#include <QRectF>
#include <QString>

enum class TBerichtObjektArt { Text, Feld, Linie, Rahmen, Bild };
enum class TBandArt { Kopf, Daten, Fuss };

struct TBerichtObjekt {
    TBerichtObjektArt Art = TBerichtObjektArt::Text;
    QRectF Lage;                 // mm, relative to the band's top left
    // Text: text with "[Name]" references; Feld: one name; Bild: a file or "[Name]".
    QString Inhalt;
    double Schriftgroesse = 10;  // points
    bool Fett = false;
    int Ausrichtung = 0;         // 0 left, 1 centred, 2 right
    bool operator==(const TBerichtObjekt &) const = default;
};

struct TBerichtBand {
    TBandArt Art = TBandArt::Kopf;
    double Hoehe = 0;            // mm
    QList<TBerichtObjekt> Objekte;
    bool operator==(const TBerichtBand &) const = default;
};

// Project types as the callers name them.
enum TProjektart : int { ProjektLabel = 1, ProjektListe = 2, ProjektKarte = 3 };

struct TBerichtProjekt {
    int Projektart = ProjektListe;
    double Breite = 210, Hoehe = 297, Rand = 10;   // mm
    // Kopf, Daten, Fuss in this order; cards and labels use Kopf only.
    QList<TBerichtBand> Baender;

    TBerichtBand &Band(TBandArt art);
    const TBerichtBand *Band(TBandArt art) const;

    // An empty project of the type: all three bands, with heights that fit an A4 page.
    static TBerichtProjekt Leer(int projektart);
    bool operator==(const TBerichtProjekt &) const = default;
};

// The project type of a file name by its extension: ".crd" card, ".lst" list, else label.
int ProjektartAusDatei(const QString &datei);

// False with a German reason; a refused file leaves `projekt` unchanged.
bool BerichtLaden(const QString &datei, TBerichtProjekt &projekt, QString &fehler);
// Written in one step (a failed write keeps the old file).
bool BerichtSpeichern(const QString &datei, const TBerichtProjekt &projekt, QString &fehler);
