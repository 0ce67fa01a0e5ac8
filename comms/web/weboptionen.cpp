/*
 * Shows and saves the web publication settings on six pages and starts uploads from them by hand.
 * FormActivate decides whether a team, the current slot or the whole program is being edited,
 * loads the values into m_werte, and fuellen spreads them over the pages. On Ok, lesen collects
 * the fields again and BtnOkClick stores them where the scope demands. The send and browse buttons
 * work with the fields as they stand, saved or not, by way of the shared WebAuftrag. One window is
 * reused for every showing, and it does not close while the FTP client is connected.
 */
#include "comms/web/weboptionen.h"

#include "foundation/ui/helpers_ui.h"
#include "club/mannschaftsfenster.h"
#include "comms/web/ftpserver.h"
#include "comms/web/sitepost.h"
#include "comms/web/webseiten.h"
#include "comms/web/webupload.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "engine/ports.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "printing/druckanbindung.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/feldzuordnungfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Blanks around the number are accepted; an empty, non-numeric or overflowing text gives the
// fallback. There is no range check, so "0" and "-5" come back as they are.
int zahlOder(const QString &text, int ersatz)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : ersatz;
}

// The form kind and group of the scope's web forms.
QString formularart(const TWettkDef *slot, TWebBereich bereich)
{
    // Only a single competition in the slot scope uses the result list. Team and program scope
    // take the game report, as does a slot with a team game.
    const bool einzel = bereich == TWebBereich::Slot && slot && slot->Art == TWettkArt::Einzelwettbewerb;
    return einzel ? QStringLiteral("Ergebnisliste Summe") : QStringLiteral("Spielbericht");
}

QString formulargruppe(const TWettkDef *slot, TWebBereich bereich)
{
    // The team window's combo box is read live, so a choice not yet saved there already counts. If
    // that window is not open, the program-wide group applies.
    if (bereich == TWebBereich::Mannschaft)
        if (const TMannschaft *f = Mannschaftsfenster())
            return f->CFormulargruppe->currentText();
    return bereich == TWebBereich::Slot && slot ? slot->Formulargruppe : FormulargruppeMannsch;
}

QString layoutText(const TWettkDef *slot, TWebBereich bereich, const QString &ausgabe)
{
    // A failed lookup leaves the layout field empty, so that the dialog can still open and its
    // other settings remain editable.
    try {
        return TDruckformular::BezeichnungSuchen(formulargruppe(slot, bereich), formularart(slot, bereich), ausgabe);
    } catch (...) {
        return QString();
    }
}

} // namespace

