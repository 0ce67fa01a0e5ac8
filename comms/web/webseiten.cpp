/*
 * Builds the pages of the web settings window from code and keeps their controls consistent with
 * each other. Small helpers create named fields and buttons in form rows, the page constructors
 * put them together, and signal handlers enable, clear or untick what depends on a box or a text.
 * The interval choice is shared by the website page and the ticker page and translates between
 * tick boxes and one number. Sending is not done here; the pages just expose their controls.
 * Handlers hang partly on `toggled`, which also follows changes made by code, and partly on
 * `clicked`, which does not, so code that fills a page must mind the difference.
 */
#include "comms/web/webseiten.h"

#include "comms/web/webwerte.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The field is created without a parent; addRow puts it under the group box that carries the form,
// which then owns it. Titles are read as UTF-8 for the umlauts, object names are plain ASCII.
QLineEdit *feld(QFormLayout *f, const char *titel, const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    f->addRow(QString::fromUtf8(titel), e);
    return e;
}

QLineEdit *kennwortFeld(QFormLayout *f, const char *titel, const char *name)
{
    QLineEdit *e = feld(f, titel, name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QCheckBox *box(const char *text, const char *name)
{
    auto *c = new QCheckBox(QString::fromUtf8(text));
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QPushButton *knopf(const char *text, const char *name, const char *hinweis = nullptr)
{
    auto *b = new QPushButton(QString::fromUtf8(text));
    // Bound to `pressed`, so the click sound comes when the button goes down, before a `clicked`
    // handler starts its work.
    QObject::connect(b, &QPushButton::pressed, b, [] { KlickSpielen(); });
    b->setObjectName(QString::fromLatin1(name));
    if (hinweis)
        b->setToolTip(QString::fromUtf8(hinweis));
    return b;
}

// A field with a small button after it.
QPushButton *feldknopf(QFormLayout *f, QLineEdit *e, const char *name)
{
    // Works on the last row of the form, so it must be called before another row is added after
    // `e`.
    const int zeile = f->rowCount() - 1;
    auto *reihe = new QHBoxLayout;
    QLayoutItem *alt = f->itemAt(zeile, QFormLayout::FieldRole);
    // The cell has to be emptied before the row layout can take it. removeItem hands the item
    // over, hence the delete; that frees the layout item alone, the field itself lives on and
    // moves into the new row.
    f->removeItem(alt);
    delete alt;
    reihe->addWidget(e, 1);
    QPushButton *b = knopf("...", name);
    b->setMaximumWidth(30);
    reihe->addWidget(b);
    f->setLayout(zeile, QFormLayout::FieldRole, reihe);
    return b;
}

QLineEdit *minutenFeld(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(60);
    return e;
}

} // namespace

// Makes tick boxes behave like radio buttons. Pressing clears the whole group, the pressed box
// included, and the release then toggles that box on. So a click on an already ticked box leaves
// it ticked, and a click cannot untick it. setChecked from code does not emit `pressed` and is not
// restricted. The list is captured by value because callers pass temporaries.
void EinerAusGruppe(const QList<QCheckBox *> &gruppe)
{
    for (QCheckBox *c : gruppe)
        QObject::connect(c, &QCheckBox::pressed, c, [gruppe] {
            for (QCheckBox *x : gruppe)
                x->setChecked(false);
        });
}

TWebSeite::TWebSeite(const QString &name, const QString &ueberschrift)
{
    setObjectName(name);
    // Passing `this` installs the column as the page's layout, so group boxes added later become
    // children of the page.
    m_spalte = new QVBoxLayout(this);
    auto *kopf = new QLabel(QStringLiteral("<b>%1</b>").arg(ueberschrift));
    m_spalte->addWidget(kopf);
}

// Appends a titled box to the column and returns its form for the rows. Constructors call it
// before their closing addStretch, since a later box would land below the stretch.
QFormLayout *TWebSeite::gruppe(const QString &titel)
{
    auto *g = new QGroupBox(titel);
    auto *f = new QFormLayout(g);
    m_spalte->addWidget(g);
    return f;
}

// Spreads the interval code over the boxes: 0 is off, a positive number a time span, -1 after a
// set, -2 at a change of players. With 5, Ein and Zeit are ticked; with -2, Ein and Wechsel. The
// number itself is not written into the minutes field here.
void TIntervallWahl::Zeigen(qint32 c)
{
    Ein->setChecked(c != 0);
    Zeit->setChecked(c > 0);
    Satz->setChecked(c == -1);
    Wechsel->setChecked(c == -2);
    // Set directly because `toggled` fires on a change only: on a fresh page Ein is already
    // unticked, so code 0 would otherwise leave the three boxes enabled.
    for (QCheckBox *b : {Zeit, Satz, Wechsel})
        b->setEnabled(c != 0);
}

// The reverse of Zeigen. Ein is not passed on: switching it off unticks the other three, so "off"
// and "on without a kind" give the same arguments.
qint32 TIntervallWahl::Code(qint32 ersatz) const
{
    return Webwerte::Code(Zeit->isChecked(), Minuten->text(), Satz->isChecked(), Wechsel->isChecked(), ersatz);
}

// Wires the boxes once, after intervallBauen has created them. The handlers hold `this`, so the
// object must stay at its address as long as its boxes live. `weitere` names further controls that
// follow the main box.
void TIntervallWahl::Abhaengige(const QList<QWidget *> &weitere)
{
    const auto minuten = [this] { Minuten->setEnabled(Zeit->isEnabled() && Zeit->isChecked()); };
    QObject::connect(Ein, &QCheckBox::toggled, Ein, [this, weitere, minuten](bool an) {
        for (QCheckBox *b : {Zeit, Satz, Wechsel}) {
            b->setEnabled(an);
            // Unticking keeps a disabled choice from still counting in Code().
            if (!an)
                b->setChecked(false);
        }
        for (QWidget *w : weitere) {
            w->setEnabled(an);
            // Boxes in the list also lose their tick when switched off; other controls, such as
            // the path field, are just disabled and keep their content.
            if (auto *c = qobject_cast<QCheckBox *>(w); c && !an)
                c->setChecked(false);
        }
        // Needed although Zeit has its own connection: a change of its enabled state alone emits
        // no `toggled`, yet the minutes field depends on both.
        minuten();
    });
    QObject::connect(Zeit, &QCheckBox::toggled, Zeit, minuten);
    EinerAusGruppe({Zeit, Satz, Wechsel});
}

// Builds the interval choice into a form.
static void intervallBauen(TIntervallWahl &i, QFormLayout *f, const char *ein, const char *prefix)
{
    const QByteArray p(prefix);
    // The prefix names most boxes directly, as in "CBWebUpdateZeit" or "CBLivetickerZeit". The
    // main box and the minutes field do not follow that pattern and are chosen here; a prefix
    // other than "CBWebUpdate" gets the ticker's names.
    i.Ein = box(ein, p == "CBWebUpdate" ? "CBWebUpdate" : "CBLivetickerUpdate");
    i.Zeit = box("nach einer Zeitspanne von", (p + "Zeit").constData());
    i.Minuten = minutenFeld(p == "CBWebUpdate" ? "EWebUpdateInterv" : "ELivetickerInterv");
    i.Einheit = new QLabel(QStringLiteral("Minuten"));
    i.Satz = box("nach einem Satz", (p + "Durchg").constData());
    i.Wechsel = box("bei Spielerwechsel", (p + "Wechsel").constData());
    f->addRow(i.Ein);
    auto *zeit = new QHBoxLayout;
    zeit->addWidget(i.Zeit);
    zeit->addWidget(i.Minuten);
    zeit->addWidget(i.Einheit);
    zeit->addStretch();
    f->addRow(zeit);
    f->addRow(i.Satz);
    f->addRow(i.Wechsel);
}

TSeiteWebserver::TSeiteWebserver() : TWebSeite(QStringLiteral("PanelWebserver"), QStringLiteral("Websever"))
{
    QFormLayout *f = gruppe(QStringLiteral("FTP Server"));
    EFtpHost = feld(f, "Host:", "EFtpHost");
    EFtpPort = feld(f, "Port:", "EFtpPort");
    // Limits typing to at most five digits and allows an empty field; the field owns the
    // validator.
    EFtpPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), EFtpPort));
    EFtpKennung = feld(f, "Benutzer:", "EFtpKennung");
    EFtpPasswort = kennwortFeld(f, "Passwort:", "EFtpPasswort");
    EFtpPfad = feld(f, "Pfad:", "EFtpPfad");
    EBtnFtpPfad = feldknopf(f, EFtpPfad, "EBtnFtpPfad");
    auto *knoepfe = new QHBoxLayout;
    BtnFtpStandard = knopf("Standard", "BtnFtpStandard", "Standardport verwenden");
    BtnFtpEinstellungen = knopf("Einstellungen", "BtnFtpEinstellungen");
    BtnFtpServer = knopf("FTP Server", "BtnFtpServer");
    for (QPushButton *b : {BtnFtpStandard, BtnFtpEinstellungen, BtnFtpServer})
        knoepfe->addWidget(b);
    f->addRow(knoepfe);
    // From here `f` is the form of the second box, so the following rows go there.
    f = gruppe(QStringLiteral("MySQL Datenbank"));
    EMySQLHost = feld(f, "Host:", "EMySQLHost");
    EMySQLDatenbank = feld(f, "Datenbank:", "EMySQLDatenbank");
    EMySQLBenutzer = feld(f, "Benutzer:", "EMySQLBenutzer");
    EMySQLPasswort = kennwortFeld(f, "Passwort:", "EMySQLPasswort");
    m_spalte->addStretch();
    // 21 is the standard control port of FTP.
    QObject::connect(BtnFtpStandard, &QPushButton::clicked, this, [this] { EFtpPort->setText(QStringLiteral("21")); });
}

