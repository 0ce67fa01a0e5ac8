/*
 * Moves records between the shared data list and an editing window. One function runs before a
 * record is shown, the other after it was stored; they work on the globals Datenliste and
 * AdressbuchRahmen, which must exist by then.
 */
#include "club/satzfluss.h"

#include "club/adressbuch.h"
#include "competitions/common/datenlistebindung.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"

#include <QSqlRecord>

std::optional<QString> GewaehltenSatzLaden(bool geaendert, const std::function<void()> &speichern,
                                          const QString &spalte, const std::function<bool(const QString &)> &laden,
                                          const QString &fehler)
{
    const QString frage = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("geänderte Daten speichern ?"));
    // An answer other than yes skips the save but still goes on to load.
    if (geaendert && FrageJaNein(frage) == mrJa)
        speichern();
    const QString nummer = Datenliste->Gewaehlt().value(spalte).toString();
    try {
        if (!laden(nummer))
            return std::nullopt;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(fehler, e.Text());
        return std::nullopt;
    }
    return nummer;
}

void NachDemSpeichern(const QString &spalte, const QString &wert)
{
    if (AdressbuchRahmen->SpeichernWeiter()) {
        if (!AdressbuchRahmen->NaechsteMarkierung())
            AdressbuchRahmen->SpeichernWeiterSetzen(false);
    } else {
        Datenliste->Aktualisieren();
        DatenlistePositionieren(spalte, wert);
    }
}
