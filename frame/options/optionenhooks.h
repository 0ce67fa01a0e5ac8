#pragma once
// What the options dialogs reach in the subsystems above the frame. Each subsystem installs
// its functions at start-up; a function not installed does nothing (the dialog then shows the
// feature as not available where it has a button for it).
#include "frame/settings/laden.h"

#include <QString>
#include <cstdint>
#include <functional>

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
};

TOptionenHooks &OptionenHooks();
