#pragma once
// The advert lists (table WERBUNG) and the text, picture and ticker pages (table WERBETEXT) of
// the club database, and the files that hand a list to a display PC: "Daten/Werbung.dat" and
// the media beside it. A list is matched by its exact name.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class TDatenbank;

// WERBUNG.ANZEIGEART of the lists; the name displays' lists hold texts, and their ticker bit.
constexpr int WerbeartText = 1;
constexpr int WerbemodeText = 512;
constexpr int WerbeartMonitor = 3;
constexpr int WerbeartInfo = 4;
// WERBETEXT.ANZEIGEART of the pages.
constexpr int SeitenartMonitorText = 31;
constexpr int SeitenartMonitorBild = 32;
constexpr int SeitenartInfoText = 41;
constexpr int SeitenartInfoBild = 42;
constexpr int SeitenartInfoLaufschrift = 43;

// Where the display PC's program finds the media of "Werbung.dat".
inline const QString WerbepfadMonitor = QStringLiteral("C:\\Monitor\\Daten\\");
inline const QString WerbepfadAnzeige = QStringLiteral("C:\\Anzeige\\Daten\\");

// Mask bits of an advert in the order of the grid's check columns: "Spielbeginn",
// "Spielende", "Probe", "Spiel", "Bahnwechsel", "Spielerwechsel".
inline constexpr std::array<int, 6> WerbemaskeBits{1, 128, 4, 16, 32, 64};

struct TWerbezeile {
    QString Pfad;          // full path of the medium on this PC
    QString Werbezeit;     // seconds as typed; empty or no number is stored empty
    QString Werbepause;
    int Mode = 0;          // sum of WerbemaskeBits
    // The file name without folder.
    QString Datei() const;
    bool operator==(const TWerbezeile &) const = default;
};

struct TWerbeseite {
    QString Text;          // RTF of a text page, the picture path, or the ticker lines
    int Werbezeit = 20;    // seconds
};

class TWerbelisten {
public:
    explicit TWerbelisten(TDatenbank *db) : m_db(db) {}

    // The tables exist in the club database.
    bool Vorhanden() const;
    // Each list name of a kind once, in order.
    QStringList NamenLaden(int art) const;
    // The rows of exactly that list by ZEILE.
    QList<TWerbezeile> Laden(int art, const QString &name) const;
    // Replaces the list's rows (ZEILE from 0) in one transaction; false without the table or name.
    bool Speichern(int art, const QString &name, const QList<TWerbezeile> &zeilen);
    bool Loeschen(int art, const QString &name);

    QStringList SeitenNamenLaden(int art) const;
    bool SeiteLaden(int art, const QString &name, TWerbeseite &seite) const;
    // Updates the page of that name or adds it.
    bool SeiteSpeichern(int art, const QString &name, const TWerbeseite &seite);
    bool SeiteLoeschen(int art, const QString &name);

private:
    bool seitenBereit() const;
    TDatenbank *m_db;
};

// The lists of the program's data module.
TWerbelisten &Werbelisten();

// The lines of "Werbung.dat": prefix + file name, seconds, pause and mask joined by "|".
QStringList WerbedateiZeilen(const QList<TWerbezeile> &zeilen, const QString &praefix);

// The failed copies of one pass over the display PCs, told in one notice at its end that names
// each file, PC and folder (an unset folder says so).
class TKopierbericht {
public:
    TKopierbericht() = default;
    TKopierbericht(const TKopierbericht &) = delete;
    TKopierbericht &operator=(const TKopierbericht &) = delete;
    ~TKopierbericht() { Melden(); }
    // `pc`: "Monitor 3", "Display 2"; `ordner`: the PC's folder as set up.
    void Fehlschlag(const QString &datei, const QString &pc, const QString &ordner);
    // The notice, when a copy failed; afterwards the report is empty.
    void Melden();
    bool Leer() const { return m_zeilen.isEmpty(); }

private:
    QStringList m_zeilen;
};

// Hands a list to a display PC whose program folder is `verzeichnis`: creates "Daten" there,
// copies the media into it when `mitMedien` (a file that cannot be copied goes into `bericht`
// as a failure of `pc`, else its own notice, and the next one is tried) and writes
// "Werbung.dat" (Windows-1252, CR LF). False, writing nothing, when the folder is empty or
// "Daten" cannot be created.
bool WerbedateienKopieren(const QString &verzeichnis, const QList<TWerbezeile> &zeilen, const QString &praefix,
                          bool mitMedien, TKopierbericht *bericht = nullptr, const QString &pc = QString());

// The folder "Daten" of a display PC's program folder, created when missing; empty when the
// folder is empty or "Daten" cannot be created.
QString DatenordnerAnlegen(const QString &verzeichnis);

// Copies a file into a display PC's folder under its own name; the old file is replaced only by
// a complete copy (DateiKopieren). False, the old file kept, when the folder does not exist or
// the copy fails; the caller says so and does not ask the display PC to reload.
bool DateiInOrdnerKopieren(const QString &datei, const QString &ordner);
