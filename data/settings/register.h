#pragma once
// The key registry of the settings file "Varnix.inf": every key with its section, kind, width,
// default and the program-wide variable it fills, in the order of the start-up read. The
// start-up read and every writer go through it, so each default is stated once.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

class IniFile;
struct TGridAnzeigeDef;

// Value kinds of the settings file.
enum class EinstArt : std::uint8_t {
    Text,          // unchanged text; a missing key gives the default
    Zeichen,       // text of which the first character is kept; empty counts as missing
    Zahl,          // signed decimal, "$"/"0x" hex read; no integer: the default
    Bool,          // "1"/"0"; read as an integer, != 0 is true
    Farbe,         // colour value 0x00BBGGRR or 0xFF0000nn, stored as signed decimal
    Zeit,          // day count since 30.12.1899 with fraction; "," or "." read, "," written
    Verschleiert,  // scrambled text, unscrambled when read
    Kennwort,      // a password the program sends: the desktop's secret store where one runs (the
                   // file holds the reference, data/settings/geheimnisse.h), else as Verschleiert
    Liste,         // column-width list of a display grid
    Maske,         // bit i stands for item i+1
    HexByte,       // number whose low byte is used, written "$" + two upper-case hex digits
};

// Where a value goes. The width of a number is the width of its variable.
using EinstZiel = std::variant<QString *, std::int32_t *, std::uint8_t *, std::uint16_t *, bool *,
                               double *, TGridAnzeigeDef *>;

struct EinstVorgabe {
    std::int64_t Zahl = 0;   // numbers, flags, colours, masks
    double Zeit = 0.0;       // time kind
    QString Text;            // text kinds and lists
};

struct EinstellungsEintrag {
    QString Sektion;
    QString Schluessel;      // a name, or a pattern with "%1" for the index
    int Von = 0;             // index range of a pattern (inclusive); 0..-1 for a plain key
    int Bis = -1;
    EinstArt Art = EinstArt::Text;
    EinstVorgabe Vorgabe;
    // The variables of index n (a pattern) or of the plain key (n = 0); more than one when one
    // key fills several fields, the first one is the value written.
    std::function<std::vector<EinstZiel>(int n)> Ziel;
    // Key names of a pattern that are not the pattern with the number (a list of words).
    std::function<QString(int n)> NameVon;
    bool BeimStartLesen = true;   // false: written by its dialog, read at start by nobody
    bool VorgabeJetzt = false;    // time kind whose default is the moment of reading

    bool istMuster() const { return Bis >= Von; }
    QString schluessel(int n) const;
    // The concrete key names of this entry (one for a plain key).
    QStringList alleSchluessel() const;
    // Index of `name` when it is one of this entry's keys (case ignored), else -1 (plain key: 0).
    int indexVon(const QString &name) const;
};

// The registry, in the order of the start-up read.
const std::vector<EinstellungsEintrag> &EinstellungsRegister();

// The entry of a section and key (a concrete name like "DruckerName3" or a pattern), or nullptr;
// `index` receives the index of a concrete pattern key.
const EinstellungsEintrag *EinstellungSuchen(const QString &sektion, const QString &schluessel,
                                            int *index = nullptr);

// Value rules, usable on their own.
// Integer after the file rule; `ok` false for a text that is no integer.
std::int32_t EinstZahlLesen(const QString &text, bool *ok);
QString EinstZeitText(double tage);

// Reads one entry (every index of a pattern) into its variables; the default where the key
// is missing or its text is not of the kind.
void EintragLesen(const IniFile &ini, const EinstellungsEintrag &e);
void EintragLesen(const IniFile &ini, const EinstellungsEintrag &e, int n);
// Writes the current value of the variables into the file object (in memory).
void EintragSchreiben(IniFile &ini, const EinstellungsEintrag &e);
void EintragSchreiben(IniFile &ini, const EinstellungsEintrag &e, int n);
// Puts the default into the variables.
void EintragVorgabeSetzen(const EinstellungsEintrag &e);

// Reads every entry read at start, in registry order.
void RegisterLesen(const IniFile &ini);
// Every entry to its default (the state of a missing file).
void RegisterVorgabenSetzen();

// A selection for the writers: one section, all its keys when `Schluessel` is empty, else the
// named keys (concrete names or patterns). A whole section leaves out the keys that are not
// read at start (BeimStartLesen false: security question and answer, SoundKalender,
// CANProtokoll); their dialogs write them by name.
struct EinstellungsAuswahl {
    QString Sektion;
    QStringList Schluessel;
};

// Writes the selection from the variables into the file object; unknown keys and the order of
// the file stay. Returns the number of keys written; an unknown section or key writes nothing
// for it.
int AuswahlSchreiben(IniFile &ini, const EinstellungsAuswahl &auswahl);

// The writers of the dialogs: open the settings file (Einstellungsdatei), write the
// selection, save atomically. A failed save shows a German notice and returns false.
bool EinstellungenSchreiben(const QList<EinstellungsAuswahl> &auswahl);
bool EinstellungenSchreiben(const QString &sektion, const QStringList &schluessel = {});
bool EinstellungSchreiben(const QString &sektion, const QString &schluessel);
bool AlleEinstellungenSchreiben();

// Reads a selection again from the settings file into its variables (the printer section after
// the printer set-up program, the security question and answer when a dialog needs them).
void EinstellungenNeuLesen(const QList<EinstellungsAuswahl> &auswahl);
void AuswahlLesen(const IniFile &ini, const EinstellungsAuswahl &auswahl);
