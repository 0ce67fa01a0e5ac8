#pragma once
// The output services the print, preview and form menus of the two team game windows call, and
// the channel previews of the competition windows (competitions/common/ausgabemenues.h builds
// the menus).
#include "foundation/port.h"

#include <QString>

class QWidget;
struct TWettkDef;

// Print, preview and form of the current team game; the cover sheet and the mail text of its
// fax and mail recipients.
class ISpielausgabe {
public:
    virtual ~ISpielausgabe() = default;
    // A print or mail routine by name ("WettkampfDrucken", "WettkampfPdf", …); the mail routines
    // get the window that owns the mail dialogs, the others nullptr.
    virtual void Ausgabe(TWettkDef &slot, const QString &routine, QWidget *mailEltern) = 0;
    // Preview and form catalogue on a channel ("Drucker", "Fax", "Pdf", "eMail mit Jpg", …).
    virtual void Vorschau(TWettkDef &slot, const QString &kanal) = 0;
    virtual void Formular(TWettkDef &slot, const QString &kanal) = 0;
    // The web report of the slot through its upload account.
    virtual void Webbericht(TWettkDef &slot) = 0;
    virtual void DeckblattBearbeiten(TWettkDef &slot) = 0;
    // `wordRegel`: the word-processor setting counts as for the cover sheet; otherwise the
    // built-in editor always.
    virtual void MailtextBearbeiten(TWettkDef &slot, bool wordRegel) = 0;
};
class TSpielausgabeFehlt : public ISpielausgabe {
public:
    void Ausgabe(TWettkDef &, const QString &, QWidget *) override;
    void Vorschau(TWettkDef &, const QString &) override;
    void Formular(TWettkDef &, const QString &) override;
    void Webbericht(TWettkDef &) override;
    void DeckblattBearbeiten(TWettkDef &) override;
    void MailtextBearbeiten(TWettkDef &, bool) override;
};
inline TPort<ISpielausgabe, TSpielausgabeFehlt> Spielausgabe{"Spielausgabe"};
