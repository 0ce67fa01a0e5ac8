/*
 * Builds the mail window and carries a mail from its fields to the SMTP worker or the desktop's
 * mail program. The shared request from EmailAuftragDaten() holds what a caller asks for;
 * Vorbereiten() fills the fields from it or from the current slot, and BtnSendenClick() with
 * einzelnSenden() writes the fields back before sending. SMTP finishes later in smtpFertig(),
 * while the mail program answers at once. Both leave their outcome in m_ergebnis, which
 * closeEvent() reports. List and serial runs advance through TimerSend. One window is reused, so
 * Vorbereiten() has to run before each showing.
 */
#include "comms/mail/emailsenden.h"

#include "comms/mail/emailadressen.h"
#include "comms/mail/mailadressbuch.h"
#include "comms/mail/mailanhangliste.h"
#include "comms/mail/mailarchiv.h"
#include "comms/mail/mailarchivansicht.h"
#include "comms/mail/mailwerkzeuge.h"
#include "comms/mail/mailplatzhalter.h"
#include "comms/mail/mailversand.h"
#include "comms/mail/serienmail.h"
#include "competitions/common/datenlistebindung.h"
#include "comms/mail/standardmailer.h"
#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/rtf/rtfleser.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An address field whose drop-down is a window (the address book or the mailing lists) when one
// is set, else its own list.
class TAufklappfeld : public QComboBox {
public:
    // Runs inside showPopup(). The window's callbacks open a modal dialog there, so the combo
    // box's own list does not open as well.
    std::function<void()> Aufklappen;
    void showPopup() override
    {
        if (Aufklappen)
            Aufklappen();
        else
            QComboBox::showPopup();
    }
};

// NoInsert keeps text confirmed with Enter from becoming a list entry; such an entry would have no
// address in its item data. The field has no parent until a layout takes it.
TAufklappfeld *adressfeld()
{
    auto *c = new TAufklappfeld;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// For display: "/a/x.pdf" and "/b/y.txt" give "x.pdf;y.txt", an empty list gives an empty text.
// The folders are lost, so the paths themselves stay in the request.
QString dateinamen(const QStringList &pfade)
{
    QStringList n;
    for (const QString &p : pfade)
        n << QFileInfo(p).fileName();
    return n.join(QLatin1Char(';'));
}

}  // namespace

