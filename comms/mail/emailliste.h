#pragma once
// "Mailinglisten": the mailing lists (table MAILLISTE) on the list editor of the club lists.
// A list box picks the list shown; its entries are stored as a whole under the list's name.
#include "club/auswahlliste.h"
#include "comms/mail/mailliste.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

class TEmailListe : public TAuswahlliste {
    Q_OBJECT
public:
    explicit TEmailListe(QWidget *parent = nullptr);

    // Drop-down targets: the list field and the copy and blind-copy fields.
    QPointer<QLineEdit> Listenziel, Kopieziel, Blindziel;
    QString GemerkteListe;
    bool Uebernommen = false;

    QString AngezeigteListe() const;
    // The list box from the table; `waehlen` selected when it is stored, else the box is empty.
    void ListennamenLaden(const QString &waehlen);
    // Shows the entries of the list (the list box takes its name).
    void ListeZeigen(const QString &liste);
    // The list box's three buttons: save the grid under the box's name, delete the list, help.
    void ListeSpeichernClick();
    void ListeLoeschenClick();
    void HilfeClick();
    void MailtextWaehlenClick();
    void MailtextBearbeitenClick();
    void ImportierenClick() override;

    QComboBox *CBListe;
    QPushButton *BtnListeSpeichern, *BtnListeLoeschen, *BtnHilfe;
    QLineEdit *EName, *EAdresse, *EBetreff, *EMailtext;
    QCheckBox *CBCC, *CBBCC;
    QToolButton *BtnBetreff, *BtnMailtextWaehlen, *BtnMailtextBearbeiten;

protected:
    void hideEvent(QHideEvent *e) override;
    bool SpeicherBereit() const override;
    QList<QStringList> Lesen() override;
    void Schreiben(const QStringList &zeile) override;
    void Entfernen(const QString &schluessel) override;
    void NeuVorbereiten() override;
    void PanelFuellen(const QStringList &zeile) override;
    QStringList PanelLesen() const override;
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;

private:
    // The grid rows as entries, `ersetzt` in place of the focused row when given.
    QList<TListeneintrag> eintraege(const QStringList *ersetzt) const;
};

TEmailListe &EmailListe();
// The mailing lists as the drop-down of a field that takes a list's name, opened at the list the
// field names; the taken list's name, empty when none was taken.
QString MaillisteWaehlen(QLineEdit *ziel);
// The mailing lists on their own from the main window: no target, no list preselected.
void EmailListeZeigen();
