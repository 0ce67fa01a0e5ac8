#pragma once
// The OK sequence of the options dialog, window-free: checks the number fields, takes every
// page value into the program-wide settings, applies what acts at once through the services,
// writes the settings file through the key registry and the per-club settings.
#include "app/options/optionenwerte.h"
#include "data/settings/laden.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct EinstellungsAuswahl;

// What OK acts on outside the settings; TOptionenDiensteFehlt does nothing and answers "no".
class IOptionenDienste {
public:
    virtual ~IOptionenDienste() = default;
    // Main window: alignment, status bar, hints, tool bar from the settings in effect.
    virtual void HauptfensterAnwenden() = 0;
    virtual bool BahnbetriebLaeuft() = 0;
    virtual void BahnbetriebStoppen() = 0;
    virtual void BahnbetriebStarten() = 0;
    // Opens the adapter of CanZustand.CanBusKarte (kind 1..7); true when it started.
    virtual bool CanAdapterStarten() = 0;
    virtual void CanTreiberSchliessen() = 0;
    virtual bool CanGestartet() = 0;
    virtual void CanAktivSetzen(bool an) = 0;
    // The lane settings of the lane code were changed.
    virtual void BahnEinstellungenGeaendert() = 0;
    // Lanes 1..count: printer state and PC-printing marks cleared, then the marked lanes set.
    virtual void BahndruckerNeu(int bahnenAnzahl, const Array1<bool, 16> &markiert) = 0;
    virtual void AnzeigeSchalten(EAnzeigeArt art, bool an) = 0;
    // Card reader released and opened again; true when the reader answered.
    virtual bool ChipkarteNeuStarten(int art, int port) = 0;
    virtual void KartenabfrageSetzen(bool an) = 0;
    virtual void InfoPruefen() = 0;
    virtual void ZeitTimerSetzen(bool an, quint32 millisekunden) = 0;
    // Connects the databases again with the server settings in effect (the global database
    // file exists).
    virtual void DatenbankVerbinden(const QString &clubnummer) = 0;
    virtual bool GlobaleDatenbankVorhanden() = 0;
    virtual void KonfigSchreiben(const QString &art, const QString &name, const QString &wert) = 0;
    virtual void HauptfensterAktualisieren() = 0;
};
class TOptionenDiensteFehlt : public IOptionenDienste {
public:
    void HauptfensterAnwenden() override {}
    bool BahnbetriebLaeuft() override { return false; }
    void BahnbetriebStoppen() override {}
    void BahnbetriebStarten() override {}
    bool CanAdapterStarten() override { return false; }
    void CanTreiberSchliessen() override {}
    bool CanGestartet() override { return false; }
    void CanAktivSetzen(bool) override {}
    void BahnEinstellungenGeaendert() override {}
    void BahndruckerNeu(int, const Array1<bool, 16> &) override {}
    void AnzeigeSchalten(EAnzeigeArt, bool) override {}
    bool ChipkarteNeuStarten(int, int) override { return false; }
    void KartenabfrageSetzen(bool) override {}
    void InfoPruefen() override {}
    void ZeitTimerSetzen(bool, quint32) override {}
    void DatenbankVerbinden(const QString &) override {}
    bool GlobaleDatenbankVorhanden() override { return false; }
    void KonfigSchreiben(const QString &, const QString &, const QString &) override {}
    void HauptfensterAktualisieren() override {}
};

// One number field that must hold a number when OK is pressed.
struct TZahlFehler {
    int Seite = 0;          // page that shows the field
    QString Text;           // German message
};

class OptionsCommit {
public:
    explicit OptionsCommit(IOptionenDienste &dienste) : m_d(dienste) {}

    // The four number fields (FTP port, time port, update hours, mail port); empty when valid.
    static QList<TZahlFehler> Pruefen(const TOptionenWerte &w);

    // The whole OK sequence. `geladen` is what the pages showed at activation: edits of the
    // lane pages while a competition is open are refused with a notice. Returns false (and
    // changes nothing) when a number field is invalid; a settings file that cannot be saved
    // is reported and returns false after the values were taken over.
    bool Ausfuehren(const TOptionenWerte &w, const TOptionenWerte &geladen);

    // The keys the dialog writes to the settings file, section by section in writing order.
    static QList<EinstellungsAuswahl> DateiAuswahl();
    // The sections erased before writing when "vorhandene Programmdefinitionen löschen" is on.
    static QStringList LoeschSektionen();
    // Writes the settings file (erasing first when asked); false when it cannot be saved.
    static bool DateiSchreiben(bool loeschen);
    // The per-club keys of the dialog, from the settings in effect.
    void KonfigSchreiben();

    static bool WettkampfOffen();

private:
    void allgemeinUebernehmen(const TOptionenWerte &w);
    void vorwahlUebernehmen(const TOptionenWerte &w);
    void bahnsteuerungUebernehmen(const TOptionenWerte &w, bool offen);
    void druckerUebernehmen(const TOptionenWerte &w, bool offen);
    void anzeigeUebernehmen(const TOptionenWerte &w);
    void adapterUebernehmen(const TOptionenWerte &w);
    void systemUebernehmen(const TOptionenWerte &w);
    void kommunikationUebernehmen(const TOptionenWerte &w);

    IOptionenDienste &m_d;
};

// Number of a field, or the fallback when the text holds no number.
int ZahlOder(const QString &text, int vorgabe);

// The services of the running program (lanes, data module, settings hooks, option hooks).
IOptionenDienste &StandardOptionenDienste();