TSeiteWebsiteLive::TSeiteWebsiteLive() : TWebSeite(QStringLiteral("PanelWebsiteLive"), QStringLiteral("Website live"))
{
    QFormLayout *f = gruppe(QString());
    intervallBauen(Intervall, f, "Homepage aktualisieren", "CBWebUpdate");
    CBWebUpdateJava = box("Update durch JavaScript", "CBWebUpdateJava");
    CBWebUpdateMySQL = box("Update in MySQL Datenbank", "CBWebUpdateMySQL");
    CBWebUpdateHtml = box("Update der HTML-Seite bei Spielende", "CBWebUpdateHtml");
    for (QCheckBox *c : {CBWebUpdateJava, CBWebUpdateMySQL, CBWebUpdateHtml})
        f->addRow(c);
    EWebUpdateLayout = feld(f, "Website:", "EWebUpdateLayout");
    // The layout shows a form's description and is not typed in; the buttons beside and below it
    // are the way to change it.
    EWebUpdateLayout->setReadOnly(true);
    BtnWebUpdateLayout = feldknopf(f, EWebUpdateLayout, "BtnWebUpdateLayout");
    EBtnWebUpdateLayout = knopf("Bearbeiten", "EBtnWebUpdateLayout");
    f->addRow(QString(), EBtnWebUpdateLayout);
    EWebUpdateAdresse = feld(f, "Adresse:", "EWebUpdateAdresse");
    EBtnWebUpdateAdresse = feldknopf(f, EWebUpdateAdresse, "EBtnWebUpdateAdresse");
    EWebUpdatePfad = feld(f, "Pfad:", "EWebUpdatePfad");
    EBtnWebUpdatePfad = feldknopf(f, EWebUpdatePfad, "EBtnWebUpdatePfad");
    auto *knoepfe = new QHBoxLayout;
    BtnSiteErstellen = knopf("Site erstellen", "BtnSiteErstellen");
    BtnUpdateSenden = knopf("Update senden", "BtnUpdateSenden");
    BtnWebseiteBetrachten = knopf("Webseite betrachten", "BtnWebseiteBetrachten");
    BtnHilfe = knopf("?", "BtnHilfe", "Hilfe");
    knoepfe->addWidget(BtnSiteErstellen);
    knoepfe->addWidget(BtnUpdateSenden);
    knoepfe->addWidget(BtnWebseiteBetrachten);
    knoepfe->addWidget(BtnHilfe);
    f->addRow(knoepfe);
    m_spalte->addStretch();
    // The mode boxes and the path hang on the main box: switching the update off unticks all three
    // modes and disables the path.
    Intervall.Abhaengige({CBWebUpdateJava, CBWebUpdateMySQL, CBWebUpdateHtml, EWebUpdatePfad});
    EinerAusGruppe({CBWebUpdateJava, CBWebUpdateMySQL, CBWebUpdateHtml});
    // `toggled` rather than `clicked`, so the dependent fields also follow when the main box or
    // ModusZeigen changes a mode.
    for (QCheckBox *c : {CBWebUpdateJava, CBWebUpdateMySQL, CBWebUpdateHtml})
        QObject::connect(c, &QCheckBox::toggled, this, [this] { ModusAbhaengige(); });
}

