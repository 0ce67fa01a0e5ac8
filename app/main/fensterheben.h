#pragma once
// Brings the top-level window of a running process to the front on an X11 desktop: the window
// whose _NET_WM_PID is the process id is asked to become active (_NET_ACTIVE_WINDOW). Off X11,
// without the xcb library or without such a window nothing happens.
#include <QtGlobal>

// True when a window of the process was found and asked to come to the front.
bool ProzessfensterHeben(qint64 pid);
