#pragma once
// The record flow the club's list windows share: the data list's chosen row into the window,
// and where the list goes after a save.
#include <QString>
#include <functional>
#include <optional>

// Unsaved changes (`geaendert`) are offered for saving first ("geänderte Daten speichern ?"; yes
// runs `speichern`); then `laden` reads the record whose key the chosen row holds in `spalte`.
// A database error shows `fehler` with its text. The key when a record was read.
std::optional<QString> GewaehltenSatzLaden(bool geaendert, const std::function<void()> &speichern,
                                          const QString &spalte, const std::function<bool(const QString &)> &laden,
                                          const QString &fehler);

// After a save: "Speichern und weiter" goes on to the next marked row (and ends after the last);
// otherwise the list is read again and placed on the saved record (`spalte` holding `wert`).
void NachDemSpeichern(const QString &spalte, const QString &wert);
