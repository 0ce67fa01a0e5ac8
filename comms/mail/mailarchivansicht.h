#pragma once
// The mail window's second view: the mails stored in table MAIL in a grid, the stored text in
// the window's editor, the attachment restored into the temp folder, deletes for the user
// ADMINISTRATOR only, and the mail and list prints of "Email.crd" and "Email.lst".
#include "platform/report/berichtdruck.h"

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <vector>

class QMenu;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTextEdit;
class TDatenbank;
enum class TSortierung;

// The values the print and the designer take from the compose view.
struct TMailDruckfelder {
    QString Von, Absender, Adresse, Cc, Bcc, Betreff, Anhang;
};

class TMailArchivAnsicht : public QWidget {
    Q_OBJECT
public:
    TMailArchivAnsicht(TDatenbank *db, QTextEdit *editor, QStatusBar *status, QWidget *parent = nullptr);

    // The grid from the table, the count in the status bar.
    void Laden();
    // A cell click: the row's stored text in the editor.
    void ZeileZeigen(int zeile);
    // A double click on the attachment cell: restored into the temp folder and opened.
    void AnhangOeffnen(int zeile);
    // Only for the user ADMINISTRATOR; otherwise nothing happens.
    void LoeschenClick();
    void AllesLoeschenClick();
    void KopfKlick(int spalte);
    // Stores the column layout ("EmailSendenSp"), for the user ADMINISTRATOR only.
    void SpaltenFestlegenClick();
    static constexpr int ArchivLayout = 24;
    QDateTime Schluessel(int zeile) const;

    // The report variables of one mail (the compose view) and of the list (the focused archive
    // row; none without one).
    TBerichtFelder MailWerte(const TMailDruckfelder &felder) const;
    TBerichtFelder ListenWerte(const TMailDruckfelder &felder) const;
    // Print and design of the two projects of the forms folder; `felder` from the compose view.
    void MailDrucken(const TMailDruckfelder &felder);
    void ListeDrucken(const TMailDruckfelder &felder);
    void FormularMail();
    void FormularListe();

    // Opens a restored file (tests replace it); empty: the desktop's program.
    std::function<void(const QString &pfad)> DateiOeffnen;

    QTableWidget *GridMailliste;
    QPushButton *BtnEmail, *BtnLoeschen, *BtnDrucken, *BtnForm;
    QMenu *PopupDrucken, *PopupForm, *PopupGrid;

private:
    bool administrator() const;
    void zeileLoeschen(int zeile);
    void anzahlZeigen();

    TDatenbank *m_db;
    QTextEdit *m_editor;
    QStatusBar *m_status;
    std::vector<TSortierung> m_sortierung;
};
