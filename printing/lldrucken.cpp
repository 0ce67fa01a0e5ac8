/*
 * Collects the variables and fields of a form and passes them to the report printer, the preview
 * or the designer. The form kind in Formularart selects routines from two tables: one for
 * variables, which hold for a whole record, and one for fields, which change with each row. A
 * sample pass comes first and defines names and contents; the print passes then write real values
 * over them, and each result is copied into a record. The routines share the object's two maps and
 * the globals DruckZeile and DruckZeilen, so only one run can be under way at a time.
 */
#include "printing/lldrucken.h"

#include "competitions/common/datenlistebindung.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdesigner.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>

// The row being filled, counted from 1. WerteSammeln advances it, and the field routines read it
// to find their record.
int DruckZeile = 0;
// The number of the last row to fill, not the count of rows from the start of the range; 0 means
// there are no rows.
int DruckZeilen = 0;

namespace {

FormularDateiAendernFunktion &dateiAendern()
{
    static FormularDateiAendernFunktion f;
    return f;
}

// The vocabulary's own routines, and the ones set over them.
const QHash<QString, TBerichtRoutine> &eigeneRoutinen()
{
    // Filled once, on the first lookup, and unchanged afterwards. Replacements go into
    // gesetzteRoutinen, so removing one brings the built-in routine back.
    static const QHash<QString, TBerichtRoutine> r = [] {
        QHash<QString, TBerichtRoutine> s;
        VokabelRoutinenEintragen(s);
        SpielplanRoutinenEintragen(s);
        return s;
    }();
    return r;
}

QHash<QString, TBerichtRoutine> &gesetzteRoutinen()
{
    static QHash<QString, TBerichtRoutine> r;
    return r;
}

// A routine that was set hides the built-in one of the same name. An unknown name gives an empty
// function, so callers must test the result before calling it.
TBerichtRoutine routine(const QString &name)
{
    const auto it = gesetzteRoutinen().constFind(name);
    return it != gesetzteRoutinen().constEnd() ? *it : eigeneRoutinen().value(name);
}

// The variable dispatch: the first row whose kinds hold the print kind gives the routines.
// "Labelgang" is the row walk of the address labels.
struct TVariablenZeile {
    // Arten lists the form kinds, Entwurf the routines that give samples, Druck those that give
    // real values. The routines run in the listed order, and a later one overwrites a variable of
    // the same name.
    QStringList Arten;
    QStringList Entwurf;
    QStringList Druck;
};

const QList<TVariablenZeile> &variablenTabelle()
{
    static const QList<TVariablenZeile> t = {
        {{"Adresse"}, {"ClubBeispiel", "AdresseBeispiel"}, {"ClubWerte", "AdresseWerte"}},
        {{"AlleAdressen"}, {"ClubBeispiel", "AdresseBeispiel"}, {"ClubWerte", "AlleAdressenWerte"}},
        {{"Adresslabel"}, {"ClubBeispiel", "AdresslabelBeispiel"}, {"ClubWerte", "AdresslabelWerte"}},
        {{"AlleAdresslabel"}, {"ClubBeispiel", "AdresslabelBeispiel"}, {"ClubWerte", "Labelgang"}},
        {{"Club"}, {"ClubdatenBeispiel"}, {"ClubdatenWerte"}},
        {{"Spielbericht", "Setzliste", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft"},
         {"ClubBeispiel", "SpielberichtBeispiel"},
         {"ClubWerte", "SpielberichtWerte"}},
        {{"Wurfliste"}, {"ClubBeispiel", "WurflisteBeispiel"}, {"ClubWerte", "WurflisteWerte"}},
        {{"Starterliste", "Ergebnisliste Vorstart", "Ergebnisliste Endstart", "Ergebnisliste Summe", "Mannschaftsliste"},
         {"ClubBeispiel", "StarterlisteBeispiel"},
         {"ClubWerte", "StarterlisteWerte"}},
        {{"Mannschaftsbericht"},
         {"ClubBeispiel", "StarterlisteBeispiel", "MannschaftsberichtBeispiel"},
         {"ClubWerte", "StarterlisteWerte", "MannschaftsberichtWerte"}},
        {{"Startbeleg"}, {"ClubBeispiel", "StartbelegBeispiel"}, {"ClubWerte", "StartbelegWerte"}},
        {{"Bahnbelegung"}, {"ClubBeispiel", "StarterlisteBeispiel"}, {"ClubWerte", "StarterlisteWerte"}},
        {{"Mannschaft"}, {"ClubBeispiel", "MannschaftBeispiel"}, {"ClubWerte", "MannschaftWerte"}},
        {{"Spielplan"}, {"ClubBeispiel", "SpielplanBeispiel"}, {"ClubWerte", "SpielplanWerte"}},
    };
    return t;
}

// A kind that is not listed here has no rows: FeldRoutine returns an empty string and WerteSammeln
// collects variables only.
const QList<QPair<QStringList, QString>> &feldTabelle()
{
    static const QList<QPair<QStringList, QString>> t = {
        {{"Spielerliste Mannschaft", "Ergebnisliste Mannschaft", "Starterliste", "Ergebnisliste Vorstart",
          "Ergebnisliste Endstart", "Ergebnisliste Summe"},
         "SpielerFelder"},
        {{"Wurfliste"}, "WurfFelder"},
        {{"Bahnbelegung"}, "BelegungFelder"},
        {{"Mannschaftsliste"}, "MannschaftFelder"},
        {{"Spielplan"}, "SpielplanFelder"},
    };
    return t;
}

// Rounds by the current floating-point mode, which by default takes halves to the even number: row
// 1 of 8 is 12.5 percent and becomes 12.
int runden(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

TLLDrucken &LLDrucken()
{
    static TLLDrucken d;
    return d;
}

void FormularDateiAendernSetzen(FormularDateiAendernFunktion f) { dateiAendern() = std::move(f); }

// Passing an empty function removes the replacement.
void BerichtRoutineSetzen(const QString &name, TBerichtRoutine routine)
{
    if (routine)
        gesetzteRoutinen().insert(name, std::move(routine));
    else
        gesetzteRoutinen().remove(name);
}

bool BerichtRoutineDa(const QString &name) { return static_cast<bool>(routine(name)); }

QStringList VariablenRoutinen(const QString &formularart, bool design)
{
    for (const TVariablenZeile &z : variablenTabelle())
        if (z.Arten.contains(formularart))   // exact and case-sensitive
            return design ? z.Entwurf : z.Druck;
    return {};
}

QString FeldRoutine(const QString &formularart)
{
    for (const auto &[arten, routine] : feldTabelle())
        if (arten.contains(formularart))
            return routine;
    return {};
}

void TLLDrucken::VariableDefinieren(const QString &name, const QString &inhalt, quint32 typ)
{
    // A name enters the order only when first defined; later passes just replace its content, so
    // the order shown in the designer stays as it was.
    if (!m_variablen.contains(name) && !m_felder.contains(name))
        m_reihenfolge << name;
    m_variablen[name] = {inhalt, typ};
}

void TLLDrucken::FeldDefinieren(const QString &name, const QString &inhalt, quint32 typ)
{
    // The order list is checked as well because FelderVergessen empties m_felder but leaves the
    // order alone. Without that check every printed row would append its field names again.
    if (!m_variablen.contains(name) && !m_felder.contains(name) && !m_reihenfolge.contains(name))
        m_reihenfolge << name;
    m_felder[name] = {inhalt, typ};
}

void TLLDrucken::VariablenVergessen()
{
    // The order of the fields is lost here too, so the variables have to be defined before the
    // fields.
    m_variablen.clear();
    m_reihenfolge.clear();
}

void TLLDrucken::FelderVergessen() { m_felder.clear(); }

QList<QPair<QString, QString>> TLLDrucken::Namen() const
{
    QList<QPair<QString, QString>> n;
    // If a name is both variable and field, the variable's content is given.
    for (const QString &name : m_reihenfolge)
        n.append({name, m_variablen.contains(name) ? m_variablen[name].Inhalt : m_felder.value(name).Inhalt});
    return n;
}

void TLLDrucken::VariablenDefinieren(bool design, int &prozent)
{
    // Only the sample pass clears. A print pass writes over the existing entries, so a variable
    // its routines do not set keeps its former content.
    if (design)
        VariablenVergessen();
    else
        prozent = 0;
    for (const QString &r : VariablenRoutinen(Formularart, design)) {
        // The label walk needs the percentage and its own row position, which a plain routine does
        // not receive, so it is called directly.
        if (r == QLatin1String("Labelgang")) {
            labelGang(prozent);
            continue;
        }
        if (const TBerichtRoutine f = routine(r))
            f(*this);
    }
}

// Fills one row per call. The caller advances DruckZeile and repeats until letzte is true; the
// sample pass leaves letzte and prozent untouched.
void TLLDrucken::FelderDefinieren(bool design, int &prozent, bool &letzte)
{
    const QString routine = FeldRoutine(Formularart);
    if (design) {
        if (routine == QLatin1String("SpielerFelder"))
            SpielerFelderBeispiel();
        else if (routine == QLatin1String("WurfFelder"))
            WurfFelderBeispiel();
        else if (routine == QLatin1String("BelegungFelder"))
            BelegungFelderBeispiel();
        else if (routine == QLatin1String("MannschaftFelder"))
            MannschaftFelderBeispiel();
        else if (routine == QLatin1String("SpielplanFelder"))
            SpielplanFelderBeispiel();
        return;
    }
    // An empty list ends before any field routine runs, so no record is read.
    if (DruckZeilen == 0) {
        letzte = true;
        prozent = 100;
        return;
    }
    if (routine == QLatin1String("SpielerFelder"))
        SpielerFelder();
    else if (routine == QLatin1String("WurfFelder"))
        WurfFelder(Spieler);
    else if (routine == QLatin1String("BelegungFelder"))
        BelegungFelder();
    else if (routine == QLatin1String("MannschaftFelder"))
        MannschaftFelder();
    else if (routine == QLatin1String("SpielplanFelder"))
        SpielplanFelder();
    // a range past its end stops at once as the last row
    if (DruckZeile >= DruckZeilen) {
        letzte = true;
        prozent = 100;
    } else {
        // Row 1 of 3 gives 33 and row 2 gives 67; the last row takes the branch above and gives
        // 100.
        prozent = runden(100.0 * DruckZeile / DruckZeilen);
    }
}

bool TLLDrucken::angehakt(int zeile) const
{
    // The tick is looked for in column 0, first as a check state, where a partial tick does not
    // count, and otherwise as a plain true/false value. Sicht() must not be null here; both
    // callers make sure of that.
    const QModelIndex i = Datenliste->Sicht()->index(zeile, 0);
    const QVariant haken = i.data(Qt::CheckStateRole);
    if (haken.isValid())
        return haken.toInt() == Qt::Checked;
    return i.data(Qt::EditRole).toBool();
}

// Handles one ticked row per call and remembers where to go on. With rows 1 and 3 ticked out of 0
// to 3, the first call takes row 1 and reports 50 percent, the second takes row 3 and reports 100,
// and the third finds nothing and leaves m_labelGefunden false, which ends the loop in
// DatensatzWerte.
void TLLDrucken::labelGang(int &prozent)
{
    m_labelGefunden = false;
    QAbstractItemModel *m = Datenliste->Sicht();
    if (!m)
        return;
    const int anzahl = m->rowCount();
    for (int r = std::max(0, LabelZeile); r < anzahl; ++r) {
        if (!angehakt(r))
            continue;
        // The routine receives no row number, so the row has to be selected before it runs.
        Datenliste->Waehlen(r);
        if (const TBerichtRoutine f = routine(QStringLiteral("AlleAdresslabelWerte")))
            f(*this);
        prozent = runden(100.0 * (r + 1) / anzahl);
        LabelZeile = r + 1;
        m_labelGefunden = true;
        return;
    }
}

TBerichtFelder TLLDrucken::zeile() const
{
    TBerichtFelder z;
    for (auto it = m_felder.cbegin(); it != m_felder.cend(); ++it)
        z.insert(it.key(), it.value().Inhalt);
    return z;
}

TBerichtDatensatz TLLDrucken::datensatz() const
{
    TBerichtDatensatz d;
    for (auto it = m_variablen.cbegin(); it != m_variablen.cend(); ++it)
        d.Variablen.insert(it.key(), it.value().Inhalt);
    return d;
}

// Builds one record per copy, each with the rows from von to bis: 1 to 3 with two copies gives two
// records of three rows.
TBerichtWerte TLLDrucken::WerteSammeln(int von, int bis, int kopien)
{
    TBerichtWerte werte;
    int prozent = 0;
    bool letzte = false;
    VariablenDefinieren(true, prozent);
    FelderVergessen();
    FelderDefinieren(true, prozent, letzte);
    const bool liste = !FeldRoutine(Formularart).isEmpty();
    // At least one copy is made, so first() below always has a record to read.
    Kopien = std::max(1, kopien);
    while (Kopien > 0) {
        VariablenDefinieren(false, prozent);
        TBerichtDatensatz satz = datensatz();
        if (liste) {
            DruckZeile = std::max(1, von);
            DruckZeilen = std::max(0, bis);
            letzte = false;
            while (!letzte) {
                FelderDefinieren(false, prozent, letzte);
                // With no rows the loop still runs once to learn that it is finished, but nothing
                // is appended.
                if (DruckZeilen > 0)
                    satz.Zeilen.append(zeile());
                ++DruckZeile;
            }
        }
        werte.Datensaetze.append(satz);
        --Kopien;
    }
    werte.Variablen = werte.Datensaetze.first().Variablen;
    werte.Zeilen = werte.Datensaetze.first().Zeilen;
    return werte;
}

TBerichtWerte TLLDrucken::DatensatzWerte(int kopien)
{
    TBerichtWerte werte;
    int prozent = 0;
    VariablenDefinieren(true, prozent);
    const bool labels = Formularart == QLatin1String("AlleAdresslabel");
    for (Kopien = std::max(1, kopien); Kopien > 0; --Kopien) {
        if (!labels) {
            VariablenDefinieren(false, prozent);
            werte.Datensaetze.append(datensatz());
            continue;
        }
        // Each copy walks the list from the top; without the reset the second copy would find no
        // label. Three ticked rows and two copies give six records in the order 1, 2, 3, 1, 2, 3.
        LabelZeile = 0;
        for (;;) {
            VariablenDefinieren(false, prozent);
            if (!m_labelGefunden)
                break;
            werte.Datensaetze.append(datensatz());
        }
    }
    // No record arises when no label is ticked, so first() needs this check, unlike in
    // WerteSammeln.
    if (!werte.Datensaetze.isEmpty())
        werte.Variablen = werte.Datensaetze.first().Variablen;
    return werte;
}

TBerichtWerte TLLDrucken::SerienWerte()
{
    TBerichtWerte werte;
    int prozent = 0;
    VariablenDefinieren(true, prozent);
    QAbstractItemModel *m = Datenliste->Sicht();
    for (int r = 0; m && r < m->rowCount(); ++r) {
        if (!angehakt(r))
            continue;
        // Selecting comes before defining, so that the variables are built for this row. Each
        // ticked row gives exactly one record.
        Datenliste->Waehlen(r);
        VariablenDefinieren(false, prozent);
        werte.Datensaetze.append(datensatz());
    }
    if (!werte.Datensaetze.isEmpty())
        werte.Variablen = werte.Datensaetze.first().Variablen;
    return werte;
}

bool TLLDrucken::Ausgeben(const QString &datei, const TBerichtWerte &werte, TDruckziel ziel, const QString &drucker,
                          QWidget *eltern)
{
    TBerichtProjekt projekt;
    QString fehler;
    if (!BerichtLaden(datei, projekt, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    // A list project may go out without records; any other project without them ends here, and no
    // message is shown.
    if (projekt.Projektart != ProjektListe && werte.Saetze().isEmpty())
        return false;
    if (ziel == TDruckziel::Vorschau)
        return BerichtVorschau(projekt, werte, Titel, eltern, Einrichtung(datei));
    return BerichtDrucken(projekt, werte, Titel, eltern, drucker, 1, Einrichtung(datei));
}

namespace {
// The absolute path is the key, so a relative and a full spelling of the same form find the same
// settings. A relative name is resolved against the current directory.
QString formularSchluessel(const QString &datei) { return QFileInfo(datei).absoluteFilePath(); }
} // namespace

void TLLDrucken::EinrichtungSetzen(const QString &datei, const TDruckereinstellungen &e)
{
    m_einrichtung.insert(formularSchluessel(datei), e);
}

TDruckereinstellungen TLLDrucken::Einrichtung(const QString &datei) const
{
    // A form without stored settings gets default-constructed ones.
    return m_einrichtung.value(formularSchluessel(datei));
}

bool TLLDrucken::Einzeldruck(const QString &projekt, TDruckziel ziel, int kopien, const QString &drucker, QWidget *eltern,
                             bool serie)
{
    // This changes the current directory of the whole process, and it is not set back here.
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    const QString datei = QFileInfo(projekt).isAbsolute() ? projekt : QDir(FormularDir).filePath(projekt);
    if (!QFileInfo::exists(datei)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Formular ist nicht vorhanden !")),
                      QFileInfo(datei).fileName());
        return false;
    }
    // A preview needs only one copy. A series ignores the number of copies and follows the ticked
    // rows.
    const TBerichtWerte werte = serie ? SerienWerte() : DatensatzWerte(ziel == TDruckziel::Vorschau ? 1 : kopien);
    if (werte.Datensaetze.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Keine Datensätze ausgewählt !")));
        return false;
    }
    return Ausgeben(datei, werte, ziel, drucker, eltern);
}

bool TLLDrucken::Drucken(const QString &datei, int zeilen, bool vorschau, const QString &drucker, int kopien,
                         QWidget *eltern)
{
    if (!QFileInfo::exists(datei)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Formular ist nicht vorhanden !")),
                      QFileInfo(datei).fileName());
        return false;
    }
    // With zeilen at 0 there is still one record, holding the variables but no rows.
    const TBerichtWerte werte = WerteSammeln(1, zeilen, vorschau ? 1 : kopien);
    return Ausgeben(datei, werte, vorschau ? TDruckziel::Vorschau : TDruckziel::Drucker, drucker, eltern);
}

bool TLLDrucken::Gestalten(const QString &datei, int projektart, const QString &titel, QWidget *eltern)
{
    int prozent = 0;
    bool letzte = false;
    // Leftover fields must go first: VariableDefinieren would take a variable with the same name
    // as already known and leave it out of the order, and the designer would not list it.
    FelderVergessen();
    VariablenDefinieren(true, prozent);
    FelderDefinieren(true, prozent, letzte);
    // Namen() is read after both sample passes, so the designer is given the variables as well as
    // the fields.
    TBerichtDesigner d(Namen(), eltern);
    if (!d.Oeffnen(datei, projektart, titel))
        return false;
    ModalZeigen(&d);
    // saved under another name: the catalogue row takes the new file (its name only)
    if (d.Datei() != datei && dateiAendern() && !Bezeichnung.isEmpty())
        dateiAendern()(Bezeichnung, QFileInfo(d.Datei()).fileName());
    return true;
}
