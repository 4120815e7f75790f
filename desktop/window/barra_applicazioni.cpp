// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/barra_applicazioni.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef SCHEDE_CON_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace schede {

#ifdef SCHEDE_CON_XCB
namespace {

// Adds two state atoms to a window's _NET_WM_STATE property over the X11 connection that Qt
// already holds. FuoriDallaBarra reads the atoms the property has, appends those that are missing
// and writes the whole list back, asking Atomo for the server's number of each name. Built without
// SCHEDE_CON_XCB, or run on a platform other than X11, the call changes nothing.
xcb_atom_t Atomo(xcb_connection_t* x, const char* nome) {
    const xcb_intern_atom_cookie_t richiesta =
        xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome);
    xcb_intern_atom_reply_t* risposta = xcb_intern_atom_reply(x, richiesta, nullptr);
    const xcb_atom_t atomo = risposta ? risposta->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(risposta);
    return atomo;
}

}  // namespace
#endif

void FuoriDallaBarra(QWidget& finestra) {
#ifdef SCHEDE_CON_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* x = x11->connection();
    const auto id = static_cast<xcb_window_t>(finestra.winId());  // creates it, not mapped
    const xcb_atom_t stato = Atomo(x, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atomi;
    // What is already there stays; Qt adds its own (full screen) to this when it maps.
    xcb_get_property_reply_t* attuale = xcb_get_property_reply(
        x, xcb_get_property(x, 0, id, stato, XCB_ATOM_ATOM, 0, 1024), nullptr);
    // A property that was never set comes back with type None and format 0: the list then starts
    // empty.
    if (attuale && attuale->format == 32 && attuale->type == XCB_ATOM_ATOM) {
        const auto* dati = static_cast<const xcb_atom_t*>(xcb_get_property_value(attuale));
        // The length is in bytes and an atom takes four: 8 bytes give two atoms.
        atomi.assign(dati, dati + xcb_get_property_value_length(attuale) / 4);
    }
    std::free(attuale);
    for (const char* nome : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t atomo = Atomo(x, nome);
        if (atomo != XCB_ATOM_NONE && std::find(atomi.begin(), atomi.end(), atomo) == atomi.end())
            atomi.push_back(atomo);
    }
    // Replacing drops whatever is not in the list, hence the atoms read above.
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, stato, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atomi.size()), atomi.data());
    // XCB only queues the change until a flush.
    xcb_flush(x);
#else
    (void)finestra;
#endif
}

}  // namespace schede
