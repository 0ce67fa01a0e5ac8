/*
 * Moves the web options between a TWebwerte and the place they are kept: a slot's record or the
 * program-wide variables. Two tables pair each shared value with its member in TWettkDef and its
 * global, and Lesen and Schreiben walk the same tables, so both directions stay in step. Writing
 * the program-wide values also updates the settings file and, with a database, its configuration
 * rows. Code turns the interval boxes into one number, and TimerNachOk starts or stops the upload
 * timers by the numbers stored in the slot, so it has to run after Schreiben.
 */
#include "comms/web/webwerte.h"

#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "engine/live/liveupload.h"
#include "foundation/helpers.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"

QString LivetickerWettkampf;

namespace Webwerte {

namespace {

// The member pointer selects which code is tested, so web update and live ticker share this loop.
// Slots count from 1, and an occupied slot counts even when its game is not running. Codes -1 and
// -2 do not count, as they need no timer.
bool irgendeinSlot(qint32 TWettkDef::*code)
{
    for (int s = 1; s <= AnzahlSlots; ++s)
        if (WettkBelegt[s] && WettkDaten(s).*code > 0)
            return true;
    return false;
}

// The timer is shared by all slots. With WebUpdate -1 here and 5 in slot 2, it is stopped and then
// started again for slot 2; with no timed code anywhere it stays stopped.
void timerSetzen(QTimer &timer, qint32 wert, qint32 TWettkDef::*code)
{
    if (wert >= 1) {
        timer.start();
        return;
    }
    timer.stop();
    if (irgendeinSlot(code))
        timer.start();
}

// The values that the slot's copies and the program-wide settings share, in both directions.
struct TTextFeld {
    QString TWebwerte::*Wert;
    QString TWettkDef::*Slot;
    // Null marks a value without a program-wide counterpart: it is then neither read nor written
    // when no slot is given.
    QString *Programm;
};
struct TZahlFeld {
    qint32 TWebwerte::*Wert;
    qint32 TWettkDef::*Slot;
    qint32 *Programm;
};

// A new text value needs its row here to be read and stored, and also its own line in the KONFIG
// part of Schreiben, which does not use the tables.
const TTextFeld TextFelder[] = {
    {&TWebwerte::FtpHost, &TWettkDef::FtpHost, &::FtpHost},
    {&TWebwerte::FtpBenutzer, &TWettkDef::FtpBenutzer, &::FtpBenutzer},
    {&TWebwerte::FtpPasswort, &TWettkDef::FtpPasswort, &::FtpPasswort},
    {&TWebwerte::MySQLHost, &TWettkDef::MySQLHost, &::MySQLHost},
    {&TWebwerte::MySQLDatenbank, &TWettkDef::MySQLDatenbank, &::MySQLDatenbank},
    {&TWebwerte::MySQLBenutzer, &TWettkDef::MySQLBenutzer, &::MySQLBenutzer},
    {&TWebwerte::MySQLPasswort, &TWettkDef::MySQLPasswort, &::MySQLPasswort},
    {&TWebwerte::WebUpdatePfad, &TWettkDef::WebUpdatePfad, &::WebUpdatePfad},
    {&TWebwerte::WebUpdateAdresse, &TWettkDef::WebUpdateAdresse, &::WebUpdateAdresse},
    {&TWebwerte::WebberichtPfad, &TWettkDef::WebberichtPfad, &::WebberichtPfad},
    {&TWebwerte::WebberichtDatei, &TWettkDef::WebberichtDatei, &::WebberichtDatei},
    {&TWebwerte::WebergebnisAdresse, &TWettkDef::WebergebnisAdresse, &::WebergebnisAdresse},
    {&TWebwerte::WebergebnisListe, &TWettkDef::WebergebnisListe, &::WebergebnisListe},
    {&TWebwerte::WebergebnisSeite, &TWettkDef::WebergebnisSeite, &::WebergebnisSeite},
    {&TWebwerte::WebspielAdresse, &TWettkDef::WebspielAdresse, &::WebspielAdresse},
    {&TWebwerte::WebspielListe, &TWettkDef::WebspielListe, &::WebspielListe},
    {&TWebwerte::LivetickerPasswort, &TWettkDef::LivetickerPasswort, &::LivetickerPasswort},
    // the ticker's association and club: the slot's own, else only the club's defaults shown
    {&TWebwerte::TickerVerband, &TWettkDef::Verband, nullptr},
    {&TWebwerte::TickerClub, &TWettkDef::ClubKopie, nullptr},
};

const TZahlFeld ZahlFelder[] = {
    {&TWebwerte::FtpPort, &TWettkDef::FtpPort, &::FtpPort},
    {&TWebwerte::WebUpdate, &TWettkDef::WebUpdate, &::WebUpdate},
    {&TWebwerte::WebUpdateArt, &TWettkDef::WebUpdateArt, &::WebUpdateArt},
    {&TWebwerte::WebberichtArt, &TWettkDef::WebberichtArt, &::WebberichtArt},
    {&TWebwerte::WebergebnisArt, &TWettkDef::WebergebnisArt, &::WebergebnisArt},
    {&TWebwerte::WebspielArt, &TWettkDef::WebspielArt, &::WebspielArt},
    {&TWebwerte::LivetickerUpdate, &TWettkDef::LivetickerUpdate, &::LivetickerUpdate},
};

// With a slot its copy wins, even when empty. Without a slot and without a global the value
// already in `w` stays, which is how the ticker defaults set in Lesen survive.
template <typename Feld, typename Slot>
void lesen(TWebwerte &w, const Feld &f, Slot *slot)
{
    if (slot)
        w.*f.Wert = slot->*f.Slot;
    else if (f.Programm)
        w.*f.Wert = *f.Programm;
}

template <typename Feld>
void schreiben(const TWebwerte &w, const Feld &f, TWettkDef *slot)
{
    if (slot)
        slot->*f.Slot = w.*f.Wert;
    else if (f.Programm)
        *f.Programm = w.*f.Wert;
}

} // namespace

TWebwerte Lesen(TWebBereich bereich, const TWettkDef *slot)
{
    TWebwerte w;
    // These values are set before the tables run, because a slot's own association and club must
    // be able to overwrite the defaults.
    w.FtpPfad = ::FtpPfad;
    w.TickerLand = VorgabeLand;
    w.TickerBezirk = VorgabeBezirk;
    w.TickerWettkampf = LivetickerWettkampf;
    w.TickerVerband = VorgabeVerband;
    w.TickerClub = VorgabeClub;
    // A null `slot` in the other two scopes also falls back to the program-wide values.
    const TWettkDef *quelle = bereich != TWebBereich::Programm ? slot : nullptr;
    for (const TTextFeld &f : TextFelder)
        lesen(w, f, quelle);
    for (const TZahlFeld &f : ZahlFelder)
        lesen(w, f, quelle);
    // The table has just copied the team's own ClubKopie, so the default has to be put back
    // afterwards.
    if (bereich == TWebBereich::Mannschaft)
        w.TickerClub = VorgabeClub;
    return w;
}

void Schreiben(TWebBereich bereich, TWettkDef *slot, const TWebwerte &w, TDatenbank *db)
{
    if (bereich == TWebBereich::Mannschaft) {
        if (!slot)
            return;
        // The rows without a global are the ticker's association and club; skipping them leaves
        // the team's own entries untouched.
        for (const TTextFeld &f : TextFelder)
            if (f.Programm)
                schreiben(w, f, slot);
        for (const TZahlFeld &f : ZahlFelder)
            schreiben(w, f, slot);
        ::FtpPfad = w.FtpPfad;
        return;
    }
    // This name has no place in the slot, so it is kept for the slot scope too, even when there is
    // no slot to write to.
    LivetickerWettkampf = w.TickerWettkampf;
    if (bereich == TWebBereich::Slot && !slot)
        return;
    // Null from here on means the program-wide scope; a missing slot has already returned, so slot
    // values cannot land in the globals by mistake.
    TWettkDef *ziel = bereich == TWebBereich::Slot ? slot : nullptr;
    for (const TTextFeld &f : TextFelder)
        schreiben(w, f, ziel);
    for (const TZahlFeld &f : ZahlFelder)
        schreiben(w, f, ziel);
    if (ziel)
        return;
    ::FtpPfad = w.FtpPfad;

    // Only the key names are passed here; none of these options is part of `w`.
    EinstellungenSchreiben(QStringLiteral("Internet"),
                           {QStringLiteral("FtpTimeout"), QStringLiteral("FtpPassiv"), QStringLiteral("FtpOhneTLS"), QStringLiteral("FtpProxy"),
                            QStringLiteral("FtpProxyTyp"), QStringLiteral("FtpProxyHost"), QStringLiteral("FtpProxyPort"),
                            QStringLiteral("FtpProxyUser"), QStringLiteral("FtpProxyPasswort")});
    if (!db)
        return;
    const QString z = QStringLiteral("Internet");
    const auto text = [&](const char *name, const QString &wert) { db->KonfigSchreiben(z, QString::fromLatin1(name), wert); };
    const auto zahl = [&](const char *name, qint32 wert) { text(name, QString::number(wert)); };
    // Passwords pass through KennwortVerschleiern on their way to the rows, while the variables
    // set above hold them as entered.
    const auto geheim = [&](const char *name, const QString &wert) { text(name, KennwortVerschleiern(wert)); };
    text("FtpHost", w.FtpHost);
    zahl("FtpPort", w.FtpPort);
    text("FtpBenutzer", w.FtpBenutzer);
    geheim("FtpPasswort", w.FtpPasswort);
    text("FtpPfad", w.FtpPfad);
    text("MySQLHost", w.MySQLHost);
    text("MySQLDatenbank", w.MySQLDatenbank);
    text("MySQLBenutzer", w.MySQLBenutzer);
    geheim("MySQLPasswort", w.MySQLPasswort);
    text("WebUpdatePfad", w.WebUpdatePfad);
    zahl("WebUpdate", w.WebUpdate);
    text("WebUpdateAdresse", w.WebUpdateAdresse);
    zahl("WebUpdateArt", w.WebUpdateArt);
    text("WebberichtPfad", w.WebberichtPfad);
    zahl("WebberichtArt", w.WebberichtArt);
    text("WebberichtDatei", w.WebberichtDatei);
    zahl("WebergebnisArt", w.WebergebnisArt);
    text("WebergebnisAdresse", w.WebergebnisAdresse);
    text("WebergebnisListe", w.WebergebnisListe);
    text("WebergebnisSeite", w.WebergebnisSeite);
    zahl("WebspielArt", w.WebspielArt);
    text("WebspielAdresse", w.WebspielAdresse);
    text("WebspielListe", w.WebspielListe);
    zahl("LivetickerUpdate", w.LivetickerUpdate);
    geheim("LivetickerPasswort", w.LivetickerPasswort);
}

qint32 Code(bool zeitspanne, const QString &minuten, bool satz, bool wechsel, qint32 ersatz)
{
    // The order decides when several boxes are set: the time span wins over the set, the set over
    // the player change. " 15 " gives 15, "0" gives 0 and so off, and an empty or non-numeric
    // field gives `ersatz`.
    if (zeitspanne) {
        bool ok = false;
        const int n = minuten.trimmed().toInt(&ok);
        return ok ? n : ersatz;
    }
    if (satz)
        return -1;
    if (wechsel)
        return -2;
    return 0;
}

void TimerNachOk(int slot)
{
    // The range test must come first, since WettkBelegt is indexed with `slot`.
    if (slot < 1 || slot > AnzahlSlots || !WettkBelegt[slot])
        return;
    const TWettkDef &w = WettkDaten(slot);
    if (!w.SpielLaeuft)
        return;
    TLiveUploads &u = LiveUploads();
    timerSetzen(u.TimerWebUpdate, w.WebUpdate, &TWettkDef::WebUpdate);
    timerSetzen(u.TimerLiveticker, w.LivetickerUpdate, &TWettkDef::LivetickerUpdate);
}

} // namespace Webwerte