// Builds the pages, then colours, scales and translates the window, and connects the buttons last.
// No values are loaded here, so the window can also be created just to collect its texts.
TWeboptionen::TWeboptionen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Weboptionen"));
    setWindowTitle(QStringLiteral("Website"));
    auto *spalte = new QVBoxLayout(this);
    auto *reihe = new QHBoxLayout;
    spalte->addLayout(reihe, 1);
    TreeSeiten = new QTreeWidget;
    TreeSeiten->setObjectName(QStringLiteral("TreeSeiten"));
    TreeSeiten->header()->hide();
    TreeSeiten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeSeiten->setMaximumWidth(190);
    reihe->addWidget(TreeSeiten);
    Seiten = new QStackedWidget;
    reihe->addWidget(Seiten, 1);
    // Created without a parent; Seiten takes ownership when they are added below.
    Webserver = new TSeiteWebserver;
    WebsiteLive = new TSeiteWebsiteLive;
    Liveticker = new TSeiteLiveticker;
    Ergebnisdienst = new TSeiteErgebnisdienst;
    Spielbericht = new TSeiteSpielbericht;
    SpielHolen = new TSeiteSpielHolen;
    // These titles and the pages listed after them must keep the same order, since the loop pairs
    // them by position and SeiteZeigen relies on it.
    const QStringList knoten{QStringLiteral("Webserver"),    QStringLiteral("Website live"),
                             QStringLiteral("Varnix Liveticker"), QStringLiteral("Ergebnisdienst"),
                             QStringLiteral("Spielbericht im Web"), QStringLiteral("Spiel holen")};
    const QList<QWidget *> seiten{Webserver, WebsiteLive, Liveticker, Ergebnisdienst, Spielbericht, SpielHolen};
    for (int i = 0; i < knoten.size(); ++i) {
        auto *k = new QTreeWidgetItem(TreeSeiten, {knoten[i]});
        // The page number is stored counting from 1, the way SeiteZeigen expects it.
        k->setData(0, Qt::UserRole, i + 1);
        Seiten->addWidget(seiten[i]);
    }
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    // Makes the Enter key press Ok.
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    BtnAbbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    spalte->addLayout(knoepfe);
    StatusBar = new QStatusBar;
    spalte->addWidget(StatusBar);

    auto *farbe = new QAction(QStringLiteral("Hintergrundfarbe..."), this);
    addAction(farbe);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(farbe, &QAction::triggered, this,
            [this] { HintergrundfarbeWaehlen(this, ColorWeboptionen, QStringLiteral("ColorWeboptionen")); });

    HintergrundSetzen(this, ColorWeboptionen);
    // the four edit buttons keep the unscaled width of the report layout's one
    const int knopfbreite = Spielbericht->EBtnWebberichtLayout->sizeHint().width();
    // Has to follow the sizeHint call above, which must still see the unscaled button.
    FensterSkalieren(this, UiUmgebung().DialogSize);
    if (UiUmgebung().DialogSize > 100)
        for (QPushButton *b : {Spielbericht->EBtnWebberichtLayout, Ergebnisdienst->EBtnWebergebnisListe,
                               SpielHolen->EBtnWebspielListe, WebsiteLive->EBtnWebUpdateLayout})
            b->setFixedWidth(knopfbreite);
    FensterUebersetzen(this, QStringLiteral("Internet"));
    // The tree entries and the tool tips of the line edits are translated in loops of their own,
    // from the same group "Internet"; empty tool tips are passed over.
    if (UiUmgebung().International) {
        for (QTreeWidgetItemIterator it(TreeSeiten); *it; ++it)
            (*it)->setText(0, TextUebersetzen(QStringLiteral("Internet"), (*it)->text(0)));
        for (QLineEdit *e : findChildren<QLineEdit *>())
            if (!e->toolTip().isEmpty())
                e->setToolTip(TextUebersetzen(QStringLiteral("Internet"), e->toolTip()));
    }

    // Finds the page by the stored number and not by the entry's text, which may have been
    // translated.
    connect(TreeSeiten, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem *k) { SeiteZeigen(k->data(0, Qt::UserRole).toInt()); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Lets eventFilter check each of these password fields when the focus leaves it.
    for (QLineEdit *e : {Webserver->EFtpPasswort, Webserver->EMySQLPasswort, Liveticker->ELivetickerPasswort})
        e->installEventFilter(this);
    connect(Webserver->BtnFtpEinstellungen, &QPushButton::clicked, this, [this] { BtnFtpEinstellungenClick(); });
    connect(Webserver->BtnFtpServer, &QPushButton::clicked, this, [this] { BtnFtpServerClick(); });
    connect(Webserver->EBtnFtpPfad, &QPushButton::clicked, this,
            [this] { PfadKnopfClick(WebsiteLive->EWebUpdatePfad, Webserver->EFtpPfad); });
    connect(WebsiteLive->EBtnWebUpdatePfad, &QPushButton::clicked, this,
            [this] { PfadKnopfClick(WebsiteLive->EWebUpdatePfad, WebsiteLive->EWebUpdatePfad); });
    connect(Spielbericht->EBtnWebberichtPfad, &QPushButton::clicked, this,
            [this] { PfadKnopfClick(Spielbericht->EWebberichtPfad, Spielbericht->EWebberichtPfad); });
    connect(WebsiteLive->BtnUpdateSenden, &QPushButton::clicked, this, [this] { BtnUpdateSendenClick(); });
    connect(WebsiteLive->BtnSiteErstellen, &QPushButton::clicked, this, [this] { BtnSiteErstellenClick(); });
    connect(Ergebnisdienst->BtnWebergebnisSenden, &QPushButton::clicked, this, [this] { BtnWebergebnisSendenClick(); });
    connect(Ergebnisdienst->BtnDumpSpeichern, &QPushButton::clicked, this, [this] { BtnDumpSpeichernClick(); });
    connect(Ergebnisdienst->EBtnWebergebnisSeite, &QPushButton::clicked, this, [this] { EWebseiteButtonClick(); });
    connect(SpielHolen->BtnWebspielHolen, &QPushButton::clicked, this, [this] { BtnWebspielHolenClick(); });
    connect(Spielbericht->BtnBerichtSenden, &QPushButton::clicked, this, [this] { BtnBerichtSendenClick(); });
    connect(Liveticker->BtnLivetickerSenden, &QPushButton::clicked, this, [this] { BtnLivetickerSendenClick(); });
    connect(Liveticker->BtnLivetickerAufnehmen, &QPushButton::clicked, this, [this] { LivetickerSeiteZeigen(8); });
    connect(Liveticker->BtnLivetickerBetrachten, &QPushButton::clicked, this, [this] { LivetickerSeiteZeigen(4); });
    connect(Liveticker->BtnLivetickerLoeschen, &QPushButton::clicked, this, [this] { LivetickerSeiteZeigen(4); });
    connect(WebsiteLive->EBtnWebUpdateAdresse, &QPushButton::clicked, this, [this] { EBtnWebUpdateAdresseClick(); });
    connect(WebsiteLive->BtnWebseiteBetrachten, &QPushButton::clicked, this, [this] { BtnWebseiteBetrachtenClick(); });
    connect(Ergebnisdienst->BtnWebergebnisListe, &QPushButton::clicked, this,
            [this] { WertelisteZeigen(QStringLiteral("Ergebnisgruppe"), Ergebnisdienst->EWebergebnisListe); });
    connect(SpielHolen->BtnWebspielListe, &QPushButton::clicked, this,
            [this] { WertelisteZeigen(QStringLiteral("Webdatengruppe"), SpielHolen->EWebspielListe); });
    // the field map window on the chosen group
    connect(Ergebnisdienst->EBtnWebergebnisListe, &QPushButton::clicked, this,
            [this] { FormularfelderZeigen(Ergebnisdienst->EWebergebnisListe->text(), this); });
    connect(SpielHolen->EBtnWebspielListe, &QPushButton::clicked, this,
            [this] { FormularfelderZeigen(SpielHolen->EWebspielListe->text(), this); });
    connect(WebsiteLive->BtnWebUpdateLayout, &QPushButton::clicked, this,
            [this] { KatalogZeigen(QStringLiteral("Website"), WebsiteLive->EWebUpdateLayout); });
    connect(Spielbericht->BtnWebberichtLayout, &QPushButton::clicked, this,
            [this] { KatalogZeigen(QStringLiteral("Webbericht"), Spielbericht->EWebberichtLayout); });
    connect(WebsiteLive->EBtnWebUpdateLayout, &QPushButton::clicked, this,
            [this] { LayoutGestalten(WebsiteLive->EWebUpdateLayout); });
    connect(Spielbericht->EBtnWebberichtLayout, &QPushButton::clicked, this,
            [this] { LayoutGestalten(Spielbericht->EWebberichtLayout); });
    connect(WebsiteLive->BtnHilfe, &QPushButton::clicked, this, [] { HilfedateiOeffnen(QStringLiteral("WebsiteLive.pdf")); });
}

