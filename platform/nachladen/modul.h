#pragma once
// Modules of our own beside the program (libvarnix_*.so): each holds the few classes over a large
// outside library and one factory `extern "C" I *Name()` that returns its interface. They are
// loaded with the shared loader at the first use of their feature and stay loaded for the run.
#include <QString>

// The folder the modules are loaded from: the one set by ModulordnerSetzen, else the running
// program's folder; when the module is not there, ModulErsatzordner (foundation/modulordner.h:
// the test programs, which live in the build's tests folder, set the build's module folder).
QString Modulordner(const QString &datei);
// Tests point the modules to another folder; empty: back to the default.
void ModulordnerSetzen(const QString &ordner);

// The address of `fabrik` in the module file `datei` (a file name in the module folder); the
// module is opened once per path. nullptr with the reason in `fehler` when it cannot be loaded.
void *ModulfunktionSuchen(const QString &datei, const char *fabrik, QString *fehler);

// The interface the module's factory returns, or nullptr with the reason in `fehler`.
template <typename I>
I *ModulLaden(const QString &datei, const char *fabrik, QString *fehler)
{
    void *adresse = ModulfunktionSuchen(datei, fabrik, fehler);
    return adresse ? reinterpret_cast<I *(*)()>(adresse)() : nullptr;
}