// Shows the stored mode: 1 JavaScript, 2 MySQL, 3 HTML, another number none. With the interval
// code 0 no mode is ticked and the controls are disabled, whatever `modus` says.
void TSeiteWebsiteLive::ModusZeigen(qint32 c, qint32 modus)
{
    CBWebUpdateJava->setChecked(c != 0 && modus == 1);
    CBWebUpdateMySQL->setChecked(c != 0 && modus == 2);
    CBWebUpdateHtml->setChecked(c != 0 && modus == 3);
    for (QWidget *w : {static_cast<QWidget *>(CBWebUpdateJava), static_cast<QWidget *>(CBWebUpdateMySQL),
                       static_cast<QWidget *>(CBWebUpdateHtml), static_cast<QWidget *>(EWebUpdatePfad)})
        w->setEnabled(c != 0);
    // Called explicitly, since boxes that already had the right state emit nothing and the
    // dependent fields would keep their old state.
    ModusAbhaengige();
}

// Returns `bisher` when no mode is ticked, so a stored 2 survives switching the update off. Should
// several be ticked by code, the last test wins, HTML before MySQL before JavaScript.
qint32 TSeiteWebsiteLive::Modus(qint32 bisher) const
{
    qint32 m = bisher;
    if (CBWebUpdateJava->isChecked())
        m = 1;
    if (CBWebUpdateMySQL->isChecked())
        m = 2;
    if (CBWebUpdateHtml->isChecked())
        m = 3;
    return m;
}

