/*
 * Runs the options dialog: a tree on the left selects one of the pages stacked on the right.
 * Showing it loads all values once into m_geladen and hands them to the pages; Ok collects them
 * into a copy, checks it and passes it with the loaded state to OptionsCommit. The tree nodes
 * carry page number and lock, and the lock depends on the user, the page opened and a current
 * competition. All ways of closing end in done, which also gets lane operation going again.
 */
#include "app/options/optionen.h"
#include "app/options/druckereinrichtung.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/international.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "app/options/adressoptionen.h"
#include "app/options/ftpconfig.h"
#include "app/options/optionscommit.h"
#include "app/ports.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each node stores its page number under the first role and its lock under the second. Page number
// 0 marks a group heading.
constexpr int RolleSeite = Qt::UserRole;
constexpr int RolleGesperrt = Qt::UserRole + 1;

}  // namespace

TOptionen::TOptionen(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Programmoptionen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *haupt = new QVBoxLayout(this);
    auto *oben = new QHBoxLayout;
    TreeView = new QTreeWidget;
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    TreeView->setItemsExpandable(false);
    TreeView->setMaximumWidth(200);
    Panel = new QStackedWidget;
    oben->addWidget(TreeView);
    oben->addWidget(Panel, 1);
    haupt->addLayout(oben);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    haupt->addLayout(knoepfe);

    // The pages must exist before the scaling and translation below, which go over the finished
    // window.
    baueSeiten();
    baueBaum();

    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) { KnotenGewaehlt(k); });

    HintergrundSetzen(this, ColorOptionen);
    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    if (International)
        uebersetzen();
}

IOptionenDienste &TOptionen::OptionenDienste()
{
    // Decided at each call, so services set after construction still count.
    return Dienste ? *Dienste : StandardOptionenDienste();
}

template <class S>
S *TOptionen::seite()
{
    // The page gets the dialog twice: as the holder of its fields and as the dialog itself. The
    // stack owns the page; m_index leads from its number to its stack position, and m_seiten sets
    // the order in which the pages are filled, read and closed.
    auto *s = new S(static_cast<typename S::Felderart &>(*this), *this);
    m_index[s->Nummer] = Panel->addWidget(s);
    m_seiten.push_back(s);
    return s;
}

void TOptionen::baueSeiten()
{
    // There are more pages than tree nodes. A page without a node is still filled and read like
    // the others.
    seite<TSeiteAllgemein>();
    m_ansicht = seite<TSeiteAnsicht>();
    seite<TSeiteVorwahl>();
    seite<TSeiteAnzeige>();
    m_bahnsteuerung = seite<TSeiteBahnsteuerung>();
    m_bahnverbindung = seite<TSeiteBahnverbindung>();
    seite<TSeiteErgebnisdrucker>();
    seite<TSeiteSystem>();
    seite<TSeiteProgramme>();
    m_formulare = seite<TSeiteFormulare>();
    seite<TSeiteInternet>();
    seite<TSeiteZeit>();
    m_email = seite<TSeiteEmail>();
    seite<TSeiteTelefon>();
    seite<TSeiteBluetooth>();
    seite<TSeiteInternational>();
    seite<TSeiteServer>();
    seite<TSeiteTabellen>();
    seite<TSeiteSicherheit>();
    // Comes after the last page so that the buttons on the pages are found too, along with Ok and
    // Abbrechen.
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
}

void TOptionen::baueBaum()
{
    struct K {
        int seite;
        const char *text;
    };
    auto gruppeKnoten = [this](const char *text, std::initializer_list<K> kinder) {
        auto *g = new QTreeWidgetItem(TreeView, {QString::fromUtf8(text)});
        g->setData(0, RolleSeite, 0);
        g->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        for (const K &k : kinder) {
            auto *n = new QTreeWidgetItem(g, {QString::fromUtf8(k.text)});
            n->setData(0, RolleSeite, k.seite);
            n->setData(0, RolleGesperrt, false);
            n->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        }
        g->setExpanded(true);
    };
    // The numbers must match Nummer of the pages; a click on a node with an unknown number leaves
    // the shown page in place.
    gruppeKnoten("Optionen", {{1, "Allgemein"}, {2, "Ansicht"}, {3, "Vorwahl"}, {4, "Anzeige"},
                              {5, "Bahnsteuerung"}, {6, "Bahnverbindung"}, {7, "Ergebnisdrucker"}, {8, "System"},
                              {9, "Programme"}, {10, "Formulare"}, {11, "Internet"}, {12, "Time"}, {13, "eMail"},
                              {16, "International"}});
    gruppeKnoten("Datenbank", {{20, "Server"}, {21, "Tabellen"}});
    gruppeKnoten("Admin", {{30, "Sicherheit"}});
}