// Only builds and connects; the values come from Vorbereiten(). The toolbar and the archive need
// the editor or the status bar, so they are created late and put into their place in the layout by
// index.
TEmailSenden::TEmailSenden(TDatenbank *db, QWidget *parent) : QDialog(parent), m_db(db), m_versand(new TMailVersand(this))
{
    setWindowTitle(QStringLiteral("eMail"));
    auto *l = new QVBoxLayout(this);
    LAdressdaten = new QLabel;
    l->addWidget(LAdressdaten);
    m_adressteil = new QWidget;
    auto *f = new QFormLayout(m_adressteil);
    f->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_adressteil);
    EEmailVon = new QLineEdit;
    EEmailAbsender = new QLineEdit;
    TAufklappfeld *an = adressfeld(), *cc = adressfeld(), *bcc = adressfeld();
    EEmailAdresse = an;
    EEmailCC = cc;
    EEmailBCC = bcc;
    // adressbuchAufklappen() tells the recipient from the copy fields by comparing the pointer
    // passed here with EEmailAdresse.
    an->Aufklappen = [this] { adressbuchAufklappen(EEmailAdresse); };
    cc->Aufklappen = [this] { adressbuchAufklappen(EEmailCC); };
    bcc->Aufklappen = [this] { adressbuchAufklappen(EEmailBCC); };
    EEmailBetreff = new QLineEdit;
    EEmailAnhang = new QLineEdit;
    EEmailAbsender->setObjectName(QStringLiteral("EEmailAbsender"));
    EEmailAdresse->setObjectName(QStringLiteral("EEmailAdresse"));
    EEmailBetreff->setObjectName(QStringLiteral("EEmailBetreff"));
    EEmailAnhang->setReadOnly(true);
    f->addRow(QStringLiteral("Absender:"), EEmailVon);
    f->addRow(QStringLiteral("eMail-Adresse:"), EEmailAbsender);
    f->addRow(QStringLiteral("An:"), EEmailAdresse);
    f->addRow(QStringLiteral("CC:"), EEmailCC);
    f->addRow(QStringLiteral("BCC:"), EEmailBCC);
    TAufklappfeld *liste = adressfeld();
    EEmailListe = liste;
    liste->Aufklappen = [this] { listenAufklappen(); };
    f->addRow(QStringLiteral("Mailingliste:"), EEmailListe);
    f->addRow(QStringLiteral("Betreff:"), EEmailBetreff);
    BtnAnhang = new QPushButton(QStringLiteral("Datei suchen"));
    EEmailAnhangListe = new TMailAnhangliste;
    // The paths live in the request and this field just mirrors their names, so a change made
    // through the drop-down has to refresh it.
    EEmailAnhangListe->Geaendert = [this] { EEmailAnhang->setText(dateinamen(EmailAuftragDaten().Anhaenge)); };
    auto *anhang = new QHBoxLayout;
    anhang->addWidget(EEmailAnhang, 1);
    anhang->addWidget(EEmailAnhangListe);
    anhang->addWidget(BtnAnhang);
    f->addRow(QStringLiteral("Anhang:"), anhang);

    auto *mailer = new QGroupBox(QStringLiteral("Mailer"));
    auto *ml = new QHBoxLayout(mailer);
    CBDirekt = new QCheckBox(QStringLiteral("direkt versenden"));
    CBMapi = new QCheckBox(QStringLiteral("Standardmailer"));
    CBEmailSave = new QCheckBox(QStringLiteral("Mail speichern"));
    ml->addWidget(CBDirekt);
    ml->addWidget(CBMapi);
    ml->addWidget(CBEmailSave);
    l->addWidget(mailer);
    LHinweis1 = new QLabel;
    LHinweis2 = new QLabel;
    ProgressBar = new QProgressBar;
    l->addWidget(LHinweis1);
    l->addWidget(LHinweis2);
    l->addWidget(ProgressBar);
    RichViewEdit = new QTextEdit;
    RichViewEdit->setObjectName(QStringLiteral("RichViewEdit"));
    RichViewEdit->setAcceptRichText(true);
    l->addWidget(RichViewEdit, 1);
    Werkzeuge = new TMailWerkzeuge(RichViewEdit);
    l->insertWidget(l->indexOf(RichViewEdit), Werkzeuge);
    auto *knopfzeile = new QHBoxLayout;
    BtnMailliste = new QPushButton(QStringLiteral("gesendete eMails"));
    knopfzeile->addWidget(BtnMailliste);
    BtnSenden = new QPushButton(QStringLiteral("Senden"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    knopfzeile->addStretch();
    knopfzeile->addWidget(BtnSenden);
    knopfzeile->addWidget(BtnAbbrechen);
    l->addLayout(knopfzeile);
    StatusBar = new QStatusBar;
    l->addWidget(StatusBar);
    TimerSend = new QTimer(this);
    // Pace of a run: at one step per 500 ms, 20 mails need at least 10 seconds.
    TimerSend->setInterval(500);
    Archiv = new TMailArchivAnsicht(m_db, RichViewEdit, StatusBar);
    Archiv->hide();
    // Directly behind the address part, so the archive appears in its place when one is hidden and
    // the other shown.
    l->insertWidget(l->indexOf(m_adressteil) + 1, Archiv, 1);
    // druckfelder() is called when the action fires, so the print carries the field texts of that
    // moment.
    Archiv->PopupDrucken->addAction(QStringLiteral("Liste drucken"), this, [this] { Archiv->ListeDrucken(druckfelder()); });
    Archiv->PopupDrucken->addAction(QStringLiteral("Mail drucken"), this, [this] { Archiv->MailDrucken(druckfelder()); });
    connect(Werkzeuge->BtnEmailDrucken, &QToolButton::clicked, this, [this] { Archiv->MailDrucken(druckfelder()); });
    connect(Werkzeuge->BtnSeiteEinrichten, &QToolButton::clicked, Archiv, &TMailArchivAnsicht::FormularMail);
    connect(BtnMailliste, &QPushButton::clicked, this, &TEmailSenden::BtnMaillisteClick);
    connect(Archiv->BtnEmail, &QPushButton::clicked, this, &TEmailSenden::BtnEmailClick);

    // The boxes form a pair, each setting the other to its opposite. The mutual calls end because
    // setChecked() emits toggled only on a real change: unticking CBDirekt ticks CBMapi, whose
    // handler finds CBDirekt already off.
    connect(CBDirekt, &QCheckBox::toggled, this, [this](bool an) { CBMapi->setChecked(!an); });
    connect(CBMapi, &QCheckBox::toggled, this, [this](bool an) { CBDirekt->setChecked(!an); });
    connect(EEmailAdresse, qOverload<int>(&QComboBox::activated), this, &TEmailSenden::adresseGewaehlt);
    // textEdited fires for typing but not for setEditText(). A recipient typed by hand thus ends
    // list mode, while one filled in by code leaves it alone; with textChanged a list run would
    // end itself when showing its next entry.
    connect(EEmailAdresse->lineEdit(), &QLineEdit::textEdited, this, &TEmailSenden::listenmodusBeenden);
    connect(EEmailCC, qOverload<int>(&QComboBox::activated), this, [this](int i) { kopieGewaehlt(EEmailCC, i); });
    connect(EEmailBCC, qOverload<int>(&QComboBox::activated), this, [this](int i) { kopieGewaehlt(EEmailBCC, i); });
    connect(BtnAnhang, &QPushButton::clicked, this, &TEmailSenden::anhangSuchen);
    connect(BtnSenden, &QPushButton::clicked, this, &TEmailSenden::BtnSendenClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &TEmailSenden::close);
    connect(m_versand, &TMailVersand::Fertig, this, &TEmailSenden::smtpFertig);
    connect(TimerSend, &QTimer::timeout, this, &TEmailSenden::TimerSendGo);
    connect(EEmailListe, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0)
            ListeVorbereiten(EEmailListe->itemText(i), QStringLiteral("eMail zu senden"));
    });
    for (QPushButton *b : {BtnSenden, BtnAbbrechen, BtnAnhang, BtnMailliste})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });

    // above 100 % the window scales; the list and attachment drop-downs keep their unscaled width
    const int listenbreite = EEmailListe->sizeHint().width(), anhangbreite = EEmailAnhangListe->sizeHint().width();
    FensterSkalieren(this, UiUmgebung().DialogSize);
    if (UiUmgebung().DialogSize > 100) {
        EEmailListe->setFixedWidth(listenbreite);
        EEmailAnhangListe->setFixedWidth(anhangbreite);
    }
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// Keys taken by FunktionstasteWeitergeben() stop here. The rest go to QDialog, which turns Escape
// into reject() and so into the same way out as closing the window.
void TEmailSenden::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}