void TWeboptionen::keyPressEvent(QKeyEvent *e)
{
    // The window's own function keys get the first chance. What they do not take goes to QDialog,
    // which needs it for Enter and Escape.
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}

void TWeboptionen::SeiteZeigen(int n)
{
    // Takes numbers from 1 and ignores others. Page 3 is the tree entry and the stack index 2;
    // both are set, so a call from code keeps the tree in step with the page.
    if (n < 1 || n > Seiten->count())
        return;
    TreeSeiten->setCurrentItem(TreeSeiten->topLevelItem(n - 1));
    Seiten->setCurrentIndex(n - 1);
}

void TWeboptionen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Every showing passes through here, including those where the dialog was merely hidden or
    // minimised; FormActivate itself decides whether anything has to be loaded.
    FormActivate();
}

void TWeboptionen::FormActivate()
{
    // Prevents a second load while the dialog is open, which would overwrite what the user has
    // typed. The flag is cleared in done, so the next opening loads fresh values.
    if (m_initialisiert)
        return;
    m_initialisiert = true;
    SeiteZeigen(1);
    // The & is a test of the flag and binds before the question mark: the team window counts only
    // while it is the active one.
    TMannschaft *team = AktivesFenster & faMannschaft ? Mannschaftsfenster() : nullptr;
    // Points into the team window's own settings and is written through on Ok, so that window has
    // to live as long as this dialog is open.
    Mannschaftswerte = team ? &team->Einstellungen() : nullptr;
    // Kept for the later send and save, which go to this slot even if another one becomes current
    // meanwhile. 0 means that no slot is being edited.
    SlotNr = !team && AktWettk() ? AktWettkNr : 0;
    // The team comes first, then the slot, and the program-wide settings are what remains.
    Bereich = team ? TWebBereich::Mannschaft : SlotNr ? TWebBereich::Slot : TWebBereich::Programm;
    m_werte = Webwerte::Lesen(Bereich, team ? Mannschaftswerte : AktWettk());
    // Taken from the team window's field and not from the loaded settings, so an entry not yet
    // saved there is shown here.
    if (team)
        m_werte.TickerVerband = team->EVerband->text();
    fuellen();
}

