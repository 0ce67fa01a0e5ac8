#pragma once
// What the options dialogs reach in the subsystems above the frame. Each subsystem installs
// its functions at start-up; a function not installed does nothing (the dialog then shows the
// feature as not available where it has a button for it).
#include "data/settings/laden.h"

#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

struct TOptionenHooks {
    // Main window: alignment, status bar, hints and tool bar from the settings in effect.
    std::function<void()> HauptfensterAnwenden;
    std::function<void()> HauptfensterAktualisieren;
    // Releases the configuration window of a display kind (created by the settings hook).
    std::function<void(EAnzeigeArt art)> AnzeigeFreigeben;
    std::function<void()> ChipkarteFreigeben;
    std::function<void(bool an)> KartenabfrageSetzen;
    // News and update check of the service window.
    std::function<void()> InfoPruefen;
    // A version check reached the update server.
    std::function<void()> InternetErreichbarSetzen;
    // The communication module's clock-update timer.
    std::function<void(bool an, quint32 millisekunden)> ZeitTimerSetzen;
    // The bit-timing dialog of the lane bus; true when confirmed.
    std::function<bool(std::uint8_t &btr0, std::uint8_t &btr1)> CanTimingBearbeiten;
    // The address of an entry of the mail address book, empty when there is none.
    std::function<QString(const QString &name)> EmailAdresseLesen;
    // The FTP browser with its connection values (host, port, user, password, path).
    std::function<void(const QString &, int, const QString &, const QString &, const QString &)> FtpBrowser;
    // The colour dialog of a mode (1 main program, 2 large display).
    std::function<void(int modus)> FarbenBearbeiten;
    // The translation window.
    std::function<void()> Uebersetzen;
    // Writes the first club row after the databases were created for no logged-in club.
    std::function<void()> ErsterClubAnlegen;
    // Edits the template named in the field (Word or rich text); `serienbrief`: the mail-merge
    // template, whose close step asks "Serienbrief übernehmen ?".
    std::function<void(QLineEdit *feld, bool word, bool serienbrief)> VorlageBearbeiten;
    // The report designer of the catalogue's printer form of a form group and kind.
    std::function<void(const QString &gruppe, const QString &art, QWidget *eltern)> FormularGestalten;
    // The placeholder picker, without blocking, with the edit as its target.
    std::function<void(QLineEdit *ziel)> VariablenauswahlZeigen;
    // The throw-preset window as the drop-down of the preset box ("Übernehmen" fills it).
    std::function<void(QComboBox *ziel, QWidget *eltern)> WurfvorwahlAuswaehlen;
    // The fax address list as the drop-down of the field ("Übernehmen" puts the address in).
    std::function<void(QLineEdit *ziel)> FaxAdresseAufklappen;
};

TOptionenHooks &OptionenHooks();
