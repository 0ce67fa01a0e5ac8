#include "foundation/ui/kindfenster.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
IKindRahmen *g_rahmen = nullptr;
// The child whose content panel sits in the frame's child-window area.
TKindFensterBasis *g_imRahmen = nullptr;
} // namespace

IKindRahmen *KindRahmen() { return g_rahmen; }
void KindRahmenSetzen(IKindRahmen *rahmen) { g_rahmen = rahmen; }

TKindArtWerte KindArtWerte(TFensterArt art)
{
    switch (art) {
    case faClubdaten: return {"ColorClubdaten", false, true, true};
    case faWettkampfdaten: return {"ColorWettkdaten", false, true, true};
    case faSpieldaten: return {"ColorSpieldaten", false, true, true};
    case faTraining: return {"ColorTraining", false, false, true};
    case faBahnen: return {"ColorBahnen", true, false, false};
    case faSpielbericht: return {"ColorSpielbericht", true, true, true};
    case faMannschaft: return {"ColorMannschaft", false, true, true};
    case faMannschaftsbericht: return {"ColorMannschaftsbericht", true, true, true};
    case faErgebnisse: return {"ColorErgebnisse", true, false, false};
    case faAdressen: return {"ColorAdressen", false, true, true};
    case faAufgaben: return {"ColorAufgaben", true, true, true};
    case faBelegung: return {"ColorAufgaben", true, true, true};
    }
    return {"", false, false, false};
}

TKindFensterBasis::TKindFensterBasis(TFensterArt art, QWidget *parent)
    : QWidget(parent), m_art(art), m_pscroll(new QWidget(this))
{
    setObjectName(QStringLiteral("Kindfenster"));
    m_pscroll->setObjectName(QStringLiteral("PScroll"));
    new QVBoxLayout(m_pscroll);
    m_pscroll->layout()->setContentsMargins(0, 0, 0, 0);
    if (art == faBahnen || art == faErgebnisse)
        Hoehe = KindRahmen() ? KindRahmen()->Vollhoehe() : 480;
    // creation: the start-page pictures give way, the list bar shows
    if (IKindRahmen *r = KindRahmen())
        r->StartseiteBilder(false);
}

TKindFensterBasis::~TKindFensterBasis()
{
    if (g_imRahmen == this)
        g_imRahmen = nullptr;
    FensterAbmelden();
}

void TKindFensterBasis::FensterAbmelden()
{
    if (KindFenster(m_art) == static_cast<TKindFenster *>(this))
        KindFensterAbmelden(m_art);
    if (AktuellesFenster == static_cast<TKindFenster *>(this))
        AktuellesFenster = nullptr;
    // Compared, never followed: the dispatch must not keep a page of a window that is gone.
    for (const TKindSeite &s : m_seiten)
        if (Arbeitsseite == s.Scroll)
            Arbeitsseite = nullptr;
    // A container still hosted in the frame's child-window area goes with the window.
    if (m_pscroll && m_pscroll->parentWidget() != this)
        delete m_pscroll;
}

QScrollArea *TKindFensterBasis::SeiteHinzufuegen(const QString &statustext, const QString &kategorie,
                                                 const QString &eintrag, int seitenwert)
{
    auto *s = new QScrollArea(m_pscroll);
    s->setWidgetResizable(true);
    s->hide();
    m_pscroll->layout()->addWidget(s);
    m_seiten.push_back({s, statustext, kategorie, eintrag, seitenwert});
    return s;
}

void TKindFensterBasis::ChildBefehl(int, int) {}

void TKindFensterBasis::NachVorne()
{
    AktivesFenster = m_art;
    AktuellesFenster = this;
    Aktivieren();
}