void TWeboptionen::fuellen()
{
    const TWebwerte &w = m_werte;
    // Null outside the slot scope, which is what disables the send buttons for the site update,
    // the live ticker and the report below.
    const TWettkDef *slot = Bereich == TWebBereich::Slot ? AktWettk() : nullptr;
    TSeiteWebserver &s1 = *Webserver;
    s1.EFtpHost->setText(w.FtpHost);
    s1.EFtpPort->setText(QString::number(w.FtpPort));
    s1.EFtpKennung->setText(w.FtpBenutzer);
    s1.EFtpPasswort->setText(w.FtpPasswort);
    s1.EFtpPfad->setText(w.FtpPfad);
    s1.EMySQLHost->setText(w.MySQLHost);
    s1.EMySQLDatenbank->setText(w.MySQLDatenbank);
    s1.EMySQLBenutzer->setText(w.MySQLBenutzer);
    s1.EMySQLPasswort->setText(w.MySQLPasswort);

    TSeiteWebsiteLive &s2 = *WebsiteLive;
    // A value above 0 is an interval in minutes: 15 shows "15" in an enabled field. For 0 and
    // below the field is empty and disabled, and Intervall.Zeigen alone presents the setting.
    const qint32 c = w.WebUpdate;
    s2.Intervall.Zeigen(c);
    s2.Intervall.Minuten->setText(c > 0 ? QString::number(c) : QString());
    s2.Intervall.Minuten->setEnabled(c > 0);
    s2.ModusZeigen(c, w.WebUpdateArt);
    s2.EWebUpdateAdresse->setText(w.WebUpdateAdresse);
    s2.EWebUpdatePfad->setText(w.WebUpdatePfad);
    s2.EWebUpdateLayout->setText(layoutText(slot, Bereich, QStringLiteral("Website")));
    s2.BtnUpdateSenden->setEnabled(slot != nullptr);
    s2.BtnSiteErstellen->setEnabled(Bereich != TWebBereich::Programm);

    TSeiteLiveticker &s3 = *Liveticker;
    const qint32 t = w.LivetickerUpdate;
    s3.Intervall.Zeigen(t);
    s3.Intervall.Minuten->setText(QString::number(t));
    s3.Intervall.Minuten->setEnabled(t > 0);
    s3.ELivetickerVerband->setText(w.TickerVerband);
    s3.ELivetickerLand->setText(w.TickerLand);
    s3.ELivetickerBezirk->setText(w.TickerBezirk);
    s3.ELivetickerClub->setText(w.TickerClub);
    s3.ClubChange();
    // A team is not tied to one competition, so the field is emptied and locked. Otherwise a
    // stored name is shown, and only if there is none the slot's own Bezeichnung is proposed.
    if (Bereich == TWebBereich::Mannschaft) {
        s3.ELivetickerWettk->clear();
        s3.ELivetickerWettk->setEnabled(false);
    } else if (s3.ELivetickerWettk->isEnabled())
        s3.ELivetickerWettk->setText(w.TickerWettkampf.isEmpty() && slot ? slot->Bezeichnung : w.TickerWettkampf);
    s3.ELivetickerPasswort->setText(w.LivetickerPasswort);
    s3.BtnLivetickerSenden->setEnabled(slot != nullptr);

    TSeiteErgebnisdienst &s4 = *Ergebnisdienst;
    s4.EWebergebnisAdresse->setText(w.WebergebnisAdresse);
    s4.EWebergebnisListe->setText(w.WebergebnisListe);
    s4.CBWebergebnisPost->setChecked(w.WebergebnisArt == 2);
    // the result page is the program-wide one, a team's own in the team scope
    const bool team = Bereich == TWebBereich::Mannschaft;
    // The leading :: reads the program-wide variables, which bear the same names as the fields of
    // w.
    s4.EWebergebnisSeite->setText(team ? w.WebergebnisSeite : ::WebergebnisSeite);
    s4.CBWebergebnisSeite->setChecked((team ? w.WebergebnisArt : ::WebergebnisArt) == 3);
    s4.Abhaengige();
    // Needs more than a slot: results can be sent only once Endstart2 is set.
    s4.BtnWebergebnisSenden->setEnabled(slot && slot->Endstart2);

    TSeiteSpielbericht &s5 = *Spielbericht;
    s5.EWebberichtPfad->setText(w.WebberichtPfad);
    s5.EWebberichtDatei->setText(w.WebberichtDatei);
    // Here 1 means picture and 2 PDF. These codes are separate from those of the site update,
    // where 1 and 2 stand for JavaScript and MySQL.
    s5.CBJpeg->setChecked(w.WebberichtArt == 1);
    s5.CBPdf->setChecked(w.WebberichtArt == 2);
    s5.EWebberichtLayout->setText(layoutText(slot, Bereich, QStringLiteral("Webbericht")));
    s5.BtnBerichtSenden->setEnabled(slot != nullptr);

    TSeiteSpielHolen &s6 = *SpielHolen;
    s6.EWebspielAdresse->setText(w.WebspielAdresse);
    s6.EWebspielListe->setText(w.WebspielListe);
    s6.CBWebspielPost->setChecked(w.WebspielArt == 2);
    s6.EWebspielListe->setEnabled(w.WebspielArt == 2);

    StatusBar->clearMessage();
}

