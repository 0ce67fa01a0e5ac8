#pragma once
// Pictures of the main window's tool buttons: the desktop's icon theme first, our own pictures
// (resource ":/schalter/") where the theme has none.
#include <QIcon>
#include <QString>

struct TSchalterBildDef {
    const char *Name;    // the button's name
    const char *Thema;   // name in the freedesktop icon theme
    const char *Datei;   // our own picture below ":/schalter/", without ".png"
};

// The picture entry of a tool button; nullptr for an unknown name.
const TSchalterBildDef *SchalterBildDef(const QString &name);
// The resource path of our own picture of a button; empty for an unknown name.
QString SchalterBildDatei(const QString &name);
// The picture of a button: the theme's icon, else our own; a null icon for an unknown name.
QIcon SchalterBild(const QString &name);

// When the desktop names no icon theme of its own (none, or only the base theme hicolor), the
// theme is Adwaita (Debian's adwaita-icon-theme), which falls back to hicolor itself.
void SymbolthemaEinrichten();