// Removes the image files of a send that never reached smtpFertig(); they would otherwise stay in
// the temporary directory.
TEmailSenden::~TEmailSenden() { bilderLoeschen(); }

bool TEmailSenden::SendetGerade() const { return m_versand->Aktiv(); }

// Adds one file per call and does not look for duplicates, so a file chosen twice is attached
// twice. An empty path means the choice was cancelled and leaves the request as it is.
void TEmailSenden::anhangSuchen()
{
    const QString pfad = Dateiwahl ? Dateiwahl() : QFileDialog::getOpenFileName(this, QStringLiteral("Datei suchen"));
    if (pfad.isEmpty())
        return;
    TEmailAuftrag &a = EmailAuftragDaten();
    a.Anhaenge << pfad;
    EEmailAnhang->setText(dateinamen(a.Anhaenge));
}

// Fills the address and list boxes from the club database. Without a connection or without the
// table MAILADRESSE all four stay empty, the mailing lists included, and can still be typed into.
void TEmailSenden::adressbuchLaden()
{
    for (QComboBox *c : {EEmailAdresse, EEmailCC, EEmailBCC, EEmailListe})
        c->clear();
    if (!m_db || !m_db->DBClubdaten.Verbunden() || !m_db->TabelleVorhanden(QStringLiteral("MAILADRESSE")))
        return;
    try {
        QSqlQuery q = SqlVorbereiten(*m_db, QStringLiteral("SELECT NAME, ADRESSE FROM MAILADRESSE ORDER BY NAME"));
        SqlAusfuehren(q);
        // The name is the visible text and the address the item data; adresseGewaehlt() and
        // kopieGewaehlt() rely on this split.
        while (q.next())
            for (QComboBox *c : {EEmailAdresse, EEmailCC, EEmailBCC})
                c->addItem(q.value(0).toString(), q.value(1).toString());
    } catch (const TDatenbankFehler &) {
        // the fields stay free text
    }
    // A try block of its own, so that a failed address query does not cost the mailing lists. The
    // table has a row per entry: without DISTINCT a list of 30 entries would appear 30 times.
    try {
        QSqlQuery q = SqlVorbereiten(*m_db, QStringLiteral("SELECT DISTINCT LISTE FROM MAILLISTE ORDER BY LISTE"));
        SqlAusfuehren(q);
        while (q.next())
            EEmailListe->addItem(q.value(0).toString());
    } catch (const TDatenbankFehler &) {
    }
    // A combo box selects the first item added to it while empty. Index -1 takes that back and
    // clears the edit line, so no address is preset.
    for (QComboBox *c : {EEmailAdresse, EEmailCC, EEmailBCC, EEmailListe})
        c->setCurrentIndex(-1);
}