TWebwerte TWeboptionen::lesen() const
{
    // Starts from the loaded values, so settings without a field in this method pass through
    // unchanged. Nothing is stored yet; that is left to BtnOkClick.
    TWebwerte w = m_werte;
    // minutes that are no number: 5 for a slot, else 10; only a slot keeps the program-wide page
    const bool programm = Bereich != TWebBereich::Slot;
    // Despite its name, programm is also true for a team, so unreadable minutes become 10 there
    // and 5 only for a slot.
    const qint32 ersatz = programm ? 10 : 5;
    w.FtpHost = Webserver->EFtpHost->text();
    // An empty or unreadable port falls back to 21, the standard FTP port.
    w.FtpPort = zahlOder(Webserver->EFtpPort->text(), 21);
    w.FtpBenutzer = Webserver->EFtpKennung->text();
    w.FtpPasswort = Webserver->EFtpPasswort->text();
    w.FtpPfad = Webserver->EFtpPfad->text();
    w.MySQLHost = Webserver->EMySQLHost->text();
    w.MySQLDatenbank = Webserver->EMySQLDatenbank->text();
    w.MySQLBenutzer = Webserver->EMySQLBenutzer->text();
    w.MySQLPasswort = Webserver->EMySQLPasswort->text();
    w.WebUpdate = WebsiteLive->Intervall.Code(ersatz);
    w.WebUpdateArt = WebsiteLive->Modus(w.WebUpdateArt);
    w.WebUpdateAdresse = WebsiteLive->EWebUpdateAdresse->text();
    w.WebUpdatePfad = WebsiteLive->EWebUpdatePfad->text();
    w.LivetickerUpdate = Liveticker->Intervall.Code(ersatz);
    w.LivetickerPasswort = Liveticker->ELivetickerPasswort->text();
    w.TickerVerband = Liveticker->ELivetickerVerband->text();
    w.TickerClub = Liveticker->ELivetickerClub->text();
    w.TickerWettkampf = Liveticker->ELivetickerWettk->text();
    if (Spielbericht->CBJpeg->isChecked())
        w.WebberichtArt = 1;
    if (Spielbericht->CBPdf->isChecked())
        w.WebberichtArt = 2;
    w.WebberichtPfad = Spielbericht->EWebberichtPfad->text();
    w.WebberichtDatei = Spielbericht->EWebberichtDatei->text();
    if (Ergebnisdienst->CBWebergebnisPost->isChecked())
        w.WebergebnisArt = 2;
    else if (programm && Ergebnisdienst->CBWebergebnisSeite->isChecked())
        w.WebergebnisArt = 3;
    w.WebergebnisAdresse = Ergebnisdienst->EWebergebnisAdresse->text();
    w.WebergebnisListe = Ergebnisdienst->EWebergebnisListe->text();
    w.WebergebnisSeite = Ergebnisdienst->EWebergebnisSeite->text();
    if (SpielHolen->CBWebspielPost->isChecked())
        w.WebspielArt = 2;
    w.WebspielAdresse = SpielHolen->EWebspielAdresse->text();
    w.WebspielListe = SpielHolen->EWebspielListe->text();
    return w;
}

