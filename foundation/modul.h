#pragma once
// Modules of our own beside the program (libvarnix_*.so): each holds the few classes over a large
// outside library and one factory `extern "C" I *Name()` that returns its interface. They are
// loaded with the shared loader (foundation/bibliothek.h) at the first use of their feature and
// stay loaded for the run.
#include <QString>

// Where modules come from when they are not beside the running program: empty in the programs,
// the build's module folder in the test programs, which live elsewhere.
inline QString ModulErsatzordner;

// The folder the modules are loaded from: the one set by ModulordnerSetzen, else the running
// program's folder; when the module is not there, ModulErsatzordner.
QString Modulordner(const QString &datei);
// Tests point the modules to another folder; empty: back to the default.
void ModulordnerSetzen(const QString &ordner);

// The address of `fabrik` in the module file `datei` in `ordner`; the module is opened once per
// path. nullptr with the reason in `fehler` when it cannot be loaded.
void *ModulfunktionSuchen(const QString &ordner, const QString &datei, const char *fabrik, QString *fehler);

// The interface the module's factory returns, or nullptr with the reason in `fehler`: from
// `ordner`, or from Modulordner(datei) without one.
template <typename I>
I *ModulLaden(const QString &datei, const char *fabrik, QString *fehler, const QString &ordner = QString())
{
    void *adresse = ModulfunktionSuchen(ordner.isEmpty() ? Modulordner(datei) : ordner, datei, fabrik, fehler);
    return adresse ? reinterpret_cast<I *(*)()>(adresse)() : nullptr;
}
