#pragma once
// The user rights as the main window applies them at login: which menu entries, menu-bar
// controls and tool buttons are visible, which categories the control centre keeps, and which
// entries a category lists.
#include "app/main/menuekatalog.h"
#include "data/settings/einstellungen.h"

#include <QString>
#include <QStringList>
#include <map>

// The mask of a rights key of section Anpassen ("Schalter", "MWettkampf", "KatWeb", …); 0 for
// an unknown key.
i32 RechteMaske(const TBenutzerrechte &r, const QString &schluessel);
// The same mask to change; nullptr for an unknown key.
i32 *RechteMaskeZeiger(TBenutzerrechte &r, const QString &schluessel);

// Visibility of every governed control by name: for ADMINISTRATOR all true; for every other
// user bit i of its key decides entry i of the menu (only the first count entries of each).
std::map<QString, bool> RechteSichtbarkeit(const TBenutzerrechte &r, const QString &benutzer);

// The categories after a login. `aktuell`: the categories as they stand (translated captions).
// ADMINISTRATOR: the administrator's categories, captions and entries translated (group "Main").
// Others: the categories of `aktuell` without those whose "Kategorie" bit is clear.
std::vector<TKategorieDef> KategorienNachRechten(const std::vector<TKategorieDef> &aktuell,
                                                 const TBenutzerrechte &r, const QString &benutzer);

// The entries that the navigation list shows for a category (German name) with its entries as
// they stand: entry i while flag i of its mask is set; all for ADMINISTRATOR. In "Bahnanlage"
// the entry "Bahndaten" is governed by flag 1.
QStringList KategorieEintraegeSichtbar(const TBenutzerrechte &r, const QString &benutzer, const QString &kategorie,
                                       const QStringList &eintraege);

// A mask where every entry is visible (a missing key reads so).
inline constexpr i32 RechteAlle = 2147483647;