void TWeboptionen::BtnOkClick()
{
    // Read once before the scopes part, so each branch stores the same state of the fields.
    const TWebwerte w = lesen();
    if (Bereich == TWebBereich::Mannschaft) {
        // the team window saves them with the team
        Webwerte::Schreiben(Bereich, Mannschaftswerte, w, nullptr);
        // The new values are in memory only at this point; the mark tells the team window that it
        // has something to save.
        if (TMannschaft *f = Mannschaftsfenster())
            f->Geaendert = true;
        m_werte = w;
        done(mrOk);
        return;
    }
    // Uses the slot noted on opening and not the current one.
    TWettkDef *slot = Bereich == TWebBereich::Slot && SlotNr ? &WettkDaten(SlotNr) : nullptr;
    try {
        // A database is passed only in the program scope; for a slot the values go into its
        // record.
        Webwerte::Schreiben(Bereich, slot, w, Bereich == TWebBereich::Programm ? Datenbank : nullptr);
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(QString::fromUtf8(f.what()));
        // The dialog stays open with the input intact and m_werte still holds the old values, so
        // the user can try Ok again.
        return;
    }
    m_werte = w;
    // Comes after the writing, because it is given only the slot's number and can see nothing but
    // what the slot already holds.
    if (slot)
        Webwerte::TimerNachOk(SlotNr);
    done(mrOk);
}

bool TWeboptionen::KennwortExit(QLineEdit *feld)
{
    // Returns true for an accepted text. Otherwise the user is told, the field is emptied and gets
    // the focus back; the false lets a button handler stop, while the focus check ignores it.
    if (KennwortZeichenPruefen(feld->text()))
        return true;
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Das Passwort ist nicht korrekt !")));
    feld->clear();
    feld->setFocus();
    return false;
}

bool TWeboptionen::eventFilter(QObject *o, QEvent *e)
{
    // The filter is installed on the password fields alone, so no further test is needed to tell
    // which line edit is losing the focus.
    if (e->type() == QEvent::FocusOut)
        if (auto *feld = qobject_cast<QLineEdit *>(o))
            KennwortExit(feld);
    // The event is passed on, so the field still does its own focus handling.
    return QDialog::eventFilter(o, e);
}

void TWeboptionen::BtnFtpEinstellungenClick()
{
    // Applies accepted settings to the shared FTP client at once. A cancelled dialog leaves the
    // client as it was.
    if (FtpConfigDialogZeigen())
        WebUpload().Ftp.Einstellen(FtpEinstellungen);
}