void TKindFensterBasis::Aktivieren()
{
    IKindRahmen *r = KindRahmen();
    if (!r || AktivesFenster != m_art)
        return;
    if (g_imRahmen && g_imRahmen != this)
        g_imRahmen->Deaktivieren();
    g_imRahmen = this;
    const TKindArtWerte w = KindArtWerte(m_art);
    r->KindbereichFarbe(QString::fromLatin1(w.Farbschluessel));
    r->FensterhoeheSetzen(Hoehe, w.ListeAusgeblendet);
    r->HauptfensterAnordnen();
    r->MenuesEinhaengen(w.Ausgabemenues ? PopupDruck : nullptr, w.Ausgabemenues ? PopupVorschau : nullptr,
                        w.Ausgabemenues ? PopupFormular : nullptr, w.Bearbeitungsmenues ? PopupBearbeiten : nullptr,
                        w.Bearbeitungsmenues ? PopupAktuell : nullptr);
    r->InternationalSperren(m_art == faClubdaten);
    QWidget *bereich = r->Kindbereich();
    for (QObject *o : bereich->children())
        if (auto *w2 = qobject_cast<QWidget *>(o); w2 && w2 != m_pscroll)
            w2->hide();
    m_pscroll->setParent(bereich);
    if (!bereich->layout())
        new QVBoxLayout(bereich);
    bereich->layout()->setContentsMargins(0, 0, 0, 0);
    bereich->layout()->addWidget(m_pscroll);
    m_pscroll->show();
    for (const TKindSeite &s : m_seiten)
        s.Scroll->hide();
}

void TKindFensterBasis::Deaktivieren()
{
    if (g_imRahmen == this)
        g_imRahmen = nullptr;
    m_pscroll->setParent(this);
    m_pscroll->hide();
    Arbeitsseite = nullptr;
    if (IKindRahmen *r = KindRahmen()) {
        r->InternationalSperren(false);
        r->HauptfensterAnordnen();
    }
}

void TKindFensterBasis::AnsichtZeigen(int seite)
{
    // a window just created is activated before its first page shows
    if (g_imRahmen != this && AktivesFenster == m_art)
        Aktivieren();
    if (seite > 0)
        m_seite = seite;
    if (Arbeitsseite)
        Arbeitsseite->hide();
    ArbeitsseiteFokussiert = false;
    if (m_seite < 1 || m_seite > static_cast<int>(m_seiten.size()))
        return;
    const TKindSeite &s = m_seiten[static_cast<size_t>(m_seite - 1)];
    if (s.Seitenwert >= 0)
        AktiveSeite = s.Seitenwert;
    Arbeitsseite = s.Scroll;
    IKindRahmen *r = KindRahmen();
    if (r) {
        r->StatusTextSetzen(TextUebersetzen(QStringLiteral("Status"), s.Statustext));
        r->KategorieMarkieren(s.Kategorie, s.Eintrag);
    }
    s.Scroll->show();
    if (r) {
        r->HauptfensterAnordnen();
        r->HauptfensterAktualisieren();
    }
}

bool TKindFensterBasis::Schliessen()
{
    if (Geaendert) {
        const int a = MeldungZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Änderungen speichern ?")));
        if (a == mrAbbruch)
            return false;
        if (a == mrJa && !Speichern())
            return false;
    }
    AktivesFenster = 0;
    AktiveSeite = 0;
    Arbeitsseite = nullptr;
    KindFensterAbmelden(m_art);
    if (AktuellesFenster == this)
        AktuellesFenster = nullptr;
    IKindRahmen *r = KindRahmen();
    if (r) {
        r->KategorieMarkieren(QString(), QString());
        r->InternationalSperren(false);
        r->HauptfensterAnordnen();
    }
    AktivesFensterNeuBestimmen();
    if (g_imRahmen == this)
        g_imRahmen = nullptr;
    m_pscroll->setParent(this);
    deleteLater();
    if (r && m_art != faErgebnisse)
        r->MenuesZuruecknehmen();
    AktivesFensterZeigen();
    if (r)
        r->HauptfensterAnordnen();
    return true;
}

void KindBefehlSenden(int code, int parameter)
{
    if (!AktivesFenster)
        return;
    if (auto *k = dynamic_cast<TKindFensterBasis *>(AktuellesFenster))
        k->ChildBefehl(code, parameter);
}