// The address belongs to the MySQL mode, the layout with its two buttons to the HTML mode.
void TSeiteWebsiteLive::ModusAbhaengige()
{
    EWebUpdateAdresse->setEnabled(CBWebUpdateMySQL->isChecked());
    EBtnWebUpdateAdresse->setEnabled(CBWebUpdateMySQL->isChecked());
    EWebUpdateLayout->setEnabled(CBWebUpdateHtml->isChecked());
    EBtnWebUpdateLayout->setEnabled(CBWebUpdateHtml->isChecked());
    BtnWebUpdateLayout->setEnabled(CBWebUpdateHtml->isChecked());
}

TSeiteLiveticker::TSeiteLiveticker() : TWebSeite(QStringLiteral("PanelLiveticker"), QStringLiteral("Liveticker"))
{
    QFormLayout *f = gruppe(QString());
    ELivetickerVerband = feld(f, "Verband:", "ELivetickerVerband");
    ELivetickerLand = feld(f, "Land:", "ELivetickerLand");
    ELivetickerBezirk = feld(f, "Bezirk:", "ELivetickerBezirk");
    ELivetickerClub = feld(f, "Club:", "ELivetickerClub");
    ELivetickerWettk = feld(f, "Wettkampf:", "ELivetickerWettk");
    ELivetickerPasswort = kennwortFeld(f, "Passwort:", "ELivetickerPasswort");
    intervallBauen(Intervall, f, "aktualisieren", "CBLiveticker");
    auto *knoepfe = new QHBoxLayout;
    BtnLivetickerSenden = knopf("Update senden", "BtnLivetickerSenden");
    BtnLivetickerAufnehmen = knopf("Club im Liveticker aufnehmen", "BtnLivetickerAufnehmen");
    BtnLivetickerBetrachten = knopf("Webseite betrachten", "BtnLivetickerBetrachten");
    BtnLivetickerLoeschen = knopf("Wettkampf löschen", "BtnLivetickerLoeschen");
    for (QPushButton *b : {BtnLivetickerSenden, BtnLivetickerAufnehmen, BtnLivetickerBetrachten, BtnLivetickerLoeschen})
        knoepfe->addWidget(b);
    f->addRow(knoepfe);
    m_spalte->addStretch();
    Intervall.Abhaengige();
    QObject::connect(ELivetickerClub, &QLineEdit::textChanged, this, [this] { ClubChange(); });
    QObject::connect(Intervall.Minuten, &QLineEdit::textChanged, this, [this] { IntervChange(); });
}

