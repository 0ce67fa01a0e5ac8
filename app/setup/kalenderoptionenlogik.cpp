/*
 * Carries the calendar settings between the program-wide variables and a TKalenderWerte, so that
 * edits stay in that copy until they are taken over. KalenderWerteLesen fills the copy,
 * ZeitspanneSchritt computes a new time span without storing it, and KalenderWerteUebernehmen
 * writes the copy back, adjusts timers, relay ports and schedule, and saves last. When saving
 * fails, the new values are therefore already in force for the running program.
 */
#include "app/setup/kalenderoptionenlogik.h"

#include "foundation/clock.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "app/main/hauptfenster.h"
#include "app/main/zeitgeber.h"
#include "app/ports.h"

#include <algorithm>
#include <cmath>

namespace {

// A day counts as 1.0, so a quarter of an hour is 15 / 1440, about 0.0104.
constexpr double viertelstunde = 15.0 / (24.0 * 60.0);

// Blanks around the number are accepted, so " 12 " gives 12; empty text or "12a" gives the
// default.
int zahlOder(const QString &text, int vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vorgabe;
}

} // namespace

TKalenderWerte KalenderWerteLesen()
{
    TKalenderWerte w;
    w.TerminLoeschenAn = TerminLoeschen != 0;
    // For the three number fields 0 means switched off; it is turned into a cleared box and an
    // empty text instead of a visible 0.
    w.TerminLoeschen = w.TerminLoeschenAn ? QString::number(TerminLoeschen) : QString();
    w.AufgabeVerstrichen = AufgabeVerstrichen;
    w.TerminFolgend = TerminFolgend;
    w.TerminProgrammstart = TerminProgrammstart;
    w.TerminSound = TerminSound;
    w.TerminVorAn = TerminVor > 0;
    w.TerminVor = w.TerminVorAn ? QString::number(TerminVor) : QString();
    w.TerminNachAn = TerminNach > 0;
    w.TerminNach = w.TerminNachAn ? QString::number(TerminNach) : QString();
    w.Stellen = QString::number(StellenBelegungsnr);
    w.AutoKurzname = AutoBelegungsname;
    w.Zeitspanne = ZeitspanneBelegung;
    w.AutoSchalten = AutoSchalten;
    for (int b = 1; b <= 16; ++b)
        w.Bahnen[b] = {SchalterComPort[b], SchalterRelais[b]};
    for (int p = 1; p <= 4; ++p)
        w.Ports[p] = {SchalterComBaud[p], SchalterComDatenbit[p], SchalterComStopbit[p], SchalterComParity[p],
                      SchalterComMode[p]};
    return w;
}

double ZeitspanneSchritt(double tage, int richtung)
{
    // in whole minutes, so that repeated steps do not drift
    int minuten = static_cast<int>(std::lround(tage * 24.0 * 60.0));
    minuten += richtung == 1 ? 15 : richtung == 2 ? -15 : 0;
    // The limits also apply when no step was made. 00:20 plus a step gives 00:35, as values are
    // not rounded to quarters; 00:50 plus a step stops at 01:00.
    minuten = std::clamp(minuten, 15, 60);
    return minuten * viertelstunde / 15.0;
}

bool KalenderWerteUebernehmen(const TKalenderWerte &w)
{
    // A ticked box with unreadable text takes the default 2, while a typed 0 is stored as 0 and
    // reads back as switched off.
    TerminLoeschen = static_cast<u16>(w.TerminLoeschenAn ? zahlOder(w.TerminLoeschen, 2) : 0);
    AufgabeVerstrichen = w.AufgabeVerstrichen;
    TerminFolgend = w.TerminFolgend;
    TerminSound = w.TerminSound;
    TerminVor = w.TerminVorAn ? zahlOder(w.TerminVor, 30) : 0;
    TerminNach = w.TerminNachAn ? zahlOder(w.TerminNach, 30) : 0;
    if ((TerminVor > 0 || TerminNach > 0) && Main)
        Main->TimerErinnerung.start();
    TerminProgrammstart = w.TerminProgrammstart;

    bool eingerichtet[5] = {};
    for (int b = 1; b <= 16; ++b) {
        SchalterComPort[b] = w.Bahnen[b].Port;
        SchalterRelais[b] = static_cast<u8>(w.Bahnen[b].Relais);
    }
    for (int p = 1; p <= 4; ++p) {
        SchalterComBaud[p] = static_cast<u16>(w.Ports[p].Baud);
        SchalterComDatenbit[p] = static_cast<u8>(w.Ports[p].Datenbit);
        SchalterComStopbit[p] = static_cast<u8>(w.Ports[p].Stopbit);
        SchalterComParity[p] = static_cast<u8>(w.Ports[p].Parity);
        SchalterComMode[p] = static_cast<u8>(w.Ports[p].Mode);
    }
    for (int b = 1; b <= 16; ++b) {
        const int port = w.Bahnen[b].Port;
        // Lanes may share a port: with lanes 1 and 2 both on port 3, it is set up once. Port 0
        // needs no set-up.
        if (port >= 1 && port <= 4 && !eingerichtet[port]) {
            eingerichtet[port] = true;
            Bahnschaltung->SchnittstelleEinstellen(port);
        }
    }

    StellenBelegungsnr = zahlOder(w.Stellen, 3);
    AutoBelegungsname = w.AutoKurzname;
    ZeitspanneBelegung = w.Zeitspanne;

    // Compares the old setting with the new one, so AutoSchalten may be assigned only after this
    // block. Today's schedule is calculated before the timer starts; an unchanged setting touches
    // neither.
    if (!AutoSchalten && w.AutoSchalten) {
        SchaltplanTagBerechnen(Uhr::heute());
        if (Main)
            Main->TimerAutoSchalten.start();
    } else if (AutoSchalten && !w.AutoSchalten && Main) {
        Main->TimerAutoSchalten.stop();
    }
    AutoSchalten = w.AutoSchalten;

    return EinstellungenSchreiben(QList<EinstellungsAuswahl>{
        {QStringLiteral("Kalender"),
         {QStringLiteral("TerminLoeschen"), QStringLiteral("AufgabeVerstrichen"), QStringLiteral("TerminFolgend"),
          QStringLiteral("TerminSound"), QStringLiteral("TerminVor"), QStringLiteral("TerminNach"),
          QStringLiteral("TerminProgrammstart")}},
        {QStringLiteral("Schalter"),
         {QStringLiteral("ComPort%1"), QStringLiteral("Relais%1"), QStringLiteral("ComBaud%1"),
          QStringLiteral("ComDatenbit%1"), QStringLiteral("ComStopbit%1"), QStringLiteral("ComParity%1"),
          QStringLiteral("ComMode%1")}},
        {QStringLiteral("Bahnbelegung"),
         {QStringLiteral("StellenBelegungsnr"), QStringLiteral("AutoBelegungsname"), QStringLiteral("ZeitspanneBelegung"),
          QStringLiteral("AutoSchalten")}}});
}
