// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded (LD_PRELOAD) into the program and into the floor by the start-up benchmark: once
// the first paint of a window is over, it writes the monotonic clock and the resident memory to
// the file named by SCHEDE_PRIMA_PITTURA and quits the application the ordinary way.

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <cstdio>

namespace {

long long RsKiB() {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : stato.readAll().split('\n')) {
        if (riga.startsWith("VmRSS:")) return riga.mid(6).trimmed().split(' ').at(0).toLongLong();
    }
    return -1;
}

void Registra() {
    timespec ora{};
    clock_gettime(CLOCK_MONOTONIC, &ora);
    const long long ns = ora.tv_sec * 1000000000LL + ora.tv_nsec;
    const QByteArray file = qgetenv("SCHEDE_PRIMA_PITTURA");
    if (FILE* f = file.isEmpty() ? nullptr : std::fopen(file.constData(), "w")) {
        std::fprintf(f, "%lld %lld\n", ns, RsKiB());
        std::fclose(f);
    }
    QCoreApplication::quit();
}

class Osservatore final : public QObject {
  public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (!m_visto && evento->type() == QEvent::Paint) {
            m_visto = true;
            // Queued: runs once the whole repaint, children and flush included, is over.
            QTimer::singleShot(0, qApp, Registra);
        }
        return QObject::eventFilter(oggetto, evento);
    }

  private:
    bool m_visto = false;
};

void Installa() { qApp->installEventFilter(new Osservatore); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Installa)
