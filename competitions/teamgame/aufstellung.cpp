/*
 * Exchanges a team's line-up with the web service through short multipart posts whose answers are
 * split into text lines. Both actions go through posten, which builds the address, waits for the
 * reply and reports a failed request itself, so callers simply stop on false. Loading first
 * fetches the team record and checks the password, then fetches the rows and writes them into the
 * competition. Saving asks for the password, runs a test post, and only then sends the password
 * and ten rows. Row numbers on the wire run 1 to 10 for either team; listenzeile shifts them to
 * the competition's own numbering.
 */
#include "competitions/teamgame/aufstellung.h"

#include "competitions/teamgame/spielerzeilen.h"
#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QString hinweisText(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }

// The answer's lines without their line ends; a final line end starts no further line.
QStringList zeilenLesen(const QByteArray &antwort)
{
    QStringList zeilen = cp1252::decodeUtf8OrCp1252(antwort).split(u'\n');
    // Splitting an empty answer still gives one empty string, so this step also turns an empty
    // answer into an empty list.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString &z : zeilen)
        if (z.endsWith(u'\r'))
            z.chop(1);
    return zeilen;
}

// Team 2 occupies rows 11 to 20 of the player list: its row 3 is 13, while row 3 of team 1 stays
// 3.
int listenzeile(int team, int n) { return team == 2 ? n + 10 : n; }

} // namespace

QUrl TAufstellungsspeicher::Adresse(const QString &server, const QString &skript)
{
    QString s = server.trimmed();
    if (s.isEmpty())
        return {};
    const qsizetype schema = s.indexOf(QStringLiteral("://"));
    if (schema >= 0)
        s = s.mid(schema + 3);
    QUrl url(QStringLiteral("https://") + s);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // Trailing slashes go first because the appended path starts with one: a base path "/app/"
    // becomes "/app/Sport/Programm/Mannschaften/" plus the script name.
    QString pfad = url.path();
    while (pfad.endsWith(u'/'))
        pfad.chop(1);
    url.setPath(pfad + QStringLiteral("/Sport/Programm/Mannschaften/") + skript);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QString TAufstellungsspeicher::Spielerfeld(TWettkDef &w, int team, int n)
{
    const TSpielerDef *s = w.ListenSpieler(listenzeile(team, n));
    // An empty row still yields four fields, all blank, so each row has the same shape.
    if (!s)
        return QStringLiteral(",,,");
    return QStringList{s->Name, s->Vorname, s->Passnr, s->Gebdatum}.join(u',');
}

// Blocks the caller until the reply is finished, but the local event loop keeps handling window
// events meanwhile. `zeilen` is replaced only on success and keeps its old content otherwise.
bool TAufstellungsspeicher::posten(const QString &skript, const TAufstellungFelder &felder, QStringList &zeilen) const
{
    const QUrl url = Adresse(Server, skript);
    if (url.isEmpty()) {
        HinweisZeigen(hinweisText("Es ist kein Server für die Mannschaftsaufstellung eingetragen."));
        return false;
    }
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    FormfelderAnhaengen(form, felder);
    QNetworkRequest anfrage(url);
    anfrage.setTransferTimeout(TimeoutMs);
    // a redirect may not leave HTTPS
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkAccessManager netz;
    QNetworkReply *antwort = netz.post(anfrage, &form);
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and the loop would then
    // never quit.
    if (!antwort->isFinished())
        schleife.exec();
    const bool ok = antwort->error() == QNetworkReply::NoError;
    // Error text and body must be taken before the reply is deleted. The reply in turn goes before
    // `form` and `netz`, which it uses.
    const QString fehler = antwort->errorString();
    const QByteArray inhalt = ok ? antwort->readAll() : QByteArray();
    delete antwort;
    if (!ok) {
        HinweisZeigen(hinweisText("Die Mannschaftsaufstellung konnte nicht übertragen werden."), fehler);
        return false;
    }
    zeilen = zeilenLesen(inhalt);
    return true;
}

bool TAufstellungsspeicher::Holen(TWettkDef &w, int team, const QString &mannschaft)
{
    const TAufstellungFelder form{{QStringLiteral("Mannschaft"), mannschaft}};
    QStringList zeilen;
    if (!posten(QStringLiteral("Mannschaft_Load.php"), form, zeilen) || zeilen.size() < 3)
        return false;
    // The second line of the answer repeats the team name when the service knows the team; the
    // third holds the password, and an empty one skips the prompt.
    if (zeilen[1] != mannschaft) {
        HinweisZeigen(hinweisText("Mannschaft nicht vorhanden !"));
        return false;
    }
    // The stored password carries one character more; it is only compared.
    if (!zeilen[2].isEmpty()) {
        QString eingabe;
        if (KennwortEingeben(hinweisText("Geben Sie bitte das Kennwort ein !"), true, eingabe) != mrOk
            || eingabe != zeilen[2].chopped(1))
            return false;
    }
    if (!posten(QStringLiteral("Spieler_Load.php"), form, zeilen))
        return false;
    for (const QString &zeile : zeilen) {
        if (zeile.isEmpty() || zeile == QLatin1String(" "))
            continue;
        const QStringList teile = zeile.split(u',');
        bool zahl = false;
        const int n = teile[0].trimmed().toInt(&zahl);
        if (!zahl) {
            HinweisZeigen(hinweisText("Die Antwort enthält eine Zeile ohne Zeilennummer:"), zeile);
            return true;
        }
        // Without this limit row 11 of team 1 would land on row 1 of team 2.
        if (n < 1 || n > 10)
            continue;
        const int k = listenzeile(team, n);
        // A row with no player yet is pointed at the player of the same number, so row 13 gets
        // player 13 and the fields below have a target.
        if (!w.ListenSpieler(k))
            w.Spielerliste[k] = k;
        const TSpielerFeld felder[] = {TSpielerFeld::Name, TSpielerFeld::Vorname, TSpielerFeld::Passnr,
                                       TSpielerFeld::Gebdatum};
        // Field 0 is the row number, hence i + 1; value() gives an empty string where the line has
        // fewer fields.
        for (int i = 0; i < 4; ++i)
            SpielerFeldSetzen(w, k, felder[i], teile.value(i + 1));
    }
    return true;
}

bool TAufstellungsspeicher::Speichern(TWettkDef &w, int team, const QString &mannschaft)
{
    QString kennwort;
    if (KennwortEingeben(hinweisText("Möchen Sie die Spielerdaten speichern ?"), true, kennwort) != mrOk)
        return false;
    TAufstellungFelder form{{QStringLiteral("Mannschaft"), mannschaft},
                            {QStringLiteral("Kundennr"), Kundennr.trimmed().left(6)}};
    QStringList zeilen;
    // An answer of five or more lines to the test post ends the save before password and rows are
    // sent.
    if (!posten(QStringLiteral("Mannschaft_Test.php"), form, zeilen) || zeilen.size() >= 5)
        return false;
    form.append({QStringLiteral("Kennwort"), kennwort});
    for (int n = 1; n <= 10; ++n)
        form.append({QStringLiteral("Spieler%1").arg(n), Spielerfeld(w, team, n)});
    if (!posten(QStringLiteral("Mannschaft_Save.php"), form, zeilen))
        return false;
    if (zeilen.value(0).trimmed() == QLatin1String("Fehler")) {
        HinweisZeigen(hinweisText("Mannschaft konnte nicht übertragen werden !"));
        return false;
    }
    return true;
}
