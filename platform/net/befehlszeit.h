#pragma once
// Times of the TCP command connection from the relay to the display PCs: the relay's keep-alive
// line "21|Ground" to every active display, and the silence after which a display program closes
// a connection. The close waits for several keep-alives, so that a quiet connection is never
// closed around a keep-alive (a line written into the closing socket would be lost).

// "21|Ground" every 10 minutes.
inline constexpr int BefehlsverbindungKeepAliveMs = 10 * 60 * 1000;
// A connection silent this long is closed (the relay connects again for its next line).
inline constexpr int BefehlsverbindungLeerlaufMs = 25 * 60 * 1000;
static_assert(BefehlsverbindungLeerlaufMs >= 2 * BefehlsverbindungKeepAliveMs);
