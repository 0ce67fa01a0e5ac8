/*
 * Finds, raises and closes windows of other programs through the properties and client messages
 * that an X11 window manager offers on the root window. Each query or message opens its own short
 * X connection, so no connection state is shared between calls. The search functions work on the
 * list from Fremdfenster, and the window ids they return can be passed on for activating or
 * closing. Without an X display the functions return an empty or false result, and
 * FensterzugangGrund supplies the explanation for the user.
 */
#include "platform/fenster/fremdfenster.h"

#include <QByteArray>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// One connection to the X display for the length of one call.
class TXVerbindung {
public:
    // Leaves c null when there is no display or the connection fails. The other methods use c
    // unchecked, so callers must test it first.
    TXVerbindung()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        int bildschirm = 0;
        c = xcb_connect(nullptr, &bildschirm);
        // xcb_connect returns an object even on failure, and that object has to be released as
        // well.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Steps to the screen that DISPLAY names: ":0.1" gives bildschirm 1, so one step. Its root
        // window holds the window manager's properties.
        for (int i = 0; i < bildschirm && it.rem; ++i)
            xcb_screen_next(&it);
        wurzel = it.data->root;
    }
    ~TXVerbindung()
    {
        if (c)
            xcb_disconnect(c);
    }
    // A copy would disconnect the same connection a second time.
    TXVerbindung(const TXVerbindung &) = delete;
    TXVerbindung &operator=(const TXVerbindung &) = delete;

    xcb_atom_t atom(const char *name) const
    {
        // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only when the
        // request itself fails.
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // The 32-bit values of a property (at most 4096).
    std::vector<uint32_t> werte(xcb_window_t fenster, xcb_atom_t eigenschaft, xcb_atom_t typ) const
    {
        std::vector<uint32_t> w;
        xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, eigenschaft, typ, 0, 4096), nullptr);
        // A missing property or one of another type arrives without 32-bit values and gives an
        // empty list. The length is in bytes, hence the division by 4.
        if (r && r->format == 32) {
            const auto *p = static_cast<const uint32_t *>(xcb_get_property_value(r));
            w.assign(p, p + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return w;
    }

    // A text property and its type; empty when the window has none.
    QByteArray text(xcb_window_t fenster, xcb_atom_t eigenschaft, xcb_atom_t *typ) const
    {
        QByteArray t;
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, eigenschaft, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        // The request's limit of 1024 counts 4-byte units, so at most 4096 bytes of text arrive.
        // Without a text, typ is left untouched, so the caller has to preset it.
        if (r && r->format == 8) {
            t = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            *typ = r->type;
        }
        std::free(r);
        return t;
    }

    // Sends the request to the root window with the two masks under which a window manager
    // receives it. True means the server took the message, not that the window manager obeyed. The
    // meaning of wert0 and wert1 depends on the message type.
    bool nachricht(xcb_window_t fenster, const char *art, uint32_t wert0, uint32_t wert1)
    {
        const xcb_atom_t typ = atom(art);
        if (typ == XCB_ATOM_NONE)
            return false;
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = fenster;
        e.type = typ;
        e.data.data32[0] = wert0;
        e.data.data32[1] = wert1;
        e.data.data32[2] = 0;
        xcb_send_event(c, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&e));
        // a round trip: the server has taken the request before the connection closes
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return !xcb_connection_has_error(c);
    }

    bool fenstermanager() const
    {
        return !werte(wurzel, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
    }

    xcb_connection_t *c = nullptr;
    xcb_window_t wurzel = 0;
};

// a request from a pager or task bar: honoured without a user time of its own
constexpr uint32_t QuelleWerkzeug = 2;

} // namespace

// Tells a missing display apart from a display whose window manager does not announce itself,
// because the user gets a different explanation for each.
TFensterzugang Fensterzugang()
{
    TXVerbindung x;
    if (!x.c)
        return TFensterzugang::KeinX11;
    return x.fenstermanager() ? TFensterzugang::X11 : TFensterzugang::KeinFenstermanager;
}