// The contest name is open for the club "TOP" alone, compared with exact case. It runs at each
// change of the text, so deleting one letter of "TOP" already clears the contest.
void TSeiteLiveticker::ClubChange()
{
    const bool top = ELivetickerClub->text() == QLatin1String("TOP");
    ELivetickerWettk->setEnabled(top);
    if (!top)
        ELivetickerWettk->clear();
}

// The number also decides its unit: 19 is shown as minutes, 20 as seconds. Empty or unreadable
// text counts as 0 and shows minutes.
void TSeiteLiveticker::IntervChange()
{
    Intervall.Einheit->setText(Intervall.Minuten->text().toInt() >= 20 ? QStringLiteral("Sekunden")
                                                                       : QStringLiteral("Minuten"));
}

TSeiteErgebnisdienst::TSeiteErgebnisdienst()
    : TWebSeite(QStringLiteral("PanelErgebnisdienst"), QStringLiteral("Ergebnisdienst"))
{
    QFormLayout *f = gruppe(QString());
    CBWebergebnisPost = box("Ergebnis senden mit Formular (Post)", "CBWebergebnisPost");
    f->addRow(CBWebergebnisPost);
    EWebergebnisListe = feld(f, "Feldnamen:", "EWebergebnisListe");
    BtnWebergebnisListe = feldknopf(f, EWebergebnisListe, "BtnWebergebnisListe");
    EBtnWebergebnisListe = knopf("Bearbeiten", "EBtnWebergebnisListe");
    f->addRow(QString(), EBtnWebergebnisListe);
    EWebergebnisAdresse = feld(f, "Adresse:", "EWebergebnisAdresse");
    CBWebergebnisSeite = box("Webseite aufrufen", "CBWebergebnisSeite");
    f->addRow(CBWebergebnisSeite);
    EWebergebnisSeite = feld(f, "Webseite:", "EWebergebnisSeite");
    EBtnWebergebnisSeite = feldknopf(f, EWebergebnisSeite, "EBtnWebergebnisSeite");
    auto *knoepfe = new QHBoxLayout;
    BtnWebergebnisSenden = knopf("Ergebnis übertragen", "BtnWebergebnisSenden");
    BtnDumpSpeichern = knopf("Übertragungsbericht", "BtnDumpSpeichern");
    knoepfe->addWidget(BtnWebergebnisSenden);
    knoepfe->addWidget(BtnDumpSpeichern);
    f->addRow(knoepfe);
    m_spalte->addStretch();
    // Post and web page exclude each other, but unlike EinerAusGruppe both may be off. setChecked
    // emits no `clicked`, so the two handlers do not call each other; code that sets the boxes has
    // to call Abhaengige itself.
    QObject::connect(CBWebergebnisPost, &QCheckBox::clicked, this, [this](bool an) {
        if (an)
            CBWebergebnisSeite->setChecked(false);
        Abhaengige();
    });
    QObject::connect(CBWebergebnisSeite, &QCheckBox::clicked, this, [this](bool an) {
        if (an)
            CBWebergebnisPost->setChecked(false);
        Abhaengige();
    });
}

