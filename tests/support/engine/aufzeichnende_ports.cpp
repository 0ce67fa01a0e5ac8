/*
 * The recording fakes turn a port call into one line of text, a keyword followed by the arguments,
 * and append it to the protocol they share, which keeps the order across ports. The call has no
 * other effect on lanes, windows or timers. The throw presets record nothing and answer from lists
 * the test fills, as long as tabellenVorhanden is set. TAufzeichnendePorts puts the fakes in place
 * and takes them out again. The text is what anzahl and enthaelt compare, so a changed keyword or
 * argument order changes their results.
 */
#include "support/engine/aufzeichnende_ports.h"

#include "foundation/records_wettk.h"

namespace {
// Writes the bytes as decimal numbers: 0x1B 0x41 becomes "[27,65]", an empty message "[]".
QString hex(const QByteArray &b)
{
    QStringList t;
    // Without the cast to quint8 a byte such as 0xFF could appear as -1 instead of 255, where char
    // is signed.
    for (char c : b)
        t << QString::number(static_cast<quint8>(c));
    return QLatin1Char('[') + t.join(QLatin1Char(',')) + QLatin1Char(']');
}
int artZahl(TWettkArt a) { return static_cast<int>(a); }
} // namespace

// Compares only the beginning of a line: "Status 1" also counts "Status 12", and "Status" also
// counts "StatusLeeren". Add further arguments to the text where that matters.
int TPortProtokoll::anzahl(const QString &anfang) const
{
    int n = 0;
    for (const QString &z : zeilen)
        if (z.startsWith(anfang))
            ++n;
    return n;
}

void TAufzeichnenderBahnbus::BahnSenden(int bahn, const QByteArray &nachricht)
{
    // Lane messages are kept twice, as raw bytes for tests that take them apart and as a line that
    // shows their place among the other calls.
    gesendet.emplace_back(bahn, nachricht);
    m_p.add(QStringLiteral("Bahn %1 %2").arg(bahn).arg(hex(nachricht)));
}
// Leaves only a line in the protocol; gesendet holds lane messages alone.
void TAufzeichnenderBahnbus::AnzeigeSenden(bool mannschaft, const QByteArray &nachricht)
{
    m_p.add(QStringLiteral("%1 %2").arg(mannschaft ? QStringLiteral("Mannschaftsanzeige") : QStringLiteral("Namensanzeige"),
                                        hex(nachricht)));
}
void TAufzeichnenderBahnbus::WertSenden(int bahn, int code, const QString &text)
{
    // The free text is put in last, so a percent sign with a digit inside it is not taken for a
    // placeholder.
    m_p.add(QStringLiteral("Wert %1 %2 %3").arg(bahn).arg(code).arg(text));
}
void TAufzeichnenderBahnbus::BahnStarten(int bahn) { m_p.add(QStringLiteral("BahnStarten %1").arg(bahn)); }

void TAufzeichnendeWurfliste::Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild)
{
    m_p.add(QStringLiteral("Wurfliste %1 %2 %3 %4").arg(bahn).arg(wurfnr).arg(status).arg(wurfbild));
}
void TAufzeichnendeWurfliste::EintragLoeschen(int bahn, int wurfnr)
{
    m_p.add(QStringLiteral("WurflisteLoeschen %1 %2").arg(bahn).arg(wurfnr));
}
void TAufzeichnendeWurfliste::BahnLoeschen(int bahn) { m_p.add(QStringLiteral("WurflisteBahnLoeschen %1").arg(bahn)); }
// Answers with a copy of what the test stored for the lane. The short name is recorded but does
// not filter the rows.
std::vector<TWurflisteZeile> TAufzeichnendeWurfliste::Lesen(int bahn, const QString &kurzname)
{
    m_p.add(QStringLiteral("WurflisteLesen %1 %2").arg(bahn).arg(kurzname));
    // Looks up with find, because operator[] would add an empty entry for an unknown lane.
    auto it = zeilen.find(bahn);
    return it == zeilen.end() ? std::vector<TWurflisteZeile>{} : it->second;
}

void TAufzeichnendeAutoSicherung::TempLoeschen(TWettkArt art, const QString &name)
{
    m_p.add(QStringLiteral("TempLoeschen %1 %2").arg(artZahl(art)).arg(name));
}
void TAufzeichnendeAutoSicherung::Sichern(int slot) { m_p.add(QStringLiteral("Sichern %1").arg(slot)); }

void TAufzeichnendeAnsicht::HauptfensterAktualisieren() { m_p.add(QStringLiteral("Hauptfenster")); }
void TAufzeichnendeAnsicht::StatusAnzeigen(int slot) { m_p.add(QStringLiteral("Status %1").arg(slot)); }
void TAufzeichnendeAnsicht::EintragZeigen(int slot, const QString &bezeichnung, int offeneSlots)
{
    m_p.add(QStringLiteral("EintragZeigen %1 %2 %3").arg(slot).arg(bezeichnung).arg(offeneSlots));
}
void TAufzeichnendeAnsicht::EintragEntfernen(int slot, int offeneSlots)
{
    m_p.add(QStringLiteral("EintragEntfernen %1 %2").arg(slot).arg(offeneSlots));
}
void TAufzeichnendeAnsicht::EintragMarkieren(int slot) { m_p.add(QStringLiteral("Markieren %1").arg(slot)); }
void TAufzeichnendeAnsicht::PanelAktualisieren(int slot) { m_p.add(QStringLiteral("Panel %1").arg(slot)); }
void TAufzeichnendeAnsicht::SpeichernUndSchliessen() { m_p.add(QStringLiteral("SpeichernUndSchliessen")); }
void TAufzeichnendeAnsicht::FensterSchliessen(TWettkArt art, bool letzter)
{
    // The flag appears as 1 or 0: for an art of value 2 and the last window the line is
    // "FensterSchliessen 2 1".
    m_p.add(QStringLiteral("FensterSchliessen %1 %2").arg(artZahl(art)).arg(letzter ? 1 : 0));
}
void TAufzeichnendeAnsicht::FensterZeigen(TWettkArt art) { m_p.add(QStringLiteral("FensterZeigen %1").arg(artZahl(art))); }
void TAufzeichnendeAnsicht::BahnenfensterSchliessen() { m_p.add(QStringLiteral("BahnenfensterSchliessen")); }
void TAufzeichnendeAnsicht::StatusLeeren() { m_p.add(QStringLiteral("StatusLeeren")); }

