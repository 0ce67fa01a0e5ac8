#pragma once
// The main window's menus, tool buttons and control-centre categories as data: entry names in
// the order of their user-rights bits, their German captions, and the category entry lists.
#include <QString>
#include <QStringList>
#include <vector>

struct TMenueEintragDef {
    const char *Name;      // component name; names beginning with "N" are separators
    const char *Text;      // caption (hint for a tool button)
    const char *Befehl = nullptr;   // a copy of another entry: the command it carries out
};

struct TMenueDef {
    const char *Name;                       // "PopupWettkampf", …
    const char *Rechteschluessel;           // key of section Anpassen, "" when not governed
    std::vector<TMenueEintragDef> Eintraege;
};

// The twelve drop-down menus of the menu bar in its order, then PopupMain and PopupSetup, the
// menu of the list bar (PopupSpeichern), then the submenus, each named like the entry that
// opens it ("MMannschanz", "MStammdaten", …).
const std::vector<TMenueDef> &Menues();
// The submenu an entry opens, nullptr for a plain entry.
const TMenueDef *Untermenue(const QString &eintrag);
// The command an entry carries out: its own name, or for a copy the entry it copies.
QString BefehlVon(const TMenueEintragDef &e);
const TMenueDef *MenueSuchen(const QString &name);

// Menu-bar controls in the order of the rights key "Hauptmenue" (separators included) and the
// menu each button opens ("" for a separator).
struct TMenueleisteDef {
    const char *Name;
    const char *Text;
    const char *Popup;
};
const std::vector<TMenueleisteDef> &Menueleiste();

// The 27 tool buttons in the order of the rights key "Schalter", with their hints.
const std::vector<TMenueEintragDef> &Werkzeugschalter();

// Control-centre categories as the main window is created, and as the administrator gets them.
struct TKategorieDef {
    QString Name;
    QStringList Eintraege;
};
const std::vector<TKategorieDef> &StandardKategorien();
const std::vector<TKategorieDef> &AdministratorKategorien();

// The eight categories of the rights key "Kategorie", in bit order.
const QStringList &RechteKategorien();
// The entry mask key of a category ("KatVerwalten", …); "" for an unknown one.
QString KategorieMaskenschluessel(const QString &kategorie);

inline bool IstTrenner(const char *name) { return name[0] == 'N' || QString::fromLatin1(name).startsWith(QLatin1String("MBtnSplitter")); }
