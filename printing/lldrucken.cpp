#include "printing/lldrucken.h"

#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/results/wurflistendruck.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdesigner.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cmath>

int DruckZeile = 0;
int DruckZeilen = 0;

namespace {

FormularDateiAendernFunktion &dateiAendern()
{
    static FormularDateiAendernFunktion f;
    return f;
}

QString zahl(double v) { return QString::number(v, 'g', 10); }
QString tf(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }

// Name and first name of the starter with that index among the slot's players; empty for none.
const TSpielerDef *spielerNr(const TWettkDef &w, int nr)
{
    return nr > 0 && w.Spieler.valid(nr) ? &w.Spieler[nr] : nullptr;
}

} // namespace

TLLDrucken &LLDrucken()
{
    static TLLDrucken d;
    return d;
}

void FormularDateiAendernSetzen(FormularDateiAendernFunktion f) { dateiAendern() = std::move(f); }

void TLLDrucken::VariableDefinieren(const QString &name, const QString &inhalt, quint32 typ)
{
    if (!m_variablen.contains(name) && !m_felder.contains(name))
        m_reihenfolge << name;
    m_variablen[name] = {inhalt, typ};
}

void TLLDrucken::FeldDefinieren(const QString &name, const QString &inhalt, quint32 typ)
{
    if (!m_variablen.contains(name) && !m_felder.contains(name) && !m_reihenfolge.contains(name))
        m_reihenfolge << name;
    m_felder[name] = {inhalt, typ};
}

void TLLDrucken::VariablenVergessen()
{
    m_variablen.clear();
    m_reihenfolge.clear();
    m_beispiele.clear();
}

void TLLDrucken::FelderVergessen() { m_felder.clear(); }

QList<QPair<QString, QString>> TLLDrucken::Namen() const
{
    QList<QPair<QString, QString>> n;
    for (const QString &name : m_reihenfolge)
        n.append({name, m_variablen.contains(name) ? m_variablen[name].Inhalt : m_felder.value(name).Inhalt});
    return n;
}

void TLLDrucken::VariablenDefinieren(bool design, int &prozent)
{
    if (design)
        VariablenVergessen();
    else
        prozent = 0;
    if (Formularart == QLatin1String("Wurfliste")) {
        if (design)
            wurflisteBeispiel();
        else if (Wettk && Spieler)
            wurflisteWerte(*Wettk, *Spieler);
    }
}

void TLLDrucken::FelderDefinieren(bool design, int &prozent, bool &letzte)
{
    const bool wurf = Formularart == QLatin1String("Wurfliste");
    if (design) {
        if (wurf)
            wurfFelder(true, nullptr, 1);
        return;
    }
    if (DruckZeilen == 0) {
        letzte = true;
        prozent = 100;
        return;
    }
    if (wurf)
        wurfFelder(false, Spieler, DruckZeile);
    if (DruckZeile >= DruckZeilen) {
        letzte = true;
        prozent = 100;
    } else {
        prozent = static_cast<int>(std::nearbyint(100.0 * DruckZeile / DruckZeilen));
    }
}