QString FensterzugangGrund(TFensterzugang zugang)
{
    switch (zugang) {
    case TFensterzugang::X11:
        return {};
    case TFensterzugang::KeinFenstermanager:
        return QStringLiteral("Der Fenstermanager führt keine Fensterliste: die Fenster anderer Programme können weder "
                              "gefunden noch nach vorn geholt oder geschlossen werden.");
    case TFensterzugang::KeinX11:
        break;
    }
    // There is no X display at this point; either variable is enough to name Wayland as the
    // reason.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return QStringLiteral("Unter Wayland können die Fenster anderer Programme weder gefunden noch nach vorn geholt "
                              "oder geschlossen werden.");
    return QStringLiteral("Ohne X-Anzeige (DISPLAY) können die Fenster anderer Programme weder gefunden noch nach vorn "
                          "geholt oder geschlossen werden.");
}

QString FensterzugangHinweisEinmal()
{
    static std::atomic<bool> gesagt{false};
    const QString grund = FensterzugangGrund(Fensterzugang());
    // The flag is set only when there is a reason to report, so a check that finds access working
    // does not use up the one notice. The atomic exchange lets just one of several threads have
    // the text.
    if (grund.isEmpty() || gesagt.exchange(true))
        return {};
    return grund;
}

std::vector<TFremdfenster> Fremdfenster()
{
    std::vector<TFremdfenster> liste;
    TXVerbindung x;
    if (!x.c)
        return liste;
    // the stacking order runs from the bottom up; without it the order of mapping
    std::vector<uint32_t> ids = x.werte(x.wurzel, x.atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    if (ids.empty())
        ids = x.werte(x.wurzel, x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const xcb_atom_t netName = x.atom("_NET_WM_NAME"), utf8 = x.atom("UTF8_STRING"), pidAtom = x.atom("_NET_WM_PID");
    const qint64 eigene = ::getpid();
    // Walking backwards puts the topmost window first, and the searches below rely on this when
    // several windows match.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        TFremdfenster f;
        f.Id = *it;
        const std::vector<uint32_t> pid = x.werte(f.Id, pidAtom, XCB_ATOM_CARDINAL);
        // 0 marks a window that does not state its process. Such windows stay in the list; only
        // those with this program's own process id are left out.
        f.Pid = pid.empty() ? 0 : pid.front();
        if (f.Pid == eigene)
            continue;
        xcb_atom_t typ = XCB_ATOM_NONE;
        QByteArray roh = x.text(f.Id, netName, &typ);
        if (roh.isEmpty())
            roh = x.text(f.Id, XCB_ATOM_WM_NAME, &typ);
        // The older WM_NAME is not necessarily UTF-8, so the property's type decides the decoding.
        // Titles are cut to 255 characters, and this is the form FensterSuchen compares.
        f.Titel = (typ == utf8 ? QString::fromUtf8(roh) : QString::fromLatin1(roh)).left(255);
        liste.push_back(f);
    }
    return liste;
}

std::optional<TFremdfenster> FensterSuchen(const QString &titel, bool teil)
{
    // Every title contains the empty text, so a partial search would otherwise return just the
    // topmost window.
    if (titel.isEmpty())
        return std::nullopt;
    for (const TFremdfenster &f : Fremdfenster())
        if (teil ? f.Titel.contains(titel) : f.Titel == titel)
            return f;
    return std::nullopt;
}

bool FensterSchliessen(quint32 id)
{
    TXVerbindung x;
    // This message carries the time first and the source second; _NET_ACTIVE_WINDOW below expects
    // them the other way round. An id of 0 is refused before anything is sent.
    return x.c && id && x.nachricht(id, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, QuelleWerkzeug);
}

bool FensterAktivieren(quint32 id)
{
    TXVerbindung x;
    return x.c && id && x.nachricht(id, "_NET_ACTIVE_WINDOW", QuelleWerkzeug, XCB_CURRENT_TIME);
}

bool ProzessfensterHeben(qint64 pid)
{
    // 0 would match the windows whose process is unknown and raise an unrelated one.
    if (pid <= 0)
        return false;
    for (const TFremdfenster &f : Fremdfenster())
        if (f.Pid == pid)
            return FensterAktivieren(f.Id);
    return false;
}

// Returns 0 without a display or when the window manager names no active window.
quint32 FensterImVordergrund()
{
    TXVerbindung x;
    if (!x.c)
        return 0;
    const std::vector<uint32_t> w = x.werte(x.wurzel, x.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return w.empty() ? 0 : w.front();
}
