/*
 * Shows the server's folders as a tree and the open folder's entries as a list, and turns clicks
 * into requests to the FTP client. Showing the dialog runs FormShow and verbinden; after that,
 * navigation ends in PfadLaden, which walks from the login folder to the wanted path and rebuilds
 * tree, list and path label. m_teile is the open path, m_liste its listing and m_knoten its tree
 * node, and these are valid only as PfadLaden leaves them. Client errors arrive as TWebFehler and
 * are caught in the handlers. Closing the dialog ends the connection.
 */
#include "comms/web/ftpserver.h"

#include "comms/web/webupload.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uiumgebung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

// The last folder that loaded successfully, and the text BtnUebernehmenClick hands over.
QString FtpAktuellerPfad;

namespace {

QPushButton *werkzeug(QStyle::StandardPixmap bild, const char *name, const char *hinweis)
{
    auto *b = new QPushButton(QApplication::style()->standardIcon(bild), QString());
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hinweis));
    // Tied to pressed, not clicked, so the sound comes as the button goes down, before its action
    // starts.
    QObject::connect(b, &QPushButton::pressed, b, [] { KlickSpielen(); });
    return b;
}

QPushButton *knopf(const char *text, const char *name)
{
    auto *b = new QPushButton(QString::fromUtf8(text));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The hourglass for the lifetime of the object.
struct TSanduhr {
    // Qt stacks override cursors, so objects may nest as long as each one restores its own.
    TSanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSanduhr() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Only builds and wires the window; the login waits for showEvent, so the caller can still set
// Ziel beforehand.
TFtpServer::TFtpServer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FtpServer"));
    setWindowTitle(QStringLiteral("Ftp Server"));
    auto *spalte = new QVBoxLayout(this);
    auto *werkzeuge = new QHBoxLayout;
    BtnInhalt = werkzeug(QStyle::SP_BrowserReload, "BtnInhalt", "Inhalt anzeigen");
    BtnNeuerOrdner = werkzeug(QStyle::SP_FileDialogNewFolder, "BtnNeuerOrdner", "neuer Ordner");
    BtnUmbenennen = werkzeug(QStyle::SP_FileDialogDetailedView, "BtnUmbenennen", "Eintrag umbenennen");
    BtnLoeschen = werkzeug(QStyle::SP_TrashIcon, "BtnLoeschen", "Eintrag löschen");
    for (QPushButton *b : {BtnInhalt, BtnNeuerOrdner, BtnUmbenennen, BtnLoeschen})
        werkzeuge->addWidget(b);
    werkzeuge->addStretch();
    MBtnDownload = knopf("Download     ", "MBtnDownload");
    MBtnUpload = knopf("Upload", "MBtnUpload");
    werkzeuge->addWidget(MBtnDownload);
    werkzeuge->addWidget(MBtnUpload);
    spalte->addLayout(werkzeuge);
    LPfadName = new QLabel;
    LPfadName->setObjectName(QStringLiteral("LPfadName"));
    spalte->addWidget(LPfadName);
    auto *mitte = new QHBoxLayout;
    TreeDirectory = new QTreeWidget;
    TreeDirectory->setObjectName(QStringLiteral("TreeDirectory"));
    TreeDirectory->header()->hide();
    ListFile = new QListWidget;
    ListFile->setObjectName(QStringLiteral("ListFile"));
    ListFile->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Double click is left out on purpose of the edit triggers, since it opens a folder; F2 or a
    // click on a selected entry starts the renaming.
    ListFile->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    mitte->addWidget(TreeDirectory, 1);
    mitte->addWidget(ListFile, 2);
    spalte->addLayout(mitte, 1);
    auto *unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Dateiname:")));
    EFile = new QLineEdit;
    EFile->setObjectName(QStringLiteral("EFile"));
    EFile->setMaxLength(50);
    unten->addWidget(EFile, 1);
    BtnUebernehmen = knopf("Übernehmen", "BtnUebernehmen");
    BtnSchliessen = knopf("Schließen", "BtnSchliessen");
    unten->addWidget(BtnUebernehmen);
    unten->addWidget(BtnSchliessen);
    spalte->addLayout(unten);
    StatusBar = new QStatusBar;
    spalte->addWidget(StatusBar);
    resize(640, 460);

    auto *farbe = new QAction(QStringLiteral("Hintergrundfarbe..."), this);
    addAction(farbe);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(farbe, &QAction::triggered, this,
            [this] { HintergrundfarbeWaehlen(this, ColorServer, QStringLiteral("ColorServer")); });

    HintergrundSetzen(this, ColorServer);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
    // Messages of the client reach the window through this, including those of FtpTrennen while
    // the dialog closes.
    Ftp.Status = [this](const QString &t) { melden(t); };
    // An empty result means that the user cancelled; both the download and the upload test for it.
    DateiWaehlen = [this](bool speichern, const QString &vorschlag) {
        return speichern ? QFileDialog::getSaveFileName(this, QStringLiteral("Speichern unter"), vorschlag)
                         : QFileDialog::getOpenFileName(this, QString(), vorschlag,
                                                        QStringLiteral("alle Dateien (*.*)"));
    };

    // the popups, enabled like their buttons
    const auto popup = [this](QWidget *ziel, const char *text, QPushButton *knopf, std::function<void()> tun) {
        auto *a = new QAction(QString::fromUtf8(text), ziel);
        ziel->addAction(a);
        ziel->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(a, &QAction::triggered, this, std::move(tun));
        // Links the button to its menu entry; eventFilter looks the action up here and copies the
        // button's enabled state to it. A button can lead to only one action.
        m_popups.insert(knopf, a);
        // The filter sees only changes from now on; FormShow, which disables the buttons later,
        // thereby also disables the menu entries.
        knopf->installEventFilter(this);
        return a;
    };
    popup(TreeDirectory, "neuer Ordner", BtnNeuerOrdner, [this] { BtnNeuerOrdnerClick(); });
    // Bound to the download button, so the entry is available under the same condition: exactly
    // one file selected.
    MOeffnen = popup(ListFile, "Öffnen", MBtnDownload, [this] { EintragAnzeigen(); });
    popup(ListFile, "Eintrag umbenennen", BtnUmbenennen, [this] { BtnUmbenennenClick(); });
    popup(ListFile, "Eintrag löschen", BtnLoeschen, [this] { BtnLoeschenClick(); });

    connect(TreeDirectory, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) { TreeDirectoryClick(k); });
    connect(BtnInhalt, &QPushButton::clicked, this, [this] { TreeDirectoryClick(m_knoten); });
    connect(ListFile, &QListWidget::itemSelectionChanged, this, [this] { ListFileClick(); });
    // itemChanged also fires when code changes an item, not only after an edit by the user;
    // therefore listeFuellen and EintragUmbenannt block the list's signals.
    connect(ListFile, &QListWidget::itemChanged, this, [this](QListWidgetItem *e) { EintragUmbenannt(e); });
    connect(ListFile, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *e) { EintragOeffnen(e->text()); });
    connect(MBtnDownload, &QPushButton::clicked, this, [this] { MBtnDownloadClick(); });
    connect(MBtnUpload, &QPushButton::clicked, this, [this] { MBtnUploadClick(); });
    connect(BtnNeuerOrdner, &QPushButton::clicked, this, [this] { BtnNeuerOrdnerClick(); });
    connect(BtnUmbenennen, &QPushButton::clicked, this, [this] { BtnUmbenennenClick(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { BtnLoeschenClick(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

// Disconnects here because the client still sends status texts while doing so, and they need the
// status bar, which the base class destroys later. After done() this has no effect.
TFtpServer::~TFtpServer() { Ftp.FtpTrennen(); }

void TFtpServer::melden(const QString &text)
{
    StatusBar->showMessage(text);
    // The same text also goes to the web status outside this dialog.
    Webstatus->Melden(text);
}

void TFtpServer::fehler(const TWebFehler &f) { HinweisZeigen(f.Text); }

void TFtpServer::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFtpServer::FormShow()
{
    m_bereit = true;
    StatusBar->clearMessage();
    LPfadName->clear();
    EFile->clear();
    ListFile->clear();
    TreeDirectory->clear();
    // The tree's clear() has deleted the node this pointed to.
    m_knoten = nullptr;
    // Everything that needs a connection starts disabled; verbinden enables it after the first
    // folder has loaded, the list's own buttons follow the selection.
    for (QPushButton *b : {MBtnDownload, MBtnUpload, BtnUmbenennen, BtnLoeschen, BtnInhalt, BtnNeuerOrdner, BtnUebernehmen})
        b->setEnabled(false);
    verbinden();
}

void TFtpServer::verbinden()
{
    const TWebAuftrag &a = WebAuftrag();
    // Without complete account data no attempt is made and no message appears.
    if (a.FtpHost.isEmpty() || a.FtpBenutzer.isEmpty() || a.FtpPasswort.isEmpty() || Ftp.Verbunden())
        return;
    {
        // The block ends the hourglass before the folder is loaded, which sets its own.
        TSanduhr uhr;
        Ftp.Einstellen(FtpEinstellungen);
        if (!Ftp.FtpVerbinden(a)) {
            KlangSpielen(QStringLiteral("Error.wav"));
            return;
        }
        KlangSpielen(QStringLiteral("Connect.wav"));
    }
    try {
        PfadLaden(a.Pfad);
    } catch (const TWebFehler &f) {
        fehler(f);
        // The buttons stay disabled and FtpAktuellerPfad keeps its former value.
        return;
    }
    // Joined from the parts really opened, so "/a//b/" in the job becomes "a/b".
    FtpAktuellerPfad = m_teile.join(QLatin1Char('/'));
    for (QPushButton *b : {MBtnUpload, BtnInhalt, BtnNeuerOrdner})
        b->setEnabled(true);
    // Taking over a path makes sense only when the caller gave a field for it.
    BtnUebernehmen->setEnabled(Ziel != nullptr);
}

void TFtpServer::ordnerKnoten(QTreeWidgetItem *eltern, const TFtpListe &liste)
{
    const QIcon bild = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString &name : liste.Ordner()) {
        // Without a parent the folders become top-level nodes, the content of the login folder.
        auto *k = eltern ? new QTreeWidgetItem(eltern, {name}) : new QTreeWidgetItem(TreeDirectory, {name});
        k->setIcon(0, bild);
    }
}

// Starts from the login folder every time, so the tree shows all folders along the path. For "a/b"
// that is three listings: the login folder, "a" and "a/b". Throws TWebFehler on failure, possibly
// with only part of the path opened.
void TFtpServer::PfadLaden(const QString &pfad)
{
    TSanduhr uhr;
    // While this is false, TreeDirectoryClick and EintragOeffnen ignore clicks, as the nodes and
    // the listing are being replaced.
    m_bereit = false;
    struct TBereit {
        bool &b;
        // Done in a destructor so that clicks work again even when a listing throws.
        ~TBereit() { b = true; }
    } bereit{m_bereit};
    // Logs in again when the connection is gone, so an action after a disconnect can still
    // succeed.
    if (!Ftp.Verbunden() && !Ftp.FtpVerbinden(WebAuftrag()))
        throw TWebFehler{QStringLiteral("FTP-Fehler: keine Verbindung")};
    LPfadName->setText(WebAuftrag().FtpHost);
    LPfadName->setToolTip(LPfadName->text());
    m_liste = Ftp.Auflisten(QString());
    m_teile.clear();
    TreeDirectory->clear();
    // Must follow clear(), which deletes the nodes; ordnerOeffnen reads null as "search the top
    // level".
    m_knoten = nullptr;
    ordnerKnoten(nullptr, m_liste);
    for (const QString &teil : TFtpKlient::Pfadteile(pfad))
        ordnerOeffnen(teil);
    listeFuellen();
    KlangSpielen(QStringLiteral("Complete.wav"));
    // The list's signals were blocked during filling, so ListFileClick did not run; the name field
    // and the selection buttons are reset by hand.
    EFile->clear();
    for (QPushButton *b : {MBtnDownload, BtnUmbenennen, BtnLoeschen})
        b->setEnabled(false);
}

void TFtpServer::ordnerOeffnen(const QString &name)
{
    LPfadName->setText(LPfadName->text() + QLatin1Char('/') + name);
    LPfadName->setToolTip(LPfadName->text());
    m_teile << name;
    // The path is always the full one from the login folder, because each client request starts
    // there.
    m_liste = Ftp.Auflisten(m_teile.join(QLatin1Char('/')));
    QTreeWidgetItem *gefunden = nullptr;
    const int n = m_knoten ? m_knoten->childCount() : TreeDirectory->topLevelItemCount();
    for (int i = 0; i < n && !gefunden; ++i) {
        QTreeWidgetItem *k = m_knoten ? m_knoten->child(i) : TreeDirectory->topLevelItem(i);
        if (k->text(0) == name)
            gefunden = k;
    }
    // A folder missing from its parent's listing has no node, but its content is already in
    // m_liste and will be shown.
    if (!gefunden)
        return;
    m_knoten = gefunden;
    TreeDirectory->setCurrentItem(gefunden);
    ordnerKnoten(gefunden, m_liste);
    gefunden->setExpanded(true);
}

void TFtpServer::listeFuellen()
{
    // Keeps the change and selection handlers from running on a half-built list.
    const QSignalBlocker sperre(ListFile);
    ListFile->clear();
    const QIcon ordner = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon datei = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // Two passes over the same lines: folders first, then files, each group in the server's order.
    for (const bool ordnerZuerst : {true, false})
        for (int i = 0; i < m_liste.Zeilen.size(); ++i) {
            const QString &zeile = m_liste.Zeilen[i];
            if (TFtpListe::IstOrdner(zeile) != ordnerZuerst)
                continue;
            // The plain name at the same position is preferred; the text after the last blank
            // serves when the name list is shorter.
            const QString name = m_liste.Namen.value(i, TFtpListe::Name(zeile));
            auto *e = new QListWidgetItem(ordnerZuerst ? ordner : datei, name);
            // The name as the server knows it. Editing changes only the visible text, so
            // EintragUmbenannt can compare the two.
            e->setData(Qt::UserRole, name);
            e->setFlags(e->flags() | Qt::ItemIsEditable);
            ListFile->addItem(e);
        }
}

QStringList TFtpServer::Eintraege() const
{
    QStringList l;
    for (int i = 0; i < ListFile->count(); ++i)
        l << ListFile->item(i)->text();
    return l;
}

QString TFtpServer::zeileVon(const QString &name) const
{
    for (const QString &z : m_liste.Zeilen)
        if (TFtpListe::Name(z) == name)
            return z;
    // An unknown name gives an empty line, which IstOrdner counts as a file.
    return QString();
}

void TFtpServer::TreeDirectoryClick(QTreeWidgetItem *knoten)
{
    if (!m_bereit || !knoten)
        return;
    KlangSpielen(QStringLiteral("Click.wav"));
    // The path is collected from the node upwards, each parent placed in front: "c" below "b"
    // below "a" gives "a/b/c". It has to be text before pfadOeffnen runs, since loading deletes
    // the nodes.
    QStringList teile;
    for (QTreeWidgetItem *k = knoten; k; k = k->parent())
        teile.prepend(k->text(0));
    pfadOeffnen(teile.join(QLatin1Char('/')));
}

void TFtpServer::ListFileClick()
{
    const QList<QListWidgetItem *> auswahl = ListFile->selectedItems();
    BtnUmbenennen->setEnabled(!auswahl.isEmpty());
    BtnLoeschen->setEnabled(!auswahl.isEmpty());
    // Only a single selected file fills the name field and allows a download; renaming and
    // deleting need just a selection.
    const bool datei = auswahl.size() == 1 && !TFtpListe::IstOrdner(zeileVon(auswahl.first()->text()));
    EFile->setText(datei ? auswahl.first()->text() : QString());
    MBtnDownload->setEnabled(datei);
}

void TFtpServer::EintragOeffnen(const QString &name)
{
    if (!m_bereit)
        return;
    QString pfad;
    if (name == QLatin1String("..") || name == QLatin1String(".")) {
        // One level up: from "a/b" to "a". At the login folder qMax keeps the length at 0, so the
        // path stays empty and the same folder loads again.
        pfad = m_teile.mid(0, qMax(0, m_teile.size() - 1)).join(QLatin1Char('/'));
    } else {
        // A double click on a file does nothing.
        if (!TFtpListe::IstOrdner(zeileVon(name)))
            return;
        pfad = m_teile.isEmpty() ? name : m_teile.join(QLatin1Char('/')) + QLatin1Char('/') + name;
    }
    KlangSpielen(QStringLiteral("Click.wav"));
    pfadOeffnen(pfad);
}

void TFtpServer::pfadOeffnen(const QString &pfad)
{
    try {
        PfadLaden(pfad);
        // Set only when loading did not throw, so a folder that failed is never handed to the
        // caller.
        FtpAktuellerPfad = pfad;
    } catch (const TWebFehler &f) {
        fehler(f);
    }
}

void TFtpServer::MBtnDownloadClick()
{
    const QString name = EFile->text();
    if (name.isEmpty())
        return;
    // The dialog suggests the server's file name in the data folder; the user may choose another.
    const QString lokal = DateiWaehlen(true, QDir(DatenDir).filePath(name));
    if (lokal.isEmpty())
        return;
    if (QFileInfo::exists(lokal)) {
        if (FrageJaNein(QStringLiteral("Datei schon vorhanden"), QStringLiteral("Überschreiben ?")) != mrJa)
            return;
        QFile::remove(lokal);
    }
    TSanduhr uhr;
    try {
        Ftp.Holen(m_teile.join(QLatin1Char('/')), name, lokal);
    } catch (const TWebFehler &) {
        // a failed download is not reported
    }
}

void TFtpServer::EintragAnzeigen()
{
    const QString name = EFile->text();
    if (name.isEmpty())
        return;
    // the typed name stays inside the temp folder
    const QString lokal = QDir(Tempordner()).filePath(QFileInfo(name).fileName());
    try {
        // Inside the try block, so the hourglass is gone before an error message waits for an
        // answer.
        TSanduhr uhr;
        if (!QFileInfo::exists(lokal))
            Ftp.Holen(m_teile.join(QLatin1Char('/')), name, lokal);
    } catch (const TWebFehler &f) {
        fehler(f);
        return;
    }
    ProgrammStarten(lokal, Tempordner(), QString(), 1);
}

void TFtpServer::MBtnUploadClick()
{
    const QString lokal = DateiWaehlen(false, DatenDir);
    if (lokal.isEmpty())
        return;
    const QString ordner = m_teile.join(QLatin1Char('/'));
    {
        TSanduhr uhr;
        try {
            // The local path is cut to its file name: "C:/x/a.pdf" is stored as "a.pdf" in the
            // open folder.
            Ftp.Speichern(ordner, {{lokal, QFileInfo(lokal).fileName()}});
        } catch (const TWebFehler &) {
            // a failed upload is not reported
        }
    }
    try {
        // The folder is read again whether or not the upload worked, so the list shows what the
        // server really holds.
        PfadLaden(ordner);
    } catch (const TWebFehler &f) {
        fehler(f);
    }
}

void TFtpServer::BtnNeuerOrdnerClick()
{
    QString name;
    if (KennwortEingeben(QStringLiteral("Ordnername:"), false, name) != mrOk || name.isEmpty())
        return;
    const QString ordner = m_teile.join(QLatin1Char('/'));
    try {
        // The bare name is enough, because Befehle changes into the folder first; it also refuses
        // a name with a line break, which arrives below as an error.
        Ftp.Befehle(ordner, {QStringLiteral("MKD ") + name});
        PfadLaden(ordner);
    } catch (const TWebFehler &f) {
        fehler(f);
    }
}

void TFtpServer::BtnUmbenennenClick()
{
    const QList<QListWidgetItem *> auswahl = ListFile->selectedItems();
    if (auswahl.isEmpty())
        return;
    // With several entries selected only the first is renamed, and a folder is passed over.
    QListWidgetItem *e = auswahl.first();
    const QString alt = e->text();
    if (TFtpListe::IstOrdner(zeileVon(alt)))
        return;
    QString neu = alt;
    if (KennwortEingeben(QStringLiteral("Name:"), false, neu) != mrOk || neu.isEmpty() || neu == alt)
        return;
    try {
        // Both commands go in one call, since the server expects RNTO directly after its RNFR.
        Ftp.Befehle(m_teile.join(QLatin1Char('/')), {QStringLiteral("RNFR ") + alt, QStringLiteral("RNTO ") + neu});
        PfadLaden(m_teile.join(QLatin1Char('/')));
    } catch (const TWebFehler &f) {
        fehler(f);
    }
}

void TFtpServer::EintragUmbenannt(QListWidgetItem *e)
{
    const QString alt = e->data(Qt::UserRole).toString();
    const QString neu = e->text();
    // Also ends calls caused by a change that left the name alone.
    if (alt == neu)
        return;
    // setText and setData below would otherwise call this handler again.
    const QSignalBlocker sperre(ListFile);
    // a folder keeps its name
    if (TFtpListe::IstOrdner(zeileVon(alt)) || neu.isEmpty()) {
        e->setText(alt);
        return;
    }
    try {
        Ftp.Befehle(m_teile.join(QLatin1Char('/')), {QStringLiteral("RNFR ") + alt, QStringLiteral("RNTO ") + neu});
        e->setData(Qt::UserRole, neu);
        // The stored line gets the new name without another listing: "... a.txt" loses its last 5
        // characters and gains "b.txt". Without this, zeileVon would not find the entry under its
        // new name.
        for (QString &z : m_liste.Zeilen)
            if (TFtpListe::Name(z) == alt)
                z = z.left(z.size() - alt.size()) + neu;
    } catch (const TWebFehler &f) {
        // The server refused, so the list shows the old name again.
        e->setText(alt);
        fehler(f);
    }
}

void TFtpServer::BtnLoeschenClick()
{
    const QList<QListWidgetItem *> auswahl = ListFile->selectedItems();
    if (auswahl.isEmpty()
        || FrageJaNein(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Die ausgewählten Einträge löschen ?"))) != mrJa)
        return;
    const QString ordner = m_teile.join(QLatin1Char('/'));
    try {
        // One request per entry; the first refusal ends the loop, and entries deleted before it
        // stay deleted. The loop runs over a copy of the selection, so it is not disturbed when
        // rows vanish.
        for (QListWidgetItem *e : auswahl) {
            const QString name = e->text();
            Ftp.Befehle(ordner, {(TFtpListe::IstOrdner(zeileVon(name)) ? QStringLiteral("RMD ") : QStringLiteral("DELE ")) + name});
            // Deleting the item also takes its row out of the list, and only after the server has
            // agreed.
            delete e;
        }
    } catch (const TWebFehler &f) {
        fehler(f);
    }
}

void TFtpServer::BtnUebernehmenClick()
{
    if (Ziel)
        Ziel->setText(FtpAktuellerPfad);
    // Ends in done(), which closes the connection.
    accept();
}

bool TFtpServer::eventFilter(QObject *o, QEvent *e)
{
    // Qt sends this event after the change, so isEnabled() already gives the new state. The event
    // is passed on, as the button still has to redraw itself.
    if (e->type() == QEvent::EnabledChange)
        if (QAction *a = m_popups.value(o))
            a->setEnabled(static_cast<QWidget *>(o)->isEnabled());
    return QDialog::eventFilter(o, e);
}

void TFtpServer::keyPressEvent(QKeyEvent *e)
{
    // Only with the focus on the list itself: while a name is being edited the editor has it, and
    // the key removes a character instead of the file.
    if (e->key() == Qt::Key_Delete && ListFile->hasFocus()) {
        BtnLoeschenClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Accepting and rejecting both pass through here, so the login does not outlive the visible
// dialog.
void TFtpServer::done(int r)
{
    Ftp.FtpTrennen();
    QDialog::done(r);
}

void FtpBrowserZeigen(QLineEdit *ziel)
{
    TFtpServer f;
    // Set before showing, because verbinden reads it during the show event. The field must outlive
    // the modal call; null gives a browser without the option to take over a path.
    f.Ziel = ziel;
    ModalZeigen(&f);
}