void TLLDrucken::wurflisteBeispiel()
{
    VariableDefinieren(QStringLiteral("Wettkampf.Spielart1"), QStringLiteral("0"), TypZahl);
    VariableDefinieren(QStringLiteral("Wettkampf.Spielart2"), QStringLiteral("1"), TypZahl);
    for (const QString &m : {QStringLiteral("Heimmannschaft"), QStringLiteral("Gastmannschaft")}) {
        VariableDefinieren(m + QStringLiteral(".Name"), m);
        VariableDefinieren(m + QStringLiteral(".Volle"), QStringLiteral("4000"), TypZahl);
        VariableDefinieren(m + QStringLiteral(".Abr"), QStringLiteral("2000"), TypZahl);
        VariableDefinieren(m + QStringLiteral(".Fehler"), QStringLiteral("10"), TypZahl);
        VariableDefinieren(m + QStringLiteral(".Total"), QStringLiteral("6000"), TypZahl);
    }
    const QString s = QStringLiteral("Spieler.");
    VariableDefinieren(s + QStringLiteral("Name"), QStringLiteral("Name"));
    VariableDefinieren(s + QStringLiteral("Vorname"), QStringLiteral("Vorname"));
    VariableDefinieren(s + QStringLiteral("Passnr"), QStringLiteral("000000"));
    VariableDefinieren(s + QStringLiteral("Gebdatum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), TypDatum);
    VariableDefinieren(s + QStringLiteral("Volle"), QStringLiteral("600"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Abr"), QStringLiteral("400"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Fehler"), QStringLiteral("20"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Total"), QStringLiteral("1000"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Ersatz"), QStringLiteral("7"), TypZahl);
    for (int k = 1; k <= 4; ++k) {
        const QString d = s + QStringLiteral("Durchgang") + QString::number(k);
        VariableDefinieren(d + QStringLiteral(".Bahn"), QStringLiteral("1"));
        VariableDefinieren(d + QStringLiteral(".Volle"), QStringLiteral("150"), TypZahl);
        VariableDefinieren(d + QStringLiteral(".Abr"), QStringLiteral("100"), TypZahl);
        VariableDefinieren(d + QStringLiteral(".Fehler"), QStringLiteral("5"), TypZahl);
        VariableDefinieren(d + QStringLiteral(".Total"), QStringLiteral("250"), TypZahl);
    }
    VariableDefinieren(s + QStringLiteral("MaP"), QStringLiteral("0.5"), TypZahl);
    VariableDefinieren(s + QStringLiteral("SaP"), QStringLiteral("0.5"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Bonus"), QStringLiteral("30"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Platz"), QStringLiteral("1"), TypZahl);
    VariableDefinieren(s + QStringLiteral("LetzterPlatz"), QStringLiteral("1"), TypZahl);
    VariableDefinieren(s + QStringLiteral("LetztesSpiel"), QStringLiteral("123"));
    for (int k = 1; k <= 4; ++k)
        VariableDefinieren(s + QStringLiteral("Durchgang") + QString::number(k) + QStringLiteral(".SaP"),
                           QStringLiteral("0.5"), TypZahl);
    VariableDefinieren(s + QStringLiteral("Ersetzt"), QStringLiteral("1"), TypZahl);
    VariableDefinieren(s + QStringLiteral("ErsetztName"), QStringLiteral("Name"));
    VariableDefinieren(s + QStringLiteral("ErsetztVorname"), QStringLiteral("Vorname"));
}

void TLLDrucken::wurflisteWerte(const TWettkDef &w, const TSpielerDef &sp)
{
    VariableDefinieren(QStringLiteral("Wettkampf.Spielart1"), QString::number(w.Wurfwahl1), TypZahl);
    VariableDefinieren(QStringLiteral("Wettkampf.Spielart2"), QString::number(w.Wurfwahl2), TypZahl);
    TWettkDef &wv = const_cast<TWettkDef &>(w);
    const std::pair<QString, const TMannschaftDef *> teams[] = {{QStringLiteral("Heimmannschaft"), wv.Heim()},
                                                                {QStringLiteral("Gastmannschaft"), wv.Gast()}};
    for (const auto &[m, t] : teams) {
        VariableDefinieren(m + QStringLiteral(".Name"), t ? t->Name : QString());
        VariableDefinieren(m + QStringLiteral(".Volle"), t ? t->VolleText.text() : QString(), TypZahl);
        VariableDefinieren(m + QStringLiteral(".Abr"), t ? t->AbrText.text() : QString(), TypZahl);
        VariableDefinieren(m + QStringLiteral(".Fehler"), t ? t->FehlerText.text() : QString(), TypZahl);
        VariableDefinieren(m + QStringLiteral(".Total"), t ? t->TotalText.text() : QString(), TypZahl);
    }
    const TErgebnisDef &e = sp.AktiverBlock();
    const QString s = QStringLiteral("Spieler.");
    VariableDefinieren(s + QStringLiteral("Name"), sp.Name);
    VariableDefinieren(s + QStringLiteral("Vorname"), sp.Vorname);
    VariableDefinieren(s + QStringLiteral("Passnr"), sp.Passnr);
    VariableDefinieren(s + QStringLiteral("Gebdatum"), sp.Gebdatum, TypDatum);
    VariableDefinieren(s + QStringLiteral("Volle"), e.VolleText.text(), TypZahl);
    VariableDefinieren(s + QStringLiteral("Abr"), e.AbrText.text(), TypZahl);
    VariableDefinieren(s + QStringLiteral("Fehler"), e.FehlerText.text(), TypZahl);
    VariableDefinieren(s + QStringLiteral("Total"), e.TotalText.text(), TypZahl);
    VariableDefinieren(s + QStringLiteral("Ersatz"), QString::number(sp.Ersatz), TypZahl);
    for (int k = 1; k <= 4; ++k) {
        const TSatzDef &satz = e.Satz[k];
        const QString d = s + QStringLiteral("Durchgang") + QString::number(k);
        VariableDefinieren(d + QStringLiteral(".Bahn"), QString::number(satz.Bahn));
        VariableDefinieren(d + QStringLiteral(".Volle"), satz.VolleText.text(), TypZahl);
        VariableDefinieren(d + QStringLiteral(".Abr"), satz.AbrText.text(), TypZahl);
        VariableDefinieren(d + QStringLiteral(".Fehler"), satz.FehlerText.text(), TypZahl);
        VariableDefinieren(d + QStringLiteral(".Total"), satz.TotalText.text(), TypZahl);
        VariableDefinieren(d + QStringLiteral(".SaP"), zahl(satz.SaP), TypZahl);
    }
    VariableDefinieren(s + QStringLiteral("MaP"), zahl(e.MaP), TypZahl);
    VariableDefinieren(s + QStringLiteral("SaP"), zahl(e.SaP), TypZahl);
    VariableDefinieren(s + QStringLiteral("Bonus"), e.BonusText.text(), TypZahl);
    VariableDefinieren(s + QStringLiteral("Platz"), QString::number(e.Platz), TypZahl);
    VariableDefinieren(s + QStringLiteral("LetzterPlatz"), QString::number(sp.LetzterPlatz), TypZahl);
    VariableDefinieren(s + QStringLiteral("LetztesSpiel"), sp.LetztesSpiel);
    VariableDefinieren(s + QStringLiteral("Ersetzt"), QString::number(sp.Ersetzt), TypZahl);
    const TSpielerDef *er = spielerNr(w, sp.Ersetzt);
    VariableDefinieren(s + QStringLiteral("ErsetztName"), er ? er->Name : QString());
    VariableDefinieren(s + QStringLiteral("ErsetztVorname"), er ? er->Vorname : QString());
}

void TLLDrucken::wurfFelder(bool design, const TSpielerDef *sp, int t)
{
    // throws beyond a set's record are not read
    if (!design && (!sp || t < 1 || t > 100))
        return;
    FelderVergessen();
    FeldDefinieren(QStringLiteral("Spieler.Wurfliste.Wurf"), QString::number(t), TypZahl);
    if (!design && t == 1)
        m_wurfzaehler = {};
    for (int k = 1; k <= 4; ++k) {
        const QString n = QStringLiteral("Spieler.Wurfliste.Startbahn") + QString::number(k);
        if (design) {
            FeldDefinieren(n + QStringLiteral(".Holz"), QStringLiteral("9"), TypZahl);
            for (int i = 1; i <= 9; ++i)
                FeldDefinieren(n + QStringLiteral(".Wurfbild.Kegel") + QString::number(i), QStringLiteral("T"), TypBool);
            FeldDefinieren(n + QStringLiteral(".Ereignis"), QStringLiteral("FNV"));
            FeldDefinieren(n + QStringLiteral(".Fehler"), QStringLiteral("0"), TypZahl);
            FeldDefinieren(n + QStringLiteral(".Gesamt"), QStringLiteral("100"), TypZahl);
            continue;
        }
        const TWuerfeDef &wu = sp->AktiverBlock().Satz[k].Wuerfe;
        auto &z = m_wurfzaehler[k - 1];
        if (wu.Fehlwurf[t])
            ++z[0];
        if (wu.Ausgewertet[t] && !wu.Fehlwurf[t] && !wu.Ungueltig[t])
            z[1] = static_cast<quint16>(z[1] + wu.Holz[t]);
        FeldDefinieren(n + QStringLiteral(".Holz"), QString::number(wu.Holz[t]), TypZahl);
        for (int i = 1; i <= 9; ++i)
            FeldDefinieren(n + QStringLiteral(".Wurfbild.Kegel") + QString::number(i), tf(wu.Wurfbild[t] & (1u << (i - 1))), TypBool);
        FeldDefinieren(n + QStringLiteral(".Ereignis"), WurfEreignisText(wu.Ereignis[t]));
        FeldDefinieren(n + QStringLiteral(".Fehler"), QString::number(z[0]), TypZahl);
        FeldDefinieren(n + QStringLiteral(".Gesamt"), QString::number(z[1]), TypZahl);
    }
}

TBerichtWerte TLLDrucken::WerteSammeln(int zeilen)
{
    TBerichtWerte werte;
    int prozent = 0;
    bool letzte = false;
    VariablenDefinieren(true, prozent);
    FelderDefinieren(true, prozent, letzte);
    VariablenDefinieren(false, prozent);
    for (auto it = m_variablen.cbegin(); it != m_variablen.cend(); ++it)
        werte.Variablen.insert(it.key(), it.value().Inhalt);
    DruckZeile = 1;
    DruckZeilen = std::max(0, zeilen);
    letzte = false;
    while (!letzte) {
        FelderDefinieren(false, prozent, letzte);
        if (DruckZeilen > 0) {
            QMap<QString, QString> z;
            for (auto it = m_felder.cbegin(); it != m_felder.cend(); ++it)
                z.insert(it.key(), it.value().Inhalt);
            werte.Zeilen.append(z);
        }
        ++DruckZeile;
    }
    return werte;
}

bool TLLDrucken::Drucken(const QString &datei, int zeilen, bool vorschau, const QString &drucker, int kopien,
                         QWidget *eltern)
{
    TBerichtProjekt projekt;
    QString fehler;
    if (!BerichtLaden(datei, projekt, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    const TBerichtWerte werte = WerteSammeln(zeilen);
    if (vorschau)
        return BerichtVorschau(projekt, werte, Titel, eltern);
    return BerichtDrucken(projekt, werte, Titel, eltern, drucker, std::max(1, kopien));
}

bool TLLDrucken::Gestalten(const QString &datei, int projektart, const QString &titel, QWidget *eltern)
{
    int prozent = 0;
    bool letzte = false;
    FelderVergessen();
    VariablenDefinieren(true, prozent);
    FelderDefinieren(true, prozent, letzte);
    TBerichtDesigner d(Namen(), eltern);
    if (!d.Oeffnen(datei, projektart, titel))
        return false;
    ModalZeigen(&d);
    // saved under another name: the catalogue row takes the new file (its name only)
    if (d.Datei() != datei && dateiAendern() && !Bezeichnung.isEmpty())
        dateiAendern()(Bezeichnung, QFileInfo(d.Datei()).fileName());
    return true;
}