void TWeboptionen::auftragFuellen(const QString &pfad) const
{
    // Changes the program-wide job although the method is const. Only the connection data and the
    // folder are set; Datei and Art keep the values of an earlier job unless the caller replaces
    // them.
    TWebAuftrag &a = WebAuftrag();
    a.FtpHost = Webserver->EFtpHost->text();
    a.FtpPort = zahlOder(Webserver->EFtpPort->text(), 21);
    a.FtpBenutzer = Webserver->EFtpKennung->text();
    a.FtpPasswort = Webserver->EFtpPasswort->text();
    a.Pfad = pfad;
}

void TWeboptionen::BtnFtpServerClick()
{
    // Checks the password first, so a bad one is reported even while another FTP operation is
    // running; in both cases the job is left untouched.
    if (!KennwortExit(Webserver->EFtpPasswort) || FtpBeschaeftigt)
        return;
    auftragFuellen(Webserver->EFtpPfad->text());
    // No field is passed, so this is plain browsing; PfadKnopfClick uses the same browser to fill
    // in a path.
    FtpBrowserZeigen(nullptr);
}

void TWeboptionen::PfadKnopfClick(QLineEdit *pfad, QLineEdit *ziel)
{
    // pfad gives the folder for the job and ziel is the field handed to the browser. They may be
    // one and the same field.
    auftragFuellen(pfad->text());
    FtpBrowserZeigen(ziel);
}

