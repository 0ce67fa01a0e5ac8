#pragma once
// The letter services as the main window reaches them: templates, the members' info text,
// the placeholder picker and the serial letters of the data list's ticked addresses.
#include "app/ports.h"
#include "printing/seriendruck.h"

class TBriefeDienst : public IBriefe {
public:
    void VorlageOeffnen(const QString &vorlage, const QString &titel) override;
    bool InfotextBearbeiten(const QString &titel, QByteArray &text) override;
    void VariablenauswahlUmschalten() override;
};

// The rows of the main window's data list and their ticks.
class TSerienbriefHauptliste : public ISerienbriefListe {
public:
    int Anzahl() override;
    bool Markiert(int zeile) override;
    QSqlRecord Satz(int zeile) override;
    void Fokussieren(int zeile) override;
};

// "Seriendruck" on the main window's data list.
void SeriendruckHauptliste();
