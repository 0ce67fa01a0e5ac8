#pragma once
// Outputs the club windows share and that live above the club layer: how a print goes out, and
// the cover sheet, the mail text and the club's own mail job.
#include "foundation/port.h"

#include <QString>

// The current fax cover sheet; a relative name is taken in the data folder.
inline QString Deckblattdatei;

enum class TAdressAusgabe { Drucken, Vorschau, Formular };

// The cover sheet and mail text open in the letter program the club chose; the club's mail job
// goes to the installed mail services.
class IKindtexte {
public:
    virtual ~IKindtexte() = default;
    // The current fax cover sheet ("Deckblatt") for editing.
    virtual void DeckblattBearbeiten() = 0;
    // The current mail text file ("Mailtext") for editing.
    virtual void MailtextBearbeiten() = 0;
    // A mail from the logged-in club (its short name and address) to no recipient yet; the body
    // is the current mail text file when it exists.
    virtual void ClubMail() = 0;
    // The serial letter dialog over the ticked rows of the data list.
    virtual void SerienbriefDialog() = 0;
    // The serial letter template (the setting "Serienbrief", else the letter template) for
    // editing.
    virtual void SerienbriefVorlage() = 0;
};
class TKindtexteFehlt : public IKindtexte {
public:
    void DeckblattBearbeiten() override;
    void MailtextBearbeiten() override;
    void ClubMail() override;
    void SerienbriefDialog() override;
    void SerienbriefVorlage() override;
};
inline TPort<IKindtexte, TKindtexteFehlt> Kindtexte{"Kindtexte"};
