#pragma once
// Competition files (".wkf"): one value per line, Windows-1252, CR LF after every line.
// "MSpiel" holds a team game in 1,469 lines; "MWettk" holds an individual competition or a
// training in a header, one block per starter, one per team and four counted lists.
// Numbers, dates and times are written in the German forms whatever the machine locale;
// decimals are read with "," or ".".
#include "foundation/port.h"
#include "foundation/records.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace wkf {

inline const QString KennungSpiel = QStringLiteral("MSpiel");
inline const QString KennungWettkampf = QStringLiteral("MWettk");
constexpr int SpielZeilen = 1469;
constexpr int WettkampfKopfZeilen = 131;   // header and info lines before the first starter
constexpr int StarterBlock = 104;
constexpr int MannschaftBlock = 24;
constexpr int SpielerBlock = 65;

// The options of the load dialog.
struct TLadeoptionen {
    bool mitErgebnissen = false;
    bool endstart = false;                 // "Qualifikation oder Endstart durchführen"
};

// The lines of a slot as they are written.
QStringList MannschaftsspielZeilen(const TWettkDef &w);
QStringList EinzelwettbewerbZeilen(const TWettkDef &w);

// Checks the lines of a file completely (line count, starter and team counts, every value in
// its form and its range, foundation/wertebereiche.h) without touching any slot. Empty when
// the file can be loaded, else the German reason.
// `spielerMax`: the starters a new slot can take.
QString MannschaftsspielPruefen(const QStringList &zeilen, const TLadeoptionen &o);
QString EinzelwettbewerbPruefen(const QStringList &zeilen, const TLadeoptionen &o, int spielerMax);

// The game director lookup by the director's number (competition administration): fills the
// slot's director record and returns "Vorname Name". Without it the number read from the file
// is kept and nothing is looked up.
class ISpielleiterSuche {
public:
    virtual ~ISpielleiterSuche() = default;
    virtual QString Suchen(const QString &nummer, TWettkDef &w) = 0;
};

class TSpielleiterSucheFehlt : public ISpielleiterSuche {
public:
    QString Suchen(const QString &, TWettkDef &) override { return QString(); }
};

inline TPort<ISpielleiterSuche, TSpielleiterSucheFehlt> SpielleiterSuche{"SpielleiterSuche"};

// Fills a freshly initialised slot from checked lines (see the Pruefen functions) and
// recomputes its sums; the director named by the file is looked up. Throws TDateiFehler on a value that does not convert.
void MannschaftsspielLesen(TWettkDef &w, const QStringList &zeilen, const TLadeoptionen &o);
void EinzelwettbewerbLesen(TWettkDef &w, const QStringList &zeilen, const TLadeoptionen &o);

// A value line that cannot be read.
struct TDateiFehler {
    QString meldung;
};

// Lines of a file: CR LF, a lone CR and a lone LF each end a line. False when it cannot
// be read (`fehler` says why).
bool ZeilenLesen(const QString &datei, QStringList &zeilen, QString *fehler = nullptr);
// Writes the lines in one go, each ended by CR LF, replacing the file.
bool ZeilenSchreiben(const QString &datei, const QStringList &zeilen, QString *fehler = nullptr);
QByteArray ZeilenKodieren(const QStringList &zeilen);
QStringList ZeilenDekodieren(const QByteArray &bytes);

} // namespace wkf

// The first line of the file; empty when the file does not exist.
QString WettkampfDateiArt(const QString &datei);

// Write the current slot; false with a German notice when the file cannot be written.
bool MannschaftsspielSpeichern(const QString &datei);
bool EinzelwettbewerbSpeichern(const QString &datei);

// Open a new slot of the kind and fill it from the file. A missing file, a file of another
// kind (first line compared exactly) or no free slot: false without a notice. A file that is
// short, has counts it cannot hold or a value that does not convert opens nothing and shows
// the reason.
bool MannschaftsspielLaden(const QString &datei, const wkf::TLadeoptionen &o);
bool EinzelwettbewerbLaden(const QString &datei, const wkf::TLadeoptionen &o);
