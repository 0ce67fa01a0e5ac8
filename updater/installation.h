#pragma once
// The updater's installation: takes Update.inf only with the release key's signature
// ("Update.inf.sig"), finds the install folder in the machine's register (or asks), checks the
// version, copies the listed files beside their targets and checks each against the list's
// checksum, then puts them in place (the old files back when one fails), deletes the listed
// files and records the new version.
#include "updater/updateliste.h"

#include <QString>
#include <functional>

// The register of installed programs, an INI file in place of the system registry, in the data
// folder (foundation/datenwurzel.h): section "App Paths\<Programm>" with "Path", and
// "SOFTWARE\Kordanek\<ProgrammName>" with "Path" and "Update".
QString StandardRegisterPfad();

class TInstallation {
public:
    TInstallation(const QString &startordner, const QString &registerPfad);

    // Reads Update.inf from the start folder.
    void FormCreate();
    const TUpdateListe &liste() const { return m_liste; }
    // Update.inf was found in the start folder; the notice when it was not.
    bool listeDa() const { return m_listeDa; }
    QString ListeFehltText() const;
    QString startordner() const { return m_start; }

    // Runs the installation; asks through the dialog functions. `fortschritt` gets 0..100
    // (and is called once before the first step). Returns the text of the end notice; why
    // nothing was installed is then in grund() (empty when a notice of its own said it).
    QString Installieren(const std::function<void(int)> &fortschritt = {});
    QString grund() const { return m_grund; }

    // A path below the install folder for a relative entry; empty when it would leave it.
    static QString ZielImOrdner(const QString &installordner, const QString &eintrag);

private:
    TUpdateListe m_liste;
    QByteArray m_roh;   // Update.inf as read, for its signature
    bool m_listeDa = false;
    QString m_grund;
    QString m_start;
    QString m_register;
};

// The end texts.
inline const char *const TextInstalliert = "Programmteile korrekt installiert !";
inline const char *const TextNichtInstalliert = "Programmteile nicht installiert !";
inline const char *const TextKeineInstallation = "Keine Installation !";
