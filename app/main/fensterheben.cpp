/*
 * Finds the top-level window of another process by its process id and asks the window manager to
 * activate it. The xcb functions are resolved once into a table, and the requests run through that
 * table on the connection Qt already holds. ProzessfensterHeben first makes sure that pid, X11
 * connection and table are usable, then looks up the atoms, walks the client list of the root
 * window and sends one message for the first window whose pid property matches. Replies from xcb
 * belong to the receiver and are released with free().
 */
#include "app/main/fensterheben.h"

#include <QGuiApplication>
#include <QLibrary>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The few xcb calls used here, looked up at run time: the program also runs without X11.
struct TXcb {
    decltype(&xcb_intern_atom) InternAtom = nullptr;
    decltype(&xcb_intern_atom_reply) InternAtomReply = nullptr;
    decltype(&xcb_get_property) GetProperty = nullptr;
    decltype(&xcb_get_property_reply) GetPropertyReply = nullptr;
    decltype(&xcb_get_property_value) PropertyValue = nullptr;
    decltype(&xcb_get_property_value_length) PropertyValueLength = nullptr;
    decltype(&xcb_get_setup) GetSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) RootsIterator = nullptr;
    decltype(&xcb_send_event) SendEvent = nullptr;
    decltype(&xcb_flush) Flush = nullptr;
    // Set only when all ten functions were found, so a caller tests this one flag instead of ten
    // pointers.
    bool Da = false;
};

const TXcb &xcb()
{
    // The lookup runs on the first call only. A failed load is remembered too and is not tried
    // again.
    static const TXcb x = [] {
        TXcb t;
        // The major version 1 selects the run-time library name, which is there without the
        // development package. QLibrary does not unload when lib goes out of scope, so the
        // pointers stay valid.
        QLibrary lib(QStringLiteral("xcb"), 1);
        if (!lib.load())
            return t;
        // The cast takes its type from the member, so nothing checks that member and name belong
        // together; keep the pairs below aligned.
        auto holen = [&lib](auto &f, const char *name) { f = reinterpret_cast<std::decay_t<decltype(f)>>(lib.resolve(name)); };
        holen(t.InternAtom, "xcb_intern_atom");
        holen(t.InternAtomReply, "xcb_intern_atom_reply");
        holen(t.GetProperty, "xcb_get_property");
        holen(t.GetPropertyReply, "xcb_get_property_reply");
        holen(t.PropertyValue, "xcb_get_property_value");
        holen(t.PropertyValueLength, "xcb_get_property_value_length");
        holen(t.GetSetup, "xcb_get_setup");
        holen(t.RootsIterator, "xcb_setup_roots_iterator");
        holen(t.SendEvent, "xcb_send_event");
        holen(t.Flush, "xcb_flush");
        t.Da = t.InternAtom && t.InternAtomReply && t.GetProperty && t.GetPropertyReply && t.PropertyValue &&
               t.PropertyValueLength && t.GetSetup && t.RootsIterator && t.SendEvent && t.Flush;
        return t;
    }();
    return x;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const TXcb &x = xcb();
    // With only_if_exists set to 1 an unknown name is not created but answered with XCB_ATOM_NONE,
    // which the caller takes as "not supported here".
    xcb_intern_atom_reply_t *r = x.InternAtomReply(c, x.InternAtom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The 32-bit values of a window property (at most 4096).
std::vector<uint32_t> werte(xcb_connection_t *c, xcb_window_t fenster, xcb_atom_t eigenschaft, xcb_atom_t typ)
{
    const TXcb &x = xcb();
    std::vector<uint32_t> w;
    // The length counts 32-bit units, so up to 16384 bytes are read; the 0 before the window keeps
    // the property from being deleted.
    xcb_get_property_reply_t *r = x.GetPropertyReply(c, x.GetProperty(c, 0, fenster, eigenschaft, typ, 0, 4096), nullptr);
    // A property that is not set comes back with format 0 and a failed request without a reply;
    // both end in an empty list.
    if (r && r->format == 32) {
        const auto *p = static_cast<const uint32_t *>(x.PropertyValue(r));
        // The length is given in bytes: 12 bytes make three values.
        w.assign(p, p + x.PropertyValueLength(r) / 4);
    }
    std::free(r);
    return w;
}

} // namespace

bool ProzessfensterHeben(qint64 pid)
{
    if (pid <= 0 || !qGuiApp)
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !xcb().Da)
        return false;
    xcb_connection_t *c = x11->connection();
    const TXcb &x = xcb();
    const xcb_window_t wurzel = x.RootsIterator(x.GetSetup(c)).data->root;
    const xcb_atom_t liste = atom(c, "_NET_CLIENT_LIST"), pidAtom = atom(c, "_NET_WM_PID"),
                     aktiv = atom(c, "_NET_ACTIVE_WINDOW");
    if (liste == XCB_ATOM_NONE || pidAtom == XCB_ATOM_NONE || aktiv == XCB_ATOM_NONE)
        return false;
    for (uint32_t fenster : werte(c, wurzel, liste, XCB_ATOM_WINDOW)) {
        const std::vector<uint32_t> p = werte(c, fenster, pidAtom, XCB_ATOM_CARDINAL);
        if (p.empty() || p.front() != static_cast<uint32_t>(pid))
            continue;
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = fenster;
        e.type = aktiv;
        e.data.data32[0] = 2;   // a request of a pager: honoured without a user time
        // The message goes to the root window with both substructure masks, because that is where
        // the window manager listens, not at the window itself.
        x.SendEvent(c, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                    reinterpret_cast<const char *>(&e));
        // Without the flush the event could stay in xcb's output buffer.
        x.Flush(c);
        // True means the request was sent, not that the window manager followed it.
        return true;
    }
    return false;
}
