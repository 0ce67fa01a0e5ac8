#pragma once
// The save and load commands of competition files with their dialogs: the file choice, the
// overwrite question and the load options "Wettkampf laden !".
#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QPushButton;

class THinweisLaden : public QDialog {
public:
    enum Modus { Mannschaftsspiel = 0, Einzelwettbewerb = 1 };
    explicit THinweisLaden(QWidget *parent = nullptr);
    // Sets the mode and puts both boxes back to unchecked.
    void ModusSetzen(Modus modus);
    bool MitErgebnissen() const;
    bool Endstart() const;

    QCheckBox *CBErgebnisse;
    QCheckBox *CBEndstart;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;

private:
    void ErgebnisseGeaendert();
    Modus m_modus = Mannschaftsspiel;
};

// What the commands ask the user; tests replace them. An empty file name is a cancel.
struct TDateiDialoge {
    // Title, folder, filter (entries "Name (*.x)" joined by ";;"), proposed file name.
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> SpeichernWaehlen;
    std::function<QString(const QString &, const QString &, const QString &)> OeffnenWaehlen;
    // Shows the load options modally; true on "Ok".
    std::function<bool(THinweisLaden &)> LadenBestaetigen;
};
TDateiDialoge &WettkampfDateiDialoge();
// The load options shown through LadenBestaetigen; false when cancelled or when nothing shows them.
bool LadenBestaetigt(THinweisLaden &frage);

// "Wettkampf speichern..." / "Training speichern..." / "Speichern..." of the current slot.
// `namensvorschlag`: the windows of the slot propose Kurzname + ".wkf", the report windows none.
// True when the file was written.
bool WettkampfSpeichern(bool namensvorschlag = true);
// "Wettkampf laden...": the file choice, then the loader of the file's kind. True when a
// slot was opened.
bool WettkampfLaden();
// The loaders with the load options asked first.
bool MannschaftsspielLadenFragen(const QString &datei);
bool EinzelwettbewerbLadenFragen(const QString &datei);
