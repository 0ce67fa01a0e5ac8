#pragma once
// Pick lists: the values of one kind (ART) of table WERTE, or a competition slot's own string
// list, edited as a two-level tree; the window serves as a popup drop-down, as a modal dialog
// that fills a combo box and as a plain editor.
#include "foundation/port.h"
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

class QComboBox;
class QMenu;
class QPushButton;

// Where the pick lists live.
class TWerteQuelle {
public:
    virtual ~TWerteQuelle() = default;
    virtual bool TabelleVorhanden() = 0;
    virtual QStringList Werte(const QString &art) = 0;   // by ZEILE, empty values included
    // Appends (art, wert) with ZEILE = rows of the table + 1 unless exactly that pair exists.
    virtual void Hinzufuegen(const QString &art, const QString &wert) = 0;
    // Rewrites every row of the kind in one transaction, ZEILE = 1, 2, ...
    virtual void Speichern(const QString &art, const QStringList &werte) = 0;
};

class TWerteSql : public TWerteQuelle {
public:
    explicit TWerteSql(QString verbindung) : m_verbindung(std::move(verbindung)) {}
    bool TabelleVorhanden() override;
    QStringList Werte(const QString &art) override;
    void Hinzufuegen(const QString &art, const QString &wert) override;
    void Speichern(const QString &art, const QStringList &werte) override;

private:
    QString m_verbindung;
};

// The drop-down host of the window in popup use.
class QLineEdit;

class TPopupEdit {
public:
    virtual ~TPopupEdit() = default;
    virtual void TextSetzen(const QString &text) = 0;
    virtual void DropDownSchliessen() = 0;
};

// The tree with the drop rules of the pick list.
class TWerteBaum : public QTreeWidget {
    Q_OBJECT
public:
    explicit TWerteBaum(QWidget *parent = nullptr);
    // Moves value `von` (0-based) onto a target: the root makes it the first value, the last
    // value or nullptr the last, another value puts it right after that one.
    void Verschieben(int von, QTreeWidgetItem *ziel);

signals:
    void Verschoben();

protected:
    void dropEvent(QDropEvent *e) override;
};

extern QString WerteZwischenablage;

class TWerte : public QDialog {
    Q_OBJECT
public:
    explicit TWerte(QWidget *parent = nullptr);
    void Einrichten();

    static constexpr int MaxWerte = 50;
    TWerteQuelle *Quelle = nullptr;   // bound at start-up to the club database

    // Caller's state before each use.
    QString Art;
    QStringList *Liste = nullptr;
    TPopupEdit *ZielEdit = nullptr;
    QComboBox *ZielCombo = nullptr;
    bool Geaendert = false;

    void ComboBoxFuellen(const QString &art, QComboBox *combo);
    void ListeFuellen(const QString &art, QStringList &liste);
    void WertHinzufuegen(const QString &art, const QString &wert);

    void FormActivate();
    QStringList Werteliste() const;   // the tree's values in order
    void Speichern();

    void BtnNeuClick();
    void BtnAendernClick();
    void BtnLoeschenClick();
    void MAusschneidenClick();
    void MKopierenClick();
    void MEinfuegenClick();
    void BtnImportierenClick();
    void BtnExportierenClick();
    void BtnUebernehmenClick();
    void BtnSchliessenClick();
    void MColorGroundClick();

    TWerteBaum *TreeAuswahl;
    QTreeWidgetItem *Wurzel = nullptr;
    QPushButton *BtnNeu, *BtnAendern, *BtnLoeschen, *BtnImportieren, *BtnExportieren, *BtnUebernehmen,
        *BtnSchliessen;
    QMenu *PopupBearbeiten;
    QAction *MNeu, *MAendern, *MLoeschen, *MAusschneiden, *MKopieren, *MEinfuegen, *MColorGround;

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QTreeWidgetItem *wertEinfuegen(const QString &text, bool editieren);
    void comboAuffuellen();
    void neuFreigeben();
    void fehler(const std::exception &e);
};

extern TWerte *Werte;

// The pick-list editor of `art` (over `liste` when given, else the stored pick list) as the
// drop-down of the box, "Übernehmen" shown; the taken entry lands in the box. False (after
// the notice) when the pick lists are not there.
bool WerteAuswahlZeigen(const QString &art, QComboBox *ziel, QStringList *liste = nullptr);
// The same as the drop-down of a plain edit: the taken entry becomes the edit's text; without
// `aendern` the entries cannot be edited there.
bool WerteAuswahlZeigen(const QString &art, QLineEdit *ziel, bool aendern = true);

// Told of every value deleted or cut from a pick list (the kind and the value): what hangs on a
// kind's values, such as the field map of a result group, goes with it. Nothing by default.
class IWertGeloescht {
public:
    virtual ~IWertGeloescht() = default;
    virtual void Geloescht(const QString &art, const QString &wert) = 0;
};
class TWertGeloeschtFehlt : public IWertGeloescht {
public:
    void Geloescht(const QString &, const QString &) override {}
};
inline TPort<IWertGeloescht, TWertGeloeschtFehlt> WertGeloescht{"WertGeloescht"};
