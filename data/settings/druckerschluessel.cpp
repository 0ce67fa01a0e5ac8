/*
 * Describes the printer and port settings as data, so that code can walk through lists instead of
 * naming every variable. An entry joins a key pattern and a label with a field kind and a function
 * that returns the address of the variable for a given number. DruckerSchluesselArt translates the
 * field kind into the kind of setting it is stored as.
 */
#include "data/settings/druckerschluessel.h"

#include "data/settings/einstellungen.h"
#include "foundation/state.h"

namespace {

// Returns a reference into the shared DruckerDaten, so the addresses taken from it in the table
// lead to the live settings and not to copies. The number is used as the index without any offset.
TDruckerDef &d(int n) { return DruckerDaten[n]; }

}  // namespace

// The list is built on the first call and then stays for the whole run, so callers may keep the
// reference. Its functions capture nothing and look the variable up when called: for number 2,
// "DrBahnVon%1" stands for "DrBahnVon2" and its function gives the address of
// DruckerDaten[2].BahnVon.
const std::vector<TDruckerSchluessel> &DruckerSchluessel()
{
    using A = EDruckerFeldArt;
    // EinstZiel is built from a typed pointer, so a field whose type changes needs a pointer type
    // that EinstZiel can hold. The character codes use indices 1 to 7 of Umlautcodes in the order
    // Ä, Ö, Ü, ä, ö, ü, ß; changing an index here would attach a stored code to another letter.
    static const std::vector<TDruckerSchluessel> s = {
        {"DrVorhanden%1", "Drucker vorhanden", A::Haken, 0, [](int n) { return EinstZiel(&d(n).Vorhanden); }},
        {"Schnittstelle%1", "Schnittstelle:", A::Auswahl, 0, [](int n) { return EinstZiel(&d(n).Schnittstelle); }},
        {"DruckerName%1", "Druckerwarteschlange:", A::Text, 0, [](int n) { return EinstZiel(&d(n).Druckername); }},
        {"UsbVendorId%1", "USB Hersteller-Kennung:", A::Hex, 0, [](int n) { return EinstZiel(&d(n).UsbVendorId); }, 0, 0xFFFF},
        {"UsbProductId%1", "USB Produkt-Kennung:", A::Hex, 0, [](int n) { return EinstZiel(&d(n).UsbProductId); }, 0, 0xFFFF},
        {"DrBahnVon%1", "von Bahn:", A::Zahl, 1, [](int n) { return EinstZiel(&d(n).BahnVon); }, 0, 16},
        {"DrBahnBis%1", "bis Bahn (0 = letzte):", A::Zahl, 4, [](int n) { return EinstZiel(&d(n).BahnBis); }, 0, 16},
        {"ComBaud%1", "Baudrate:", A::Auswahl, 9600, [](int n) { return EinstZiel(&d(n).ComBaud); }},
        {"ComDatenbit%1", "Datenbits:", A::Auswahl, 8, [](int n) { return EinstZiel(&d(n).ComDatenbit); }},
        {"ComStopbit%1", "Stoppbits:", A::Auswahl, 1, [](int n) { return EinstZiel(&d(n).ComStopbit); }},
        {"ComParity%1", "Parität:", A::Auswahl, 0, [](int n) { return EinstZiel(&d(n).ComParity); }},
        {"ComMode%1", "Handshake:", A::Auswahl, 0, [](int n) { return EinstZiel(&d(n).ComMode); }},
        {"DrTimer%1", "Takt (0 = alle Zeichen je Schritt):", A::Zahl, 0, [](int n) { return EinstZiel(&d(n).DrTimer); }, 0, 0xFFFF},
        {"LptMode%1", "Parallelport-Zugriff:", A::Auswahl, 0, [](int n) { return EinstZiel(&d(n).LptMode); }},
        {"LptPort%1", "Portadresse:", A::Hex, 888, [](int n) { return EinstZiel(&d(n).LptPort); }, 0, 0xFFFF},
        {"Emulation%1", "Emulation:", A::Auswahl, 1, [](int n) { return EinstZiel(&d(n).Emulation); }},
        {"DrAeGross%1", "Code für Ä:", A::Zahl, 91, [](int n) { return EinstZiel(&d(n).Umlautcodes[1]); }, 0, 255},
        {"DrOeGross%1", "Code für Ö:", A::Zahl, 92, [](int n) { return EinstZiel(&d(n).Umlautcodes[2]); }, 0, 255},
        {"DrUeGross%1", "Code für Ü:", A::Zahl, 93, [](int n) { return EinstZiel(&d(n).Umlautcodes[3]); }, 0, 255},
        {"DrAeKlein%1", "Code für ä:", A::Zahl, 123, [](int n) { return EinstZiel(&d(n).Umlautcodes[4]); }, 0, 255},
        {"DrOeKlein%1", "Code für ö:", A::Zahl, 124, [](int n) { return EinstZiel(&d(n).Umlautcodes[5]); }, 0, 255},
        {"DrUeKlein%1", "Code für ü:", A::Zahl, 125, [](int n) { return EinstZiel(&d(n).Umlautcodes[6]); }, 0, 255},
        {"DrSs%1", "Code für ß:", A::Zahl, 126, [](int n) { return EinstZiel(&d(n).Umlautcodes[7]); }, 0, 255},
        {"StartFeed%1", "Vorschub vor dem Blatt (1/180 Zoll):", A::Zahl, 0, [](int n) { return EinstZiel(&d(n).StartFeed); }, -0xFFFF, 0xFFFF},
        {"EndFeed%1", "Vorschub nach dem Blatt (1/180 Zoll):", A::Zahl, 0, [](int n) { return EinstZiel(&d(n).EndFeed); }, -0xFFFF, 0xFFFF},
        {"PageLength%1", "Seitenlänge (1/360 Zoll, 0 = keine):", A::Zahl, 0, [](int n) { return EinstZiel(&d(n).PageLength); }, 0, 0xFFFF},
        {"FormFeed%1", "Seitenvorschub am Blattende", A::Haken, 1, [](int n) { return EinstZiel(&d(n).FormFeed); }},
    };
    return s;
}

// Kept apart from the printer list because the number here selects a port, not a printer. The
// label has the placeholder as well: number 1 gives "LPT1:" for the key "LptGeraet1".
const std::vector<TDruckerSchluessel> &SchnittstellenSchluessel()
{
    static const std::vector<TDruckerSchluessel> s = {
        {"LptGeraet%1", "LPT%1:", EDruckerFeldArt::Text, 0, [](int n) { return EinstZiel(&LptGeraet[n]); }},
        {"ComGeraet%1", "COM%1:", EDruckerFeldArt::Text, 0, [](int n) { return EinstZiel(&ComGeraet[n]); }},
    };
    return s;
}

EinstArt DruckerSchluesselArt(EDruckerFeldArt art)
{
    switch (art) {
    case EDruckerFeldArt::Text: return EinstArt::Text;
    case EDruckerFeldArt::Haken: return EinstArt::Bool;
    // Hex, Auswahl and Zahl all end here: they differ as field kinds but are settings of the
    // number kind, so the port address 888 is handled like a baud rate of 9600. A field kind added
    // later also counts as a number until it gets its own case.
    default: return EinstArt::Zahl;
    }
}