void TWeboptionen::BtnUpdateSendenClick()
{
    // The data come from the slot noted on opening, the connection from the fields of the dialog.
    TWettkDef *w = SlotNr ? &WettkDaten(SlotNr) : nullptr;
    if (!w)
        return;
    auftragFuellen(WebsiteLive->EWebUpdatePfad->text());
    TWebAuftrag &a = WebAuftrag();
    // Clears the name left by an earlier job, such as a web report, which goes through the same
    // WebAuftrag.
    a.Datei.clear();
    a.Art = WebsiteLive->Modus(0);
    TWebUpload &u = WebUpload();
    const bool einzel = w->Art == TWettkArt::Einzelwettbewerb;
    try {
        // The mode chosen on the page picks the way: 1 JavaScript files, 2 the MySQL post, 3 HTML
        // pages. In each, einzel separates a single competition from a team game.
        switch (a.Art) {
        case 1:
            einzel ? u.WettkJavaScriptSenden(*w, true, false) : u.SpielJavaScriptSenden(*w, false);
            break;
        case 2:
            // This way goes through Post and not through the FTP client, so the status display has
            // to be attached here.
            u.Post.Status = WebstatusMelden;
            einzel ? u.Post.WettkMySQLSenden(*w, true) : u.Post.SpielMySQLSenden(*w, true);
            break;
        case 3:
            einzel ? u.WettkHtmlSenden(*w, false) : u.SpielHtmlSenden(*w, false);
            break;
        // Without a known mode nothing is sent and no message appears.
        default:
            break;
        }
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
}

void TWeboptionen::EBtnWebUpdateAdresseClick()
{
    // Uses the address in the field, saved or not; an empty one does nothing.
    const QString a = WebsiteLive->EWebUpdateAdresse->text();
    if (!a.isEmpty())
        ProgrammStarten(Sitepost::BasisAdresse(a) + QStringLiteral("verwalten.php"), QString(), QString(), 1);
}

void TWeboptionen::BtnWebseiteBetrachtenClick()
{
    const TWettkDef *w = AktWettk();
    // A single competition opens wettkampf.php. Team games are split by Satzpunkte: with them
    // punktespiel.php, without them ergebnisspiel.php. With no current slot punktespiel.php is the
    // default.
    const QString seite = w && w->Art == TWettkArt::Einzelwettbewerb ? QStringLiteral("wettkampf.php")
                          : !w || w->Satzpunkte                      ? QStringLiteral("punktespiel.php")
                                                                     : QStringLiteral("ergebnisspiel.php");
    ProgrammStarten(Sitepost::BasisAdresse(WebsiteLive->EWebUpdateAdresse->text()) + seite, QString(), QString(), 1);
}

void TWeboptionen::LayoutGestalten(QLineEdit *layout)
{
    // Looks the form up by the description shown in the field, since the pages hold no file name.
    FormularGestaltenNachBezeichnung(layout->text(), this);
}

void TWeboptionen::KatalogZeigen(const QString &ausgabe, QLineEdit *feld)
{
    const TWettkDef *slot = Bereich == TWebBereich::Slot ? AktWettk() : nullptr;
    TDruckformularFenster k(this);
    // The output kind is always filtered. Group and form kind narrow the list further only for a
    // slot, so team and program scope see the forms of all groups.
    k.Ausgabefilter = ausgabe;
    if (slot) {
        k.Gruppenfilter = slot->Formulargruppe;
        k.Artfilter = formularart(slot, Bereich);
    }
    // Receives what the catalogue writes into its target field. It is thrown away here, because
    // the page shows the description and not that value.
    QLineEdit datei;
    k.Zielfeld = &datei;
    k.UebernehmenZeigen(true);
    ModalZeigen(&k);
    // the description of the row taken, else of the form the scope names
    feld->setText(k.Bezeichnung.isEmpty() ? layoutText(slot, Bereich, ausgabe) : k.Bezeichnung);
}

void TWeboptionen::WertelisteZeigen(const QString &art, QLineEdit *ziel)
{
    // Does nothing as long as Werte is null.
    if (!Werte)
        return;
    WerteAuswahlZeigen(art, ziel, false);
    // Returns the focus to the field so the user can go on editing there.
    ziel->setFocus();
}

void TWeboptionen::closeEvent(QCloseEvent *e)
{
    // Catches the window's close button while an FTP connection is open; done does the same for
    // the other ways out.
    if (WebUpload().Ftp.Verbunden()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TWeboptionen::done(int r)
{
    // Ok, Abbrechen and Escape all end here. While connected the dialog stays open, and for Ok
    // that means the values are already stored although the window remains.
    if (WebUpload().Ftp.Verbunden())
        return;
    // Makes the next showing load the values and the scope again; without it the reused window
    // would keep the old ones.
    m_initialisiert = false;
    QDialog::done(r);
}

TWeboptionen &WeboptionenFenster()
{
    // Created at the first call, which therefore needs a running QApplication, and then kept until
    // the program ends.
    static TWeboptionen *f = [] {
        auto *g = new TWeboptionen;
        // Done here and not in the constructor, because WebTexteAnmelden also builds short-lived
        // windows whose status bars must not be registered.
        WebstatusFensterSetzen(g->StatusBar);
        return g;
    }();
    return *f;
}

bool WeboptionenZeigen()
{
    // True only after Ok; every other way of closing counts as cancelled.
    return ModalZeigen(&WeboptionenFenster()) == mrOk;
}

void WebTexteAnmelden()
{
    // The static makes repeated calls harmless: the source is registered once.
    static const bool texte = [] {
        TexteQuelleRegistrieren([](TTextSammler &s) {
            // Temporary windows, built when the texts are collected and never shown, so no
            // settings are loaded and the shared window is not touched.
            TWeboptionen w;
            s.FormTexteSammeln(&w, QStringLiteral("Internet"));
            TFtpServer f;
            s.FormTexteSammeln(&f, QStringLiteral("Allgemein"));
            // Notices are created at run time and cannot be found in a window, so they are listed
            // by hand. The text must match the one at the place of use letter for letter,
            // including the blank before the "!", and a new notice has to be added here too.
            for (const char *t : {"Das Passwort ist nicht korrekt !", "Spiel korrekt übertragen !",
                                  "Wettkampf korrekt übertragen !", "Die ausgewählten Einträge löschen ?",
                                  "Webbericht korrekt übertragen !", "Keine Adresse vorhanden !",
                                  "Daten korrekt übertragen !"})
                s.Text(QStringLiteral("Hinweis"), QString::fromUtf8(t));
            // Status messages go into a group of their own, "Laufzeit", apart from the notices.
            for (const char *t : {"Übertragung beendet", "Übertragung gescheitert"})
                s.Text(QStringLiteral("Laufzeit"), QString::fromUtf8(t));
        });
        return true;
    }();
    (void)texte;
}