// Resets the run state, then fills the fields from the first source that applies: the current
// slot, a serial request, the plain request. A serial request therefore counts only while no slot
// is current. adressbuchLaden() has to come before the filling, because reloading the boxes
// empties their text.
void TEmailSenden::Vorbereiten()
{
    TEmailAuftrag &a = EmailAuftragDaten();
    m_ergebnis = 0;
    m_listenmodus = false;
    m_plan.clear();
    m_zuSenden = m_gesendet = 0;
    m_serienmodus = false;
    adressbuchLaden();
    // An earlier serial preparation may have disabled them. Their state matters beyond the looks:
    // BtnSendenClick() demands a recipient only while EEmailAdresse is enabled.
    for (QComboBox *c : {EEmailAdresse, EEmailCC, EEmailBCC})
        c->setEnabled(true);
    LHinweis1->hide();
    LHinweis2->hide();
    ProgressBar->hide();
    EEmailAnhang->setText(dateinamen(a.Anhaenge));
    if (const TWettkDef *w = AktWettk()) {
        // the current slot's mail settings
        EEmailVon->setText(w->EmailVon);
        EEmailAbsender->setText(w->EmailAbsender);
        EEmailListe->setEditText(w->EmailListe);
        if (!w->EmailListe.isEmpty()) {
            ListeVorbereiten(w->EmailListe, QStringLiteral("Datensätze zu senden"));
        } else {
            // EmailAn is a name in the address book, not an address. If it is not found, recipient
            // and mail text stay empty, and the subject is still worked out from the settings.
            TAdressbucheintrag e;
            const bool da = m_db && AdressbuchLesen(*m_db, w->EmailAn, e);
            EEmailAdresse->setEditText(da ? e.Adresse : QString());
            for (QComboBox *c : {EEmailCC, EEmailBCC}) {
                c->setEditText(QString());
                // "liste" is the text kopieGewaehlt() appends to. It has to be set together with
                // the edit text, or the next pick would bring back the copies of an earlier mail.
                c->setProperty("liste", QString());
            }
            Mailname = w->EmailAn;
            const TMailQuelle q = AktuelleMailQuelle(Mailname);
            QString betreff = BetreffPlatzhalterErsetzen(AdressbuchBetreff(e, VorwEmailBetreff), q);
            // Tested after the replacement, so a subject whose placeholders all turn out empty
            // falls back to the slot's subject too.
            if (betreff.isEmpty())
                betreff = BetreffPlatzhalterErsetzen(w->EmailBetreff, q);
            EEmailBetreff->setText(betreff);
            mailtextLaden(da ? e.Mailtext : QString());
        }
    } else if (a.Serienmail) {
        // serial mode: the recipients come from the ticked rows, the sender fields stay
        m_serienmodus = true;
        for (QComboBox *c : {EEmailAdresse, EEmailCC, EEmailBCC}) {
            c->setEditText(QString());
            c->setProperty("liste", QString());
            c->setEnabled(false);
        }
        Mailname.clear();
        QAbstractItemModel *sicht = Datenliste->Sicht();
        // Without a view there is nothing to send and the count is 0. With 12 ticked rows the hint
        // reads "12 Datensätze zu senden" before translation.
        m_zuSenden = sicht ? AngehakteZeilen(*sicht) : 0;
        LHinweis1->setText(QString::number(m_zuSenden) + QLatin1Char(' ') +
                           TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Datensätze zu senden")));
        LHinweis2->clear();
        ProgressBar->setValue(0);
        LHinweis1->show();
        LHinweis2->show();
        ProgressBar->show();
    } else {
        // a caller that names the sender (the club's lists and windows) keeps it
        EEmailVon->setText(a.Absendername.isEmpty() ? VorwEmailVon : a.Absendername);
        EEmailAbsender->setText(a.Absenderadresse.isEmpty() ? VorwEmailAbsender : a.Absenderadresse);
        EEmailAdresse->setEditText(QString());
        Mailname.clear();
        EEmailCC->setEditText(a.CC);
        EEmailCC->setProperty("liste", a.CC);
        EEmailBCC->setEditText(a.BCC);
        EEmailBCC->setProperty("liste", a.BCC);
        EEmailBetreff->setText(VorwEmailBetreff);
        mailtextLaden(a.Mailtextdatei);
    }
    // 0 preselects SMTP, a value above 0 the mail program. Both boxes are set explicitly: in a new
    // window both are off, and setChecked(false) on the first emits nothing that would tick the
    // second.
    CBDirekt->setChecked(EmailStandard == 0);
    CBMapi->setChecked(EmailStandard > 0);
    CBEmailSave->setChecked(EmailSave);
    {
        const QSignalBlocker sb(Werkzeuge);
        Werkzeuge->CSchrift->setEditText(QStringLiteral("Arial"));
        Werkzeuge->CGroesse->setEditText(QStringLiteral("10"));
    }
    HintergrundSetzen(this, ColorEmail);
    // The window may have been closed in the archive view; this brings back the address part and
    // the editable body.
    BtnEmailClick();
    StatusBar->clearMessage();
    // A mail handed to the mail program closes the window with both buttons still disabled, so
    // they are enabled for the next showing.
    knoepfe(true);
    m_schliessenErlaubt = true;
}

// isHidden() tells the archive's own state. isVisible() would also be false whenever the whole
// window is not on screen.
bool TEmailSenden::ArchivGezeigt() const { return !Archiv->isHidden(); }

// The archive works on the same editor as the mail being written, so the editor is locked and
// sending is off while it is up. The text in the editor is not put aside here, and BtnEmailClick()
// does not restore it.
void TEmailSenden::BtnMaillisteClick()
{
    BtnSenden->setEnabled(false);
    BtnMailliste->hide();
    m_adressteil->hide();
    Archiv->show();
    Archiv->Laden();
    RichViewEdit->setReadOnly(true);
    LAdressdaten->setText(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("gespeicherte Mails")));
}

