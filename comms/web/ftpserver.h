#pragma once
// Window "Ftp Server": browses the club's web server by FTP with the upload job's account,
// picks a folder for a field of the caller and manages the files there.
#include "comms/web/ftpklient.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The folder the browser shows, below the login folder, parts joined by "/".
extern QString FtpAktuellerPfad;

class TFtpServer : public QDialog {
public:
    explicit TFtpServer(QWidget *parent = nullptr);
    ~TFtpServer() override;

    QTreeWidget *TreeDirectory;
    QListWidget *ListFile;
    QPushButton *BtnInhalt, *BtnNeuerOrdner, *BtnUmbenennen, *BtnLoeschen, *MBtnDownload, *MBtnUpload,
        *BtnUebernehmen, *BtnSchliessen;
    QAction *MOeffnen = nullptr;
    QLabel *LPfadName;
    QLineEdit *EFile;
    QStatusBar *StatusBar;

    TFtpKlient Ftp;
    // The caller's field that "Übernehmen" fills; nullptr: none.
    QLineEdit *Ziel = nullptr;
    // The file dialogs (tests answer them): save (`speichern`) or open, proposing `vorschlag`;
    // empty when cancelled.
    std::function<QString(bool speichern, const QString &vorschlag)> DateiWaehlen;

    // Opening: empty lists, buttons off, then the connection and the start folder.
    void FormShow();
    // Loads a folder below the login folder: the root's folders as the tree's top level, the
    // folders along the path opened below them, the list from the last folder.
    void PfadLaden(const QString &pfad);
    void TreeDirectoryClick(QTreeWidgetItem *knoten);
    void ListFileClick();
    // A double-click on an entry: a folder (".." and "." one up) is loaded.
    void EintragOeffnen(const QString &name);
    // "Öffnen": the file into the temp folder (an existing one is kept) and opened there.
    void EintragAnzeigen();
    void MBtnDownloadClick();
    void MBtnUploadClick();
    void BtnNeuerOrdnerClick();
    void BtnUmbenennenClick();
    // A name edited in the list: a file is renamed on the server, a folder keeps its name.
    void EintragUmbenannt(QListWidgetItem *e);
    void BtnLoeschenClick();
    void BtnUebernehmenClick();
    // The names in the list, as shown.
    QStringList Eintraege() const;

    // Closes after the disconnection.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // A popup entry follows the enabling of its button.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_bereit = true;
    QStringList m_teile;
    TFtpListe m_liste;
    QTreeWidgetItem *m_knoten = nullptr;
    QHash<QObject *, QAction *> m_popups;
    void verbinden();
    void ordnerOeffnen(const QString &name);
    // Loads the folder and makes it the current path; an error is shown.
    void pfadOeffnen(const QString &pfad);
    void listeFuellen();
    void ordnerKnoten(QTreeWidgetItem *eltern, const TFtpListe &liste);
    QString zeileVon(const QString &name) const;
    void melden(const QString &text);
    void fehler(const TWebFehler &f);
};

// The browser, modal, on the upload job's account and folder; `ziel` receives the folder picked.
void FtpBrowserZeigen(QLineEdit *ziel);
