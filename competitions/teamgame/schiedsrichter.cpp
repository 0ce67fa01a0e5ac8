/*
 * Defines the columns of the referee and game director lists and carries a chosen entry from them
 * into a competition and the calling window. The two table functions name the database columns,
 * and the other functions fetch values by those names, so an entry must be paired with the table
 * of its own list. In the dialogs the constructor hands the table to TListenDialog; Uebernehmen
 * later writes the chosen entry first to the target fields and then to the current competition.
 */
#include "competitions/teamgame/schiedsrichter.h"

#include "competitions/teamgame/spielspeicher.h"
#include "engine/files/wettkampfdatei.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"

#include <QLineEdit>

namespace {

TListenSpalte s(const char *titel, const char *spalte, int breite, bool verborgen = false)
{
    return {QString::fromUtf8(titel), QString::fromLatin1(spalte), breite, verborgen};
}

// The position is looked up by name because it differs between the lists: TEL is the tenth column
// of the referees and the eighth of the directors.
QString feld(const TListenEintrag &e, const TListenTabelle &t, const char *spalte)
{
    return e.value(t.Tag(QString::fromLatin1(spalte)));
}

// The fields both lists share.
void gemeinsam(const TListenEintrag &e, const TListenTabelle &t, TSpielleiterDef &s)
{
    s.Anrede = feld(e, t, "ANREDE");
    s.Vorname = feld(e, t, "VORNAME");
    s.Name = feld(e, t, "NAME");
    s.Anschrift = feld(e, t, "STRASSE");
    s.Plz = feld(e, t, "PLZ");
    s.Ort = feld(e, t, "ORT");
    s.Tel = feld(e, t, "TEL");
    s.Fax = feld(e, t, "FAX");
    s.Email = feld(e, t, "EMAIL");
}

QString vornameName(const TListenEintrag &e, const TListenTabelle &t)
{
    // With both parts empty the result is still one space, not an empty string.
    return feld(e, t, "VORNAME") + QLatin1Char(' ') + feld(e, t, "NAME");
}

} // namespace

// Widths are those of the table columns.
TListenTabelle SchiedsrichterTabelle()
{
    return {QStringLiteral("SCHIEDSR"), QStringLiteral("NUMMER"),
            {s("Nummer", "NUMMER", 20), s("Anrede", "ANREDE", 20, true), s("Vorname", "VORNAME", 30),
             s("Name", "NAME", 30), s("Straße", "STRASSE", 50), s("Plz", "PLZ", 15), s("Ort", "ORT", 30),
             s("Landesverb.", "LANDESVERB", 30), s("Schiedsrnr.", "SCHIEDSRNR", 20), s("Tel", "TEL", 20),
             s("Mobil", "MOBIL", 20), s("Fax", "FAX", 20), s("eMail", "EMAIL", 50)}};
}

TListenTabelle SpielleiterTabelle()
{
    return {QStringLiteral("SPIELLEITER"), QStringLiteral("NUMMER"),
            {s("Nummer", "NUMMER", 20), s("Anrede", "ANREDE", 20, true), s("Vorname", "VORNAME", 30),
             s("Name", "NAME", 30), s("Straße", "STRASSE", 50), s("Plz", "PLZ", 15), s("Ort", "ORT", 30),
             s("Tel", "TEL", 20), s("Mobil", "MOBIL", 20), s("Fax", "FAX", 20), s("eMail", "EMAIL", 50)}};
}

void SchiedsrichterUebernehmen(const TListenEintrag &e, TSpielleiterDef &r)
{
    const TListenTabelle t = SchiedsrichterTabelle();
    gemeinsam(e, t, r);
    r.VornameName = vornameName(e, t);
    // The referee's number comes from SCHIEDSRNR; the entry's own NUMMER is not copied to the
    // record.
    r.Nummer = feld(e, t, "SCHIEDSRNR");
    r.Landesverband = feld(e, t, "LANDESVERB");
}

void SpielleiterUebernehmen(const TListenEintrag &e, TSpielleiterDef &r)
{
    const TListenTabelle t = SpielleiterTabelle();
    gemeinsam(e, t, r);
    r.VornameName = vornameName(e, t);
    // The list number goes into Kurzname, the field the team settings list stores as its last
    // line.
    r.Kurzname = feld(e, t, "NUMMER");
}

QString TSpielleiterSucheDb::Suchen(const QString &nummer, TWettkDef &w)
{
    // Without a database the answer is an empty string and w stays as it was.
    return m_db ? SpielleiterLesen(*m_db, nummer, &w) : QString();
}

TSchiedsrichter::TSchiedsrichter(QWidget *parent)
    : TListenDialog(QStringLiteral("Schiedsrichter"), QStringLiteral("Schiedsrichter"), SchiedsrichterTabelle(), parent)
{
    LayoutSetzen(17, QStringLiteral("SchiedsrichterSp"));
}

QString TSchiedsrichter::Land() const
{
    const int tag = Tabelle().Tag(QStringLiteral("LANDESVERB"));
    // The sign is tested before the cast, since a negative position would turn into a huge index.
    return tag >= 0 ? Felder[static_cast<std::size_t>(tag)]->text() : QString();
}

int TSchiedsrichter::AlsDropDownZeigen(QLineEdit *name, QLineEdit *landesverband, QLineEdit *nummer)
{
    // Both are set before the base call so that they are in place once the list is open. An
    // omitted argument clears the target of an earlier call.
    ZielLandesverband = landesverband;
    ZielNummer = nummer;
    return TListenDialog::AlsDropDownZeigen(name);
}

void TSchiedsrichter::Uebernehmen(const TListenEintrag &e)
{
    const TListenTabelle &t = Tabelle();
    // These targets are QPointers and turn null when their field is destroyed, so a window closed
    // in the meantime is skipped.
    if (ZielLandesverband)
        ZielLandesverband->setText(feld(e, t, "LANDESVERB"));
    if (ZielNummer)
        ZielNummer->setText(feld(e, t, "SCHIEDSRNR"));
    if (ZielName)
        ZielName->setText(vornameName(e, t));
    if (TWettkDef *w = AktWettk())
        SchiedsrichterUebernehmen(e, w->Schiedsrichter);
}

TSpielleiter::TSpielleiter(QWidget *parent)
    : TListenDialog(QStringLiteral("Spielleiter"), QStringLiteral("Spielleiter"), SpielleiterTabelle(), parent)
{
    LayoutSetzen(18, QStringLiteral("SpielleiterSp"));
}

void TSpielleiter::Uebernehmen(const TListenEintrag &e)
{
    if (ZielName)
        ZielName->setText(vornameName(e, Tabelle()));
    if (TWettkDef *w = AktWettk())
        SpielleiterUebernehmen(e, w->Spielleiter);
    constexpr quint16 Vereinsmannschaft = 0x40;
    // AktivesFenster is tested as a bit mask, so other bits set in it do not matter.
    if (AktivesFenster & Vereinsmannschaft)
        MannschaftSpielleiter->Setzen(feld(e, Tabelle(), "NUMMER"));
}
