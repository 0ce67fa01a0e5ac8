/*
 * Checks the security answer, makes repeated wrong answers wait, and changes the administrator
 * password. Pruefen combines the comparison of AntwortPasst with the counter and the end of the
 * wait.
 */
#include "app/setup/kennwortabfragelogik.h"

#include "foundation/clock.h"
#include "foundation/state.h"
#include "data/db/kennworthash.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "app/setup/assistentlogik.h"
#include "foundation/datenbankfehler.h"

#include <algorithm>

bool AntwortPasst(const QString &eingabe, const QString &gespeichert)
{
    if (eingabe.isEmpty() || gespeichert.isEmpty())
        return false;
    if (IstKennwortHash(gespeichert))
        return KennwortHashPruefen(eingabe, gespeichert);
    return eingabe == gespeichert;
}

QString AntwortSpeicherform(const QString &antwort)
{
    return antwort.isEmpty() ? QString() : KennwortHashBilden(antwort);
}

TAntwortSperre::TErgebnis TAntwortSperre::Pruefen(const QString &eingabe, const QString &gespeichert)
{
    // Refused before comparing or counting, so asking during the wait does not lengthen it.
    if (RestMs() > 0)
        return Gesperrt;
    if (AntwortPasst(eingabe, gespeichert)) {
        m_fehler = 0;
        m_gesperrtBis = 0;
        return Richtig;
    }
    ++m_fehler;
    if (m_fehler >= 3) {
        // The third wrong answer gives 30 s, the fifth 120 s; the eighth would give 960 s and is
        // cut to 900 s. Limiting the shift to 5 keeps it from overflowing.
        const qint64 ms = std::min<qint64>(30000LL << std::min(m_fehler - 3, 5), 15 * 60 * 1000);
        m_gesperrtBis = Uhr::tickMs() + ms;
    }
    return Falsch;
}

qint64 TAntwortSperre::RestMs() const
{
    return std::max<qint64>(0, m_gesperrtBis - Uhr::tickMs());
}

void TAntwortSperre::Zuruecksetzen()
{
    m_fehler = 0;
    m_gesperrtBis = 0;
}

TAntwortSperre &AntwortSperre()
{
    // Created on first use and kept until the program ends, so every dialog shares one count.
    static TAntwortSperre s;
    return s;
}

QString AdminKennwortSetzen(const QString &neu, const QString &wiederholung,
                            const std::function<void(const QString &neu)> &serverAendern)
{
    const QString fehler = NeuesKennwortPruefen(neu, wiederholung);
    if (!fehler.isEmpty())
        return fehler;
    // The server comes first, so an exception leaves both password variables and the settings
    // unchanged.
    if (Protokoll != QLatin1String("Local") && serverAendern)
        serverAendern(neu);   // a refusal raises; nothing has changed then
    AdminPasswort = neu;
    DatenbankPasswort = neu;
    QStringList schluessel{QStringLiteral("AdminPasswort")};
    if (!SicherheitAntwort.isEmpty() && !IstKennwortHash(SicherheitAntwort)) {
        SicherheitAntwort = AntwortSpeicherform(SicherheitAntwort);
        schluessel << QStringLiteral("Antwort");
    }
    EinstellungenSchreiben(QStringLiteral("Sicherheit"), schluessel);
    return QString();
}
