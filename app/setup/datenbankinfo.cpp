/*
 * Shows and edits the connection settings of the database server. Each show event copies the
 * settings in memory into the fields and queries the server version; from then on the buttons work
 * on the fields, so unsaved entries can be tried out. Felder bundles the entries for
 * DatenbankErstellen and ServerEinstellungenSpeichern, which do the real work and update the
 * settings in memory. Creating the databases therefore takes effect without Ok, while other edits
 * are lost on cancel.
 */
#include "app/setup/datenbankinfo.h"
#include "foundation/ui/helpers_ui.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "app/setup/setupui.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>

using namespace setupui;

TDatenbankinfo *Datenbankinfo = nullptr;

TDatenbankinfo::TDatenbankinfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDatenbankinfo"));
    setWindowTitle(QStringLiteral("Datenbankinfo"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    v->addLayout(f);
    EServer = feld(this);
    BtnServer = knopf(this, QStringLiteral("..."), QStringLiteral("Serverversion abfragen"));
    // FormActivate looks up the index in the same ServerProtokolle list, so the entries must keep
    // its order.
    CProtokoll = liste(this, ServerProtokolle());
    EDatenbankpfad = feld(this);
    BtnPfad = knopf(this, QStringLiteral("..."));
    EDBKonsole = feld(this);
    BtnKonsoleWaehlen = knopf(this, QStringLiteral("..."));
    BtnKonsoleStarten = knopf(this, QStringLiteral("Start"));
    BtnKonsoleStarten->setDefault(true);
    // mitKnopf puts the field and one button into a container; the start button is then added to
    // that container's layout to share the row.
    auto *konsole = mitKnopf(this, EDBKonsole, BtnKonsoleWaehlen);
    konsole->layout()->addWidget(BtnKonsoleStarten);
    f->addRow(QStringLiteral("Server:"), mitKnopf(this, EServer, BtnServer));
    f->addRow(QStringLiteral("Protokoll:"), CProtokoll);
    f->addRow(QStringLiteral("Datenbankpfad:"), mitKnopf(this, EDatenbankpfad, BtnPfad));
    f->addRow(QStringLiteral("Datenbankkonsole:"), konsole);
    LVersionInfo = new QLabel(QStringLiteral("Version: "), this);
    LImplementation = new QLabel(this);
    v->addWidget(LVersionInfo);
    v->addWidget(LImplementation);
    LDBErstellen = knopf(this, QStringLiteral("Datenbank erstellen"));
    LDBErstellen->setFlat(true);
    v->addWidget(LDBErstellen);
    auto *h = new QHBoxLayout;
    BtnHilfe = knopf(this, QStringLiteral("Hilfe"), QStringLiteral("Hilfe für diese Seite"));
    BtnOk = knopf(this, QStringLiteral("Ok"));
    BtnAbbrechen = knopf(this, QStringLiteral("Abbrechen"));
    h->addWidget(BtnHilfe);
    h->addStretch(1);
    h->addWidget(BtnOk);
    h->addWidget(BtnAbbrechen);
    v->addLayout(h);
    setStyleSheet(QStringLiteral("TDatenbankinfo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c8d8ec); }"));

    connect(BtnServer, &QPushButton::clicked, this, &TDatenbankinfo::EServerButtonClick);
    connect(BtnPfad, &QPushButton::clicked, this, &TDatenbankinfo::EDatenbankpfadButtonClick);
    // Both console buttons share one handler: 0 chooses the program, 1 starts it.
    connect(BtnKonsoleWaehlen, &QPushButton::clicked, this, [this] { EDBKonsoleButtonClick(0); });
    connect(BtnKonsoleStarten, &QPushButton::clicked, this, [this] { EDBKonsoleButtonClick(1); });
    connect(BtnHilfe, &QPushButton::clicked, this, &TDatenbankinfo::BtnHelpClick);
    connect(LDBErstellen, &QPushButton::clicked, this, &TDatenbankinfo::LDBErstellenClick);
    connect(BtnOk, &QPushButton::clicked, this, &TDatenbankinfo::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {BtnOk, BtnAbbrechen, BtnHilfe})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    EDatenbankpfad->installEventFilter(this);
    EDBKonsole->installEventFilter(this);
    // With mouse tracking, move events arrive without a pressed button, which the tooltip update
    // in eventFilter depends on.
    EDatenbankpfad->setMouseTracking(true);
    EDBKonsole->setMouseTracking(true);
    FensterSkalieren(this, DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

QString TDatenbankinfo::Hilfedatei() { return QDir(Hilfeordner).filePath(QStringLiteral("Hilfe_Datenbank.html")); }

bool TDatenbankinfo::eventFilter(QObject *o, QEvent *e)
{
    // a long path can be read in full in the hint
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
        if (auto *f = qobject_cast<QLineEdit *>(o))
            f->setToolTip(f->text());
    // The event is only observed and passed on, so the line edits keep working as usual.
    return QDialog::eventFilter(o, e);
}

void TDatenbankinfo::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

// Loads the fields first, because versionZeigen reads server and protocol from them. A protocol
// that is not in the list gives index -1 and leaves the box without a choice. The version query
// stays silent here, so an unreachable server does not greet the user with a message.
void TDatenbankinfo::FormActivate()
{
    EServer->setText(Server);
    EDatenbankpfad->setText(Datenbankpfad);
    EDBKonsole->setText(DBKonsole);
    CProtokoll->setCurrentIndex(ServerProtokolle().indexOf(Protokoll));
    versionZeigen(false);
}

TServerFelder TDatenbankinfo::Felder() const
{
    // Filled by position, so the order must match the members of TServerFelder.
    return {EServer->text(), listenText(CProtokoll), EDatenbankpfad->text(), EDBKonsole->text()};
}

// Asks the server named in the fields, not the one stored. The labels are set only after a
// successful query and otherwise keep their text; `melden` decides whether the failure is shown.
void TDatenbankinfo::versionZeigen(bool melden)
{
    try {
        const TServerVersion v = ServerVersionLesen(EServer->text(), listenText(CProtokoll));
        LVersionInfo->setText(v.Version);
        LImplementation->setText(v.Implementierung);
    } catch (const TDatenbankFehler &f) {
        if (melden)
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Datenbankserver antwortet nicht !")), f.Text());
    }
}

void TDatenbankinfo::EServerButtonClick() { versionZeigen(true); }

void TDatenbankinfo::EDatenbankpfadButtonClick()
{
    const QString start = EDatenbankpfad->text().isEmpty() ? DatenDir : EDatenbankpfad->text();
    const QString o = QFileDialog::getExistingDirectory(this, QStringLiteral("Pfad suchen"), start);
    if (!o.isEmpty())
        EDatenbankpfad->setText(o);
}

void TDatenbankinfo::EDBKonsoleButtonClick(int knopf)
{
    if (knopf == 1) {
        // The second argument is the program's own folder: "/opt/db/console" gives "/opt/db". An
        // empty field starts nothing.
        if (!EDBKonsole->text().isEmpty())
            ProgrammStarten(EDBKonsole->text(), QFileInfo(EDBKonsole->text()).absolutePath(), QString(), 1);
        return;
    }
    const QString d = QFileDialog::getOpenFileName(this, QString(), EDBKonsole->text(),
                                                   QStringLiteral("Programme (*)"));
    if (!d.isEmpty())
        EDBKonsole->setText(d);
}

void TDatenbankinfo::BtnHelpClick()
{
    // Only the bare file name is handed over, so HilfedateiPfad decides which file is used, not
    // the folder inside Hilfedatei().
    const QString datei = HilfedateiPfad(QFileInfo(Hilfedatei()).fileName());
    QFile f(datei);
    // Without a readable help file the click does nothing.
    if (datei.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    // The window lives on the stack, so ModalZeigen must not return before it is closed.
    THilfe h(this);
    h.Einrichten();
    h.Text->setHtml(QString::fromUtf8(f.readAll()));
    ModalZeigen(&h);
}

void TDatenbankinfo::LDBErstellenClick()
{
    if (!Datenbank)
        return;
    try {
        // False means the folder field is empty, and the click ends without a message; real
        // failures arrive as exceptions.
        if (!DatenbankErstellen(*Datenbank, Felder()))
            return;
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Datenbank konnte nicht erstellt werden !")), f.Text());
        return;
    }
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Datenbank erstellt !")));
}

void TDatenbankinfo::BtnOkClick()
{
    // Without a data module the entries are dropped, yet the dialog still closes as accepted.
    if (Datenbank)
        ServerEinstellungenSpeichern(*Datenbank, Felder());
    accept();
}
