// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: the least a Qt program with a window does before its
// first paint. An empty frameless window over the whole screen, like the program's start
// screen; the benchmark's preload library stops it at its first paint as it stops the program.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    QWidget finestra(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // The whole screen also where no window manager honours full screen, as the program does:
    // a first paint at Qt's default 640 × 480 would not be the same work.
    if (QScreen* monitor = QGuiApplication::primaryScreen())
        finestra.setGeometry(monitor->geometry());
    finestra.showFullScreen();
    return QApplication::exec();
}
