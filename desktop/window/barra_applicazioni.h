// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows that the desktop's task bar and pager should not list: the area menus and the
// worksheet windows open one at a time over the program, which keeps a single entry.

class QWidget;

namespace schede {

/// Asks the window manager to leave `finestra` out of the task bar and the pager. Call before
/// the window is first shown: on X11 the state is set on the window before it is mapped.
/// Where the platform has no such hint (Wayland, offscreen) nothing changes.
void FuoriDallaBarra(QWidget& finestra);

}  // namespace schede
