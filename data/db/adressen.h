#pragma once
// One row of the address table ADRESSEN as the address window and the player dialogs move it:
// its text columns, the favourite mark, the twelve lines of training presets and the photo;
// the required-field check, the number padding, and saving, loading and searching a row.
// Every value reaches the database as a bound parameter.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class TDatenbank;
class TDatensaetze;
class TDatenmenge;

// The text columns of ADRESSEN in table order: all but FAVORITEN, TRAININGVORW and PHOTO.
const QStringList &AdressTextspalten();
// The columns a stored player writes, in this order (PHOTO follows them).
const QStringList &SpielerAdressspalten();

// TRAININGVORW: lines 1-4 the programme names of sets 1-4, lines 5-12 eight further values.
struct TTrainingsvorwahl {
    QStringList Programme = QStringList(4, QString());
    QStringList Werte = QStringList(8, QString());
};
// With at least four lines the names and values are taken (missing value lines empty); fewer
// lines leave `v` as it was and give false.
bool TrainingsvorwahlLesen(const QString &text, TTrainingsvorwahl &v);
// The twelve lines, each ended by CR LF.
QString TrainingsvorwahlText(const TTrainingsvorwahl &v);

struct TAdressSatz {
    QMap<QString, QString> Texte;   // by column; a column missing here is left as stored
    bool Favoriten = false;
    TTrainingsvorwahl Training;
    QByteArray Foto;                // empty: NULL

    QString Text(const QString &spalte) const { return Texte.value(spalte); }
    void Setzen(const QString &spalte, const QString &wert) { Texte.insert(spalte, wert); }
};

// Which columns a save writes.
enum class TAdressUmfang {
    Ganz,     // every column (the address window)
    Spieler   // the player columns and PHOTO; the others stay as stored, empty on insert
};

// The first missing one of number, short name, name, address group as its notice text
// ("Adressnummer fehlt !", ...); empty when all four are there.
QString AdresseFehlt(const TAdressSatz &s);
// The second line of that notice: for a missing address group where groups are made.
QString AdresseFehltZusatz(const QString &fehlt);

// A number typed by hand: zeros in front up to `stellen` characters; empty stays empty.
QString AdressnummerAuffuellen(const QString &nummer, int stellen);

// The current row of an open row set into a record.
TAdressSatz AdresseAusZeile(const TDatensaetze &d);
// The record into a data set in edit or insert state.
void AdresseInZeile(TDatenmenge &d, const TAdressSatz &s, TAdressUmfang umfang = TAdressUmfang::Ganz);

// The row with the record's NUMMER updated, or inserted when there is none, through the data set
// of ADRESSEN; the club transaction committed, the data set closed. Failures raise.
void AdresseSpeichern(TDatenbank &db, const TAdressSatz &s, TAdressUmfang umfang = TAdressUmfang::Ganz);
// The row with that NUMMER; false when there is none.
bool AdresseLaden(TDatenbank &db, const QString &nummer, TAdressSatz &s);
// The first row by number whose PASSNR equals the pass number; without a pass number the one
// whose NAME and VORNAME equal them; with neither first name the one by NAME. False when none
// matches, no value is given or the table is missing (then `s` is unchanged).
bool AdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, const QString &vorname,
                   TAdressSatz &s);

// The data list's filter by address kind (list-view syntax, never SQL): ADRESSART LIKE '%kind%'.
QString AdressartFilter(const QString &adressart);
// The data list's filter from the window's fields, in the list-view syntax; FAVORITEN takes part
// only when `favoriten` is ticked.
QString AdressfilterAusFeldern(const TAdressSatz &felder, bool favoriten);

// "eMail mit BCC": the club's own address as recipient, every ticked address into BCC, each
// followed by ";", so no recipient sees the others. Empty addresses are left out.
struct TBccVerteilung {
    QString An;
    QString Bcc;
};
TBccVerteilung BccVerteilen(const QString &eigeneAdresse, const QStringList &adressen);