void TAufzeichnendeAnzeige::MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn)
{
    m_p.add(QStringLiteral("MannschaftsanzeigenLoeschen %1 %2").arg(ersteBahn).arg(letzteBahn));
}
void TAufzeichnendeAnzeige::NamensanzeigeLoeschen(int bahn) { m_p.add(QStringLiteral("NamensanzeigeLoeschen %1").arg(bahn)); }
void TAufzeichnendeAnzeige::SlotAbmelden(int slot) { m_p.add(QStringLiteral("SlotAbmelden %1").arg(slot)); }
void TAufzeichnendeAnzeige::MannschaftsanzeigenAktualisieren(int slot)
{
    m_p.add(QStringLiteral("MannschaftsanzeigenAktualisieren %1").arg(slot));
}
void TAufzeichnendeAnzeige::MonitorAktualisieren(int bahn) { m_p.add(QStringLiteral("Monitor %1").arg(bahn)); }
void TAufzeichnendeAnzeige::AnzeigenFreigeben() { m_p.add(QStringLiteral("AnzeigenFreigeben")); }

// The lookup is recorded before its outcome is known, so a miss shows in the protocol too. On a
// miss both output strings keep what the caller had in them.
bool TAufzeichnenderUpload::AdressbuchEintrag(const QString &name, QString &adressen, QString &betreff)
{
    m_p.add(QStringLiteral("Adressbuch %1").arg(name));
    const auto it = adressbuch.constFind(name);
    if (it == adressbuch.constEnd())
        return false;
    adressen = it->first;
    betreff = it->second;
    return true;
}

void TAufzeichnenderBlattdrucker::DruckerEinschalten(int bahn) { m_p.add(QStringLiteral("DruckerEin %1").arg(bahn)); }
void TAufzeichnenderBlattdrucker::PortsAus() { m_p.add(QStringLiteral("DruckerPortsAus")); }

void TAufzeichnenderLauf::Starten(int slot) { m_p.add(QStringLiteral("Starten %1").arg(slot)); }
void TAufzeichnenderLauf::Stoppen(int slot) { m_p.add(QStringLiteral("Stoppen %1").arg(slot)); }
void TAufzeichnenderLauf::Fortsetzen(int slot) { m_p.add(QStringLiteral("Fortsetzen %1").arg(slot)); }
void TAufzeichnenderLauf::DurchgangWechseln(int slot) { m_p.add(QStringLiteral("DurchgangWechseln %1").arg(slot)); }
void TAufzeichnenderLauf::BahnwechselTimerStarten() { m_p.add(QStringLiteral("BahnwechselTimer")); }
void TAufzeichnenderLauf::EndeTimerStarten() { m_p.add(QStringLiteral("EndeTimer")); }

// Matches the whole name including its case; with duplicate names the first row wins.
std::optional<TWurfvorwahlZeile> TSpeicherWurfvorwahlen::Suchen(const QString &name)
{
    if (!tabellenVorhanden || name.isEmpty())
        return std::nullopt;
    for (const TWurfvorwahlZeile &z : zeilen)
        if (z.Bezeichnung == name)
            return z;
    return std::nullopt;
}

QStringList TSpeicherWurfvorwahlen::Namen()
{
    QStringList n;
    if (!tabellenVorhanden)
        return n;
    for (const TWurfvorwahlZeile &z : zeilen)
        n << z.Bezeichnung;
    // Sorts the collected copy, so zeilen keeps the order in which the test filled it. Duplicate
    // names stay in the result.
    n.sort();
    return n;
}

QStringList TSpeicherWurfvorwahlen::Bahnliste(const QString &name)
{
    // An unknown name gives an empty list, the same answer as missing tables.
    return tabellenVorhanden ? bahnlisten.value(name) : QStringList{};
}

// Replaces the whole list or creates it; the name need not occur in zeilen. On refusal only the
// result tells, since the error text is left untouched.
bool TSpeicherWurfvorwahlen::BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *)
{
    if (!tabellenVorhanden || name.isEmpty())
        return false;
    bahnlisten[name] = bahnen;
    return true;
}

TAufzeichnendePorts::TAufzeichnendePorts()
{
    // The entries are matched by position, so their order must follow the members of the engine's
    // port structure. They are addresses of this object's members and are valid only while it
    // lives.
    EnginePortsSetzen({&bahnbus, &ton, &wurfliste, &autoSicherung, &ansicht, &anzeige, &upload, &blattdrucker, &lauf,
                       nullptr, &wertelisten, &wurfvorwahlen});
}

// The body runs before the members are destroyed, so the engine lets go of the fakes while they
// still exist.
TAufzeichnendePorts::~TAufzeichnendePorts() { EnginePortsZuruecksetzen(); }