void TEmailSenden::BtnEmailClick()
{
    BtnSenden->setEnabled(true);
    Archiv->hide();
    m_adressteil->show();
    BtnMailliste->show();
    RichViewEdit->setReadOnly(false);
    LAdressdaten->setText(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Adressdaten")));
    StatusBar->clearMessage();
}

// Filled by position, so the order here must match the members of TMailDruckfelder; as all are
// texts, a swap would compile unnoticed.
TMailDruckfelder TEmailSenden::druckfelder() const
{
    return {EEmailVon->text(),        EEmailAbsender->text(),   EEmailAdresse->currentText(), EEmailCC->currentText(),
            EEmailBCC->currentText(), EEmailBetreff->text(),    EEmailAnhang->text()};
}

// Covers the two buttons only. Escape and the title bar still ask for a close, which closeEvent()
// controls through m_schliessenErlaubt.
void TEmailSenden::knoepfe(bool an)
{
    BtnSenden->setEnabled(an);
    BtnAbbrechen->setEnabled(an);
}

// Checks the input, then starts a list run, a serial run or a single mail. The checks return
// before buttons and close lock are touched, so the window stays usable after a hint.
void TEmailSenden::BtnSendenClick()
{
    TEmailAuftrag &a = EmailAuftragDaten();
    m_ergebnis = 0;
    a.Absendername = EEmailVon->text();
    a.Absenderadresse = EEmailAbsender->text().trimmed();
    if (a.Absenderadresse.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Bitte tragen Sie Ihre eMail-Adresse ein !")));
        return;
    }
    // A serial run has the field disabled, since its recipients come from the ticked rows, and is
    // let through without an address.
    if (EEmailAdresse->isEnabled() && EEmailAdresse->currentText().trimmed().isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Bitte tragen Sie eine eMail-Adresse ein !")));
        return;
    }
    // A refused close enables the button again while the worker is still busy; a second start is
    // ignored here.
    if (m_versand->Aktiv())
        return;
    // Asked for EmailStandard 1 and outside serial runs. Yes ticks CBDirekt, which the code below
    // reads again; any other answer goes on with the mail program.
    if (!CBDirekt->isChecked() && !m_serienmodus && EmailStandard == 1 &&
        FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Mailprogramm des Desktops kann nicht ohne sein Fenster senden !")),
                    TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Stattdessen direkt über den SMTP-Server senden ?"))) == mrJa)
        CBDirekt->setChecked(true);
    knoepfe(false);
    m_schliessenErlaubt = false;
    // Nothing is sent here: the first step comes with the first timer tick, after 500 ms.
    if (m_listenmodus) {
        m_gesendet = 0;
        m_zuSenden = static_cast<int>(m_plan.size());
        TimerSend->start();
        return;
    }
    if (m_serienmodus) {
        m_naechsteZeile = 0;
        m_gesendet = 0;
        TimerSend->start();
        return;
    }
    einzelnSenden(QStringLiteral("eMail"), CBDirekt->isChecked());
    // The mail program has already answered, so the window closes here, and the lock must go first
    // or closeEvent() would refuse. An SMTP send has merely been started; smtpFertig() closes the
    // window for it.
    if (!CBDirekt->isChecked()) {
        m_schliessenErlaubt = true;
        close();
    }
}

// Takes recipient, copies and subject from the fields on each call, so the fields must show the
// right entry beforehand. The sender is already in the request from BtnSendenClick(). The cloned
// document has no owner, hence the scoped pointer.
void TEmailSenden::einzelnSenden(const QString &titel, bool smtp)
{
    TEmailAuftrag &a = EmailAuftragDaten();
    a.An = EEmailAdresse->currentText().trimmed();
    a.CC = EEmailCC->currentText().trimmed();
    a.BCC = EEmailBCC->currentText().trimmed();
    a.Betreff = EEmailBetreff->text();
    QScopedPointer<QTextDocument> kopie(RichViewEdit->document()->clone());
    NachrichtPlatzhalterErsetzen(*kopie, AktuelleMailQuelle(Mailname));
    // Kept in a member because an SMTP send is stored only in smtpFertig(), when the copy no
    // longer exists.
    m_gefuellt = kopie->toHtml().toUtf8();
    if (smtp) {
        // m_bilder is the only record of the previous mail's image files, so they are deleted
        // before it is filled again. The new files have to stay on disk until smtpFertig().
        bilderLoeschen();
        const QString html = HtmlMitBildern(*kopie, TempDir.isEmpty() ? QDir::tempPath() : TempDir, titel, m_bilder);
        a.Nachricht = html.split(QLatin1Char('\n'));
        a.Inhaltstyp = QStringLiteral("text/html");
        TSmtpNachricht n = SmtpNachrichtAusAuftrag(a);
        // Added to this message and not to the request; otherwise the attachment field and the
        // archive would list the images as chosen files, and the next mail would carry them along.
        n.Anhaenge << m_bilder;
        StatusBar->showMessage(TextNachGruppe(QStringLiteral("Status"), QStringLiteral("Bitte warten, Nachricht wird versendet !")));
        m_versand->Starten(n);
        return;
    }
    a.Nachricht = kopie->toPlainText().split(QLatin1Char('\n'));
    a.Inhaltstyp = QStringLiteral("text/html");
    // the mail program only takes the mail over: it is sent there, not here
    const int r = MapiSenden();
    if (r == 1)
        StatusBar->showMessage(TextNachGruppe(QStringLiteral("Status"), UebergebenText));
    // 1 from MapiSenden() means handed over, but in m_ergebnis it means sent by SMTP, so it
    // becomes 3. The values 0 and 2 are taken as they are, and a 2 from an earlier mail of the run
    // stays.
    if (m_ergebnis < 2)
        m_ergebnis = r == 1 ? ErgebnisUebergeben : r;
}

// Replaces whatever is in the editor; an empty name just clears it.
void TEmailSenden::mailtextLaden(const QString &datei)
{
    RichViewEdit->clear();
    if (datei.isEmpty())
        return;
    // A relative name is looked up in DatenDir, an absolute path is kept as it is.
    const QString pfad = QDir(DatenDir).absoluteFilePath(datei);
    if (!datei.endsWith(QLatin1String(".rvf"), Qt::CaseInsensitive)) {
        // any other name is read as RTF
        RtfDateiLesen(pfad, *RichViewEdit->document());
        return;
    }
    // The .rvf file is read as UTF-8 HTML. If it cannot be opened, the editor stays empty and no
    // message appears.
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly))
        RichViewEdit->setHtml(QString::fromUtf8(f.readAll()));
}

