#include "comms/web/livedateien.h"

#include "foundation/delphitime.h"
#include "foundation/records_wettk.h"
#include "foundation/spieltexte.h"

#include <QLocale>

namespace Livedateien {

namespace {

class TSkript {
public:
    void zeile(const QString &text) { m_text += text + QStringLiteral("\r\n"); }
    void wert(const QString &element, const QString &w)
    {
        zeile(QStringLiteral("this.%1.innerText = \"%2\";").arg(element, JsText(w)));
    }
    QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

QString zeit(double t) { return QLocale::system().toString(delphitime::toTime(t), QLocale::LongFormat); }

void kopf(TSkript &s, const TWettkDef &w)
{
    s.wert(QStringLiteral("Club"), w.Club);
    s.wert(QStringLiteral("Klasse"), w.Klasse);
    s.wert(QStringLiteral("Gruppe"), w.Gruppe);
    s.wert(QStringLiteral("Spieldatum"), QLocale::system().toString(delphitime::toDate(w.Datum), QLocale::ShortFormat));
    s.wert(QStringLiteral("Spielbeginn"), QStringLiteral("Spielbeginn ") + zeit(w.Spielbeginn));
    s.wert(QStringLiteral("Spielende"), QStringLiteral("Spielende ") + zeit(w.Spielende));
    const TMannschaftDef *heim = const_cast<TWettkDef &>(w).Heim();
    const TMannschaftDef *gast = const_cast<TWettkDef &>(w).Gast();
    s.wert(QStringLiteral("Heim"), heim ? heim->Name : QString());
    s.wert(QStringLiteral("Gast"), gast ? gast->Name : QString());
}

// Player order entry n; an empty record for a free place.
const TSpielerDef &spieler(const TWettkDef &w, int n)
{
    static const TSpielerDef leer;
    const TSpielerDef *p = const_cast<TWettkDef &>(w).ListenSpieler(n);
    return p ? *p : leer;
}

const TMannschaftDef &mannschaft(const TWettkDef &w, int m)
{
    static const TMannschaftDef leer;
    const TMannschaftDef *p = const_cast<TWettkDef &>(w).ListenMannschaft(m);
    return p ? *p : leer;
}

QString satz(const TSpielerDef &p, int k) { return p.AktiverBlock().Satz[k].TotalText.text(); }

// The ten players of a side (0 home, 1 guest): element stem, number, record.
template <typename F>
void jeSpieler(const TWettkDef &w, const QString &stamm, int seite, F f)
{
    for (int n = 1; n <= 10; ++n) {
        const TSpielerDef &p = spieler(w, n + 10 * seite);
        f(QStringLiteral("%1spieler%2").arg(stamm).arg(n), n, p, p.AktiverBlock());
    }
}

QString seitenstamm(int seite) { return seite == 0 ? QStringLiteral("Heim") : QStringLiteral("Gast"); }

void ergebnisspiel(TSkript &s, const TWettkDef &w)
{
    for (int seite = 0; seite < 2; ++seite) {
        const QString stamm = seitenstamm(seite);
        jeSpieler(w, stamm, seite, [&](const QString &name, int, const TSpielerDef &p, const TErgebnisDef &e) {
            s.wert(name + QStringLiteral("Name"), p.Spielername.text());
            for (int k = 1; k <= 4; ++k)
                s.wert(name + QStringLiteral("Satz%1").arg(k), satz(p, k));
            s.wert(name + QStringLiteral("Volle"), e.VolleText.text());
            s.wert(name + QStringLiteral("Abr"), e.AbrText.text());
            s.wert(name + QStringLiteral("Fehler"), e.FehlerText.text());
            s.wert(name + QStringLiteral("Total"), e.TotalText.text());
        });
        const TMannschaftDef &m = mannschaft(w, seite + 1);
        s.wert(stamm + QStringLiteral("Wurf"), m.WurfText.text() + QStringLiteral(" Wurf"));
        s.wert(stamm + QStringLiteral("Volle"), m.VolleText.text());
        s.wert(stamm + QStringLiteral("Abr"), m.AbrText.text());
        s.wert(stamm + QStringLiteral("Fehler"), m.FehlerText.text());
        s.wert(stamm + QStringLiteral("Total"), m.TotalText.text());
    }
}

void punktespiel(TSkript &s, const TWettkDef &w)
{
    for (int seite = 0; seite < 2; ++seite) {
        const QString stamm = seitenstamm(seite);
        jeSpieler(w, stamm, seite, [&](const QString &name, int n, const TSpielerDef &p, const TErgebnisDef &e) {
            s.wert(name + QStringLiteral("Name"), p.Spielername.text());
            s.wert(name + QStringLiteral("Total"), e.TotalText.text());
            if (n <= 6) {
                s.wert(name + QStringLiteral("SaP"), PunkteText(e.SaP));
                s.wert(name + QStringLiteral("MaP"), PunkteText(e.MaP));
            }
            for (int k = 1; k <= 4; ++k)
                s.wert(name + QStringLiteral("Satz%1").arg(k), satz(p, k));
        });
        const TMannschaftDef &m = mannschaft(w, seite + 1);
        s.wert(stamm + QStringLiteral("Wurf"), m.WurfText.text() + QStringLiteral(" Wurf"));
        s.wert(stamm + QStringLiteral("Total"), m.TotalText.text());
        s.wert(stamm + QStringLiteral("SaP"), PunkteText(m.SaP));
        s.wert(stamm + QStringLiteral("PunkteMaP"), PunkteText(m.MaP));
        s.wert(stamm + QStringLiteral("TotalMaP"), PunkteText(m.TotalMaP));
    }
}

} // namespace

QString JsText(const QString &wert)
{
    QString t;
    t.reserve(wert.size());
    for (const QChar c : wert) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            t += QLatin1Char('\\');
        t += c;
    }
    return t;
}

QByteArray UpdateSpiel(const TWettkDef &w)
{
    TSkript s;
    s.zeile(QStringLiteral("<!--"));
    s.zeile(QStringLiteral("function UpdateSpiel() {"));
    kopf(s, w);
    ergebnisspiel(s, w);
    s.zeile(QStringLiteral("}"));
    s.zeile(QStringLiteral("function UpdatePunktespiel() {"));
    kopf(s, w);
    punktespiel(s, w);
    s.zeile(QStringLiteral("this.InputUpdate = \"%1\";").arg(JsText(PunkteText(mannschaft(w, 2).TotalMaP))));
    s.zeile(QStringLiteral("}"));
    s.zeile(QStringLiteral("//-->"));
    return s.bytes();
}

} // namespace Livedateien
