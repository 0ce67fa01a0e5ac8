#pragma once
// The values of the competition options dialog as the user sees them, loaded from a slot and
// written back into it; the final start and the qualification of an individual competition.
// Window-free: the dialog fills its controls from these values and reads them back.
#include "foundation/records.h"

#include <QString>
#include <QTime>
#include <functional>

struct TWettkOptionenWerte {
    // general
    QString Verband, Land, Bezirk, Club;
    QTime Spielbeginn, Spielende;
    QString Spieltag;
    int Namensformat = 0;
    bool Autotext = false;
    // forms and mail
    QString Formulargruppe, Fax, EmailListe, EmailName, EmailAbsender, EmailAn, EmailBetreff;
    // presets
    bool Wurffehler = false, AutomBahnw = false;
    QString BahnwechselWarten;
    int Wurfwahl1 = 0, Wurfwahl2 = 3;
    QString Wurf1, Wurf2, Wurfzeit, Pause;
    bool Fertig = false;
    QString AnzahlSpieler, StartAbSpieler, MannschaftSpieler;
    int MannschaftSortierung = 0;
    // rules of a team game
    bool Streichspiel = false, Punktespiel = false;
    bool SVEinSpiel = false, SVZweiSpiele = false;
    QString SVEinSpielWuerfe, SVZweiSpieleWuerfe;
    // rules of an individual competition
    bool Ergebniswettk = true, DirekterWettk = false, Mannschaftswertung = false, Paarkegeln = false;
    bool Quali = false, QualiAlle = false, QualiBesteAn = false, QualiBesserAn = false;
    QString QualiBeste, QualiBesserAls;
    bool Endstart = false;
    bool SVEndergebnis = false, SVErgebnisgleichstand = false, SVBahnwechsel = false, SVSatz = false;
    QString SVWuerfeEndergebnis, SVWuerfeSatz;
    // display and lane printers
    bool Punkteanzeige = false, Satzergebnis = false, VorNachname = false;
    bool Druckerstatus = false, DruckerEinschalten = false;
    bool DrOn = false, DrWurfblatt = false, DrZweiBahnen = false, DrZentral = false, DrSparmodus = false;
    bool DrKopf = false, DrFuss = false;
};

// What loading takes from outside the slot.
struct TWettkOptionenVorgaben {
    QString Verband, Land, Bezirk, Club;   // defaults of the program options for empty texts
    bool Classic = false;                  // the throw kinds are fixed to "Volle" and "Abräumen"
    bool Wurfblattdrucker = false;         // a throw-sheet printer is configured
    bool Druckerstatus = false, DruckerEinschalten = false;
    int SpielerMax = 100;
};

TWettkOptionenWerte WettkOptionenLaden(const TWettkDef &w, const TWettkOptionenVorgaben &v);

struct TWettkOptionenSchreibung {
    int SpielerMax = 100;
    bool PunktespielBeimOeffnen = false;   // points play was on when the dialog opened
    // The mail address of an address-book entry; empty when not found.
    std::function<QString(const QString &)> AdresseLesen;
};
// OK: writes the values into the slot in the dialog's order (program-wide printer settings
// are the caller's).
void WettkOptionenSchreiben(TWettkDef &w, const TWettkOptionenWerte &o, const TWettkOptionenSchreibung &s);

// A whole number of a text, `vorgabe` when it is none.
int ZahlOderStandard(const QString &text, int vorgabe);

// "Endstart durchführen" of an individual competition; false (nothing changed) while its
// lanes are in play and it has not finished, or when the final start was already prepared.
bool EndstartDurchfuehren(TWettkDef &w, TWettkOptionenWerte &o);
// "Qualifikation neu berechnen": with the rules stored in the slot.
void QualifikationNeuBerechnen(TWettkDef &w);