// Works on the request and not on the fields, so it can run without the window; the caller has to
// have filled the request.
int TEmailSenden::MapiSenden()
{
    const TEmailAuftrag &a = EmailAuftragDaten();
    const int r = StandardmailerSenden({a.An, a.CC, a.BCC, a.Betreff, a.Nachricht.join(QLatin1Char('\n')), a.Anhaenge});
    // Without the window m_gefuellt may still hold the body of an earlier mail, so an empty text
    // is stored instead.
    if (r == 1 && CBEmailSave->isChecked())
        MailSpeichern(isVisible() ? m_gefuellt : QByteArray(), true);
    return r;
}

// Recipient, subject and attachments come from the request, which must still describe the mail
// just sent. The mail is already out at this point, so a database error becomes a hint and is not
// passed on. Without a database nothing is stored.
void TEmailSenden::MailSpeichern(const QByteArray &text, bool uebergeben)
{
    if (!m_db)
        return;
    const TEmailAuftrag &a = EmailAuftragDaten();
    try {
        ::MailSpeichern(*m_db, TArchivMail{a.An, a.CC, a.BCC, a.Betreff, a.Anhaenge, text, uebergeben}, Uhr::jetzt());
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(uebergeben ? QStringLiteral("Die Mail wurde an das Mailprogramm übergeben, aber nicht gespeichert !")
                                 : QStringLiteral("Die Mail wurde gesendet, aber nicht gespeichert !"),
                      e.Text());
    }
}

