#pragma once
// Other programs' windows on an X11 desktop, through the window manager's lists (EWMH): found by
// their title, brought to the front (_NET_ACTIVE_WINDOW) or asked to close (_NET_CLOSE_WINDOW).
// Each call opens its own connection to the display of DISPLAY, so it works whatever platform
// the program's own windows use. Under Wayland there is no such request: the calls find nothing
// and Fensterzugang() says why.
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

enum class TFensterzugang { X11, KeinFenstermanager, KeinX11 };

struct TFremdfenster {
    quint32 Id = 0;
    QString Titel;   // _NET_WM_NAME, else WM_NAME; at most 255 characters
    qint64 Pid = 0;  // _NET_WM_PID, 0 when the window gives none
};

TFensterzugang Fensterzugang();
// The German reason why windows cannot be reached; empty with X11 and a window manager.
QString FensterzugangGrund(TFensterzugang zugang);
// The reason the first time a program finds no access, then empty: a program says it once a run.
QString FensterzugangHinweisEinmal();

// The top-level windows of the window manager, the top one first; the windows of this process
// are left out (a program never finds itself by its own title).
std::vector<TFremdfenster> Fremdfenster();
// The first window whose title contains `titel` (`teil`) or equals it; case-sensitive.
std::optional<TFremdfenster> FensterSuchen(const QString &titel, bool teil);
// The window manager's close request for the window; false without access.
bool FensterSchliessen(quint32 id);
// The window manager's activation request: the window comes to the front and gets the focus.
bool FensterAktivieren(quint32 id);
// The window of the process `pid` brought to the front; false when none was found.
bool ProzessfensterHeben(qint64 pid);
// The window the window manager reports as active, 0 when none.
quint32 FensterImVordergrund();