// The address field is left out and stays editable in both cases.
void TSeiteErgebnisdienst::Abhaengige()
{
    EWebergebnisListe->setEnabled(CBWebergebnisPost->isChecked());
    BtnWebergebnisListe->setEnabled(CBWebergebnisPost->isChecked());
    EWebergebnisSeite->setEnabled(CBWebergebnisSeite->isChecked());
}

TSeiteSpielbericht::TSeiteSpielbericht()
    : TWebSeite(QStringLiteral("PanelSpielbericht"), QStringLiteral("Spielbericht im Web"))
{
    QFormLayout *f = gruppe(QString());
    EWebberichtLayout = feld(f, "Webbericht:", "EWebberichtLayout");
    EWebberichtLayout->setReadOnly(true);
    BtnWebberichtLayout = feldknopf(f, EWebberichtLayout, "BtnWebberichtLayout");
    EBtnWebberichtLayout = knopf("Bearbeiten", "EBtnWebberichtLayout");
    f->addRow(QString(), EBtnWebberichtLayout);
    CBJpeg = box("Ergebnis als Jpg senden", "CBJpeg");
    CBPdf = box("Ergebnis in Pdf-Datei senden", "CBPdf");
    f->addRow(CBJpeg);
    f->addRow(CBPdf);
    EWebberichtPfad = feld(f, "Pfad:", "EWebberichtPfad");
    EBtnWebberichtPfad = feldknopf(f, EWebberichtPfad, "EBtnWebberichtPfad");
    EWebberichtDatei = feld(f, "Dateiname:", "EWebberichtDatei");
    BtnBerichtSenden = knopf("Bericht senden", "BtnBerichtSenden");
    f->addRow(QString(), BtnBerichtSenden);
    m_spalte->addStretch();
    EinerAusGruppe({CBJpeg, CBPdf});
    QObject::connect(EWebberichtDatei, &QLineEdit::editingFinished, this, [this] { DateiExit(); });
}

// Adds the ending of the ticked format to a name without one: "ergebnis" becomes "ergebnis.pdf"
// with the PDF box, while "ergebnis.png" stays. An empty name or no ticked format changes nothing.
// The send button calls it too, and a second run finds the ending and does nothing.
void TSeiteSpielbericht::DateiExit()
{
    const QString name = EWebberichtDatei->text();
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return;
    if (CBJpeg->isChecked())
        EWebberichtDatei->setText(name + QStringLiteral(".jpg"));
    else if (CBPdf->isChecked())
        EWebberichtDatei->setText(name + QStringLiteral(".pdf"));
}

TSeiteSpielHolen::TSeiteSpielHolen() : TWebSeite(QStringLiteral("PanelSpielHolen"), QStringLiteral("Spiel holen"))
{
    QFormLayout *f = gruppe(QString());
    CBWebspielPost = box("Spiel holen mit Formular (Post)", "CBWebspielPost");
    f->addRow(CBWebspielPost);
    EWebspielListe = feld(f, "Feldnamen:", "EWebspielListe");
    BtnWebspielListe = feldknopf(f, EWebspielListe, "BtnWebspielListe");
    EBtnWebspielListe = knopf("Bearbeiten", "EBtnWebspielListe");
    f->addRow(QString(), EBtnWebspielListe);
    EWebspielAdresse = feld(f, "Adresse:", "EWebspielAdresse");
    BtnWebspielHolen = knopf("Spiel holen", "BtnWebspielHolen");
    f->addRow(QString(), BtnWebspielHolen);
    m_spalte->addStretch();
    // The new state of the box goes straight into setEnabled, also when code changes the box.
    QObject::connect(CBWebspielPost, &QCheckBox::toggled, EWebspielListe, &QWidget::setEnabled);
    QObject::connect(CBWebspielPost, &QCheckBox::toggled, BtnWebspielListe, &QWidget::setEnabled);
}