// End of one SMTP mail. Stores it if wanted, deletes its image files and, for a single mail,
// closes the window.
void TEmailSenden::smtpFertig(bool ok, const QString &fehler)
{
    StatusBar->showMessage(ok ? QString() : fehler);
    // A failure sticks for the whole run: the outcomes good, failed, good give 1, 2, 2, so the
    // close reports an error even if the last mail went through.
    if (!ok)
        m_ergebnis = 2;
    else if (m_ergebnis != 2)
        m_ergebnis = 1;
    if (ok && CBEmailSave->isChecked())
        MailSpeichern(m_gefuellt);
    bilderLoeschen();
    // a run closes through its timer; a window closed meanwhile stays closed and reports nothing more
    if (m_listenmodus || m_serienmodus || !isVisible())
        return;
    m_schliessenErlaubt = true;
    knoepfe(true);
    close();
}

// Clearing the list makes a second call harmless; a file that is already gone is passed over.
void TEmailSenden::bilderLoeschen()
{
    for (const QString &b : std::as_const(m_bilder))
        QFile::remove(b);
    m_bilder.clear();
}

// QDialog's own reject() would hide the window without a close event, bypassing the lock and the
// result message.
void TEmailSenden::reject() { close(); }

// The first request during a send is refused but lifts the lock, so the second one goes through.
// Then the result is reported, and the request and the timer are reset for the next use.
void TEmailSenden::closeEvent(QCloseEvent *e)
{
    if (!m_schliessenErlaubt) {
        // refused once while a send runs; the next request closes
        knoepfe(true);
        m_schliessenErlaubt = true;
        e->ignore();
        return;
    }
    // Ends a list or serial run that is still going; no further mail is started from a closed
    // window.
    TimerSend->stop();
    if (m_ergebnis == 1)
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Alles korrekt übertragen !")));
    else if (m_ergebnis == ErgebnisUebergeben)
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), UebergebenText),
                      TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Gesendet wird sie erst aus dem Mailprogramm.")));
    else if (m_ergebnis == 2)
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Fehler bei der Übertragung !")));
    m_ergebnis = 0;
    // Left set, it would turn the next ordinary mail without a current slot into a serial one.
    EmailAuftragDaten().Serienmail = false;
    PlatzhalterauswahlSchliessen();
    e->accept();
    done(QDialog::Accepted);
}