void TOptionen::uebersetzen()
{
    FensterUebersetzen(this, QStringLiteral("Optionen"));
    QTreeWidgetItemIterator it(TreeView);
    // The present text is the key for the translation, which is why it is read from the node
    // itself.
    for (; *it; ++it)
        (*it)->setText(0, TextNachGruppe(QStringLiteral("Optionen"), (*it)->text(0)));
    for (TOptionenSeite *s : m_seiten)
        s->Uebersetzen();
}

void TOptionen::keyPressEvent(QKeyEvent *e)
{
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// ---- pages and tree ---------------------------------------------------------------------

QTreeWidgetItem *TOptionen::Knoten(int seite) const
{
    // Searching for 0 finds nothing on purpose, as the group headings carry that number.
    QTreeWidgetItemIterator it(TreeView);
    for (; *it; ++it)
        if ((*it)->data(0, RolleSeite).toInt() == seite && seite != 0)
            return *it;
    return nullptr;
}

bool TOptionen::KnotenGesperrt(int seite) const
{
    QTreeWidgetItem *k = Knoten(seite);
    return k && k->data(0, RolleGesperrt).toBool();
}

void TOptionen::SeiteZeigen(int nummer)
{
    // An unknown number changes nothing, not even m_seite. The lock is not tested here, so opening
    // the dialog or pointing out an error can show a page that a click could not reach.
    if (!m_index.contains(nummer))
        return;
    m_seite = nummer;
    SeiteMarkieren(nummer);
    auto *s = static_cast<TOptionenSeite *>(Panel->widget(m_index.value(nummer)));
    // The page is told before it becomes visible.
    s->Gezeigt();
    Panel->setCurrentWidget(s);
}

void TOptionen::SeiteMarkieren(int nummer)
{
    if (QTreeWidgetItem *k = Knoten(nummer))
        TreeView->setCurrentItem(k);
}

void TOptionen::KnotenGewaehlt(QTreeWidgetItem *knoten)
{
    const int s = knoten ? knoten->data(0, RolleSeite).toInt() : 0;
    // By the time of the click the tree has already moved its highlight, so a refused click has to
    // set it back. Setting it by code emits no itemClicked and thus does not come back here.
    if (s != 0 && !knoten->data(0, RolleGesperrt).toBool())
        SeiteZeigen(s);
    else
        SeiteMarkieren(m_seite);   // group or locked node: the page shown stays
}

void TOptionen::sperrenSetzen()
{
    // The name is compared without regard to case.
    const bool admin = AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR");
    const bool slot = AktWettk() != nullptr;
    QTreeWidgetItemIterator it(TreeView);
    for (; *it; ++it) {
        const int s = (*it)->data(0, RolleSeite).toInt();
        if (s == 0)
            continue;
        bool gesperrt = false;
        // m_seite must be set before the dialog is activated. A user sent to page 11 finds 11 open
        // and 12 locked.
        if (!admin)
            gesperrt = s != m_seite;   // only the page the user was sent to
        // Stands after the user test and only adds locks: with a current competition pages 4, 5
        // and 6 are closed to the administrator too.
        if (slot && (s == 4 || s == 5 || s == 6))
            gesperrt = true;
        (*it)->setData(0, RolleGesperrt, gesperrt);
        (*it)->setIcon(0, style()->standardIcon(gesperrt ? QStyle::SP_MessageBoxCritical : QStyle::SP_FileIcon));
        (*it)->setForeground(0, gesperrt ? palette().brush(QPalette::Disabled, QPalette::Text) : palette().text());
    }
}

void TOptionen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TOptionen::FormActivate()
{
    // Further show events while the dialog is open, such as after minimising, must not load over
    // what the user has entered. done resets the flag.
    if (Aktiviert)
        return;
    Aktiviert = true;
    // After a successful Ok the button was left disabled, so a reused dialog needs it switched on
    // again.
    BtnOk->setEnabled(true);
    m_geladen = OptionenWerteLaden();
    WerteSetzen(m_geladen);
    for (TOptionenSeite *s : m_seiten) {
        // Caught for each page separately, so that one failing page does not keep the others from
        // being activated or the locks from being set.
        try {
            s->Aktivieren();
        } catch (const std::exception &) {
            // the page's lists stay as they are
        }
    }
    sperrenSetzen();
}

void TOptionen::WerteSetzen(const TOptionenWerte &w)
{
    for (TOptionenSeite *s : m_seiten)
        s->Zeigen(w);
    // Enabling follows once all pages are filled, not page by page.
    freigeben();
}

TOptionenWerte TOptionen::WerteLesen() const
{
    TOptionenWerte w = m_geladen;   // what no control holds stays as loaded
    for (TOptionenSeite *s : m_seiten)
        s->Lesen(w);
    return w;
}

std::vector<QWidget *> TOptionen::Steuerelemente() const
{
    std::vector<QWidget *> liste;
    TOptionenWerte w = m_geladen;   // read into a copy: the dialog keeps its values
    // The same field matching that reads the values also reports each control to the list. The
    // reading direction leaves the controls untouched and writes into `w` instead.
    TFeldtabelle t(ERichtung::Lesen);
    t.Steuerelemente = &liste;
    for (TOptionenSeite *s : m_seiten)
        s->Abgleichen(t, w);
    return liste;
}

void TOptionen::freigeben()
{
    for (TOptionenSeite *s : m_seiten)
        s->Freigeben();
}

void TOptionen::BtnOkClick()
{
    // Read once, so that the check and the commit see the same values.
    const TOptionenWerte w = WerteLesen();
    const QList<TZahlFehler> fehler = OptionsCommit::Pruefen(w);
    // Brings up the page of the first error before the commit is called.
    if (!fehler.isEmpty())
        SeiteZeigen(fehler.first().Seite);
    // Keeps a second click from starting another commit while this one is at work.
    BtnOk->setEnabled(false);
    OptionsCommit commit(OptionenDienste());
    // Called with errors as well; the list from above then decides whether the dialog closes. The
    // loaded values go along as the state before the edit.
    commit.Ausfuehren(w, m_geladen);
    if (!fehler.isEmpty()) {
        BtnOk->setEnabled(true);   // nothing applied: the dialog stays open
        return;
    }
    done(mrOk);
}

void TOptionen::done(int r)
{
    // Ok, Abbrechen, Escape and the close button all pass through here, so the pages are closed in
    // each case, while the dialog is still shown.
    for (TOptionenSeite *s : m_seiten)
        s->Schliessen();
    QDialog::done(r);
    IOptionenDienste &d = OptionenDienste();
    // Also after Abbrechen: lane operation is started whenever it is not running at this point.
    if (!d.BahnbetriebLaeuft())
        d.BahnbetriebStarten();
    Aktiviert = false;
}

// ---- opening -----------------------------------------------------------------------------

bool OptionenOeffnen(int seite)
{
    const bool admin = AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR");
    // Pages 11 and 12 open for every user; sperrenSetzen then locks the rest of the tree for them.
    if (!admin && seite != 11 && seite != 12) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"),
                                     QStringLiteral("Die Programmoptionen kann nur der Administrator ändern !")));
        return false;
    }
    return OptionenDialogZeigen(seite);
}

void OptionenDialogeRegistrieren()
{
    DialogFabrikRegistrieren(
        TDialogArt::Optionen, [] { return new TOptionen; },
        [](QDialog *d, int seite) {
            // The factory hands over a plain QDialog, so the type is tested before the page is
            // chosen.
            if (auto *o = dynamic_cast<TOptionen *>(d))
                o->SeiteZeigen(seite);
        });
    DialogFabrikRegistrieren(TDialogArt::FtpConfig, [] { return new TFtpConfig; });
    // The menu command opens page 1, so anyone but the administrator gets the notice instead of
    // the dialog.
    BefehlRegistrieren(Befehl::MOptionen, [] { OptionenOeffnen(1); });
    DialogFabrikRegistrieren(TDialogArt::Adressoptionen, [] { return new TAdressoptionen; });
    DruckereinrichtungRegistrieren();
}