TEmailSenden &EmailSenden()
{
    // one window for the run; built again when the database it reads was replaced, so that it
    // never reads through a database that is gone
    static QPointer<TEmailSenden> fenster;
    static TDatenbank *fuer = nullptr;
    // Deleting sets the QPointer to null, so the next test builds the new window. The same happens
    // if the window was destroyed elsewhere.
    if (fenster && fuer != Datenbank)
        delete fenster;
    if (!fenster) {
        fenster = new TEmailSenden(Datenbank);
        fuer = Datenbank;
    }
    return *fenster;
}

// The address is entered after Vorbereiten(), which would overwrite it. One made of blanks counts
// as none.
void EmailFormularZeigen(const QString &adresse)
{
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    if (!adresse.trimmed().isEmpty())
        f.EEmailAdresse->setEditText(adresse.trimmed());
    ModalZeigen(&f);
}

// The request has to be complete before Vorbereiten(), which picks the serial mode from it.
// Attachments are dropped because Vorbereiten() keeps those left from an earlier mail.
void SerienmailZeigen(const QString &absendername, const QString &absenderadresse)
{
    TEmailAuftrag &a = EmailAuftragDaten();
    a.Absendername = absendername;
    a.Absenderadresse = absenderadresse;
    a.Anhaenge.clear();
    a.Serienmail = true;
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    ModalZeigen(&f);
}

// Skips Vorbereiten(), so the storing option, which MapiSenden() reads from the check box, is set
// here from the settings.
int EmailProgrammSenden()
{
    TEmailSenden &f = EmailSenden();
    f.CBEmailSave->setChecked(EmailSave);
    return f.MapiSenden();
}
