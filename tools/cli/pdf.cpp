// SPDX-License-Identifier: GPL-3.0-or-later

// PDF files through the printer's own page layout, with Qt on the offscreen platform: the tool
// needs no display.
#include "tools/cli/pdf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <memory>

#include "engine/printing/file_insieme.h"
#include "engine/printing/impaginazione.h"
#include "engine/window/caratteri.h"

namespace schede::cli {

namespace {

// Qt's own notes (such as a missing XDG_RUNTIME_DIR) are no business of the tool's user.
void SoloErroriGravi(QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) {
        std::fprintf(stderr, "schede-cli: %s\n", testo.toLocal8Bit().constData());
    }
}

// A QGuiApplication for the fonts, unless the process already has one (a test's).
class ApplicazioneQt {
  public:
    ApplicazioneQt() {
        if (QCoreApplication::instance() == nullptr) {
            m_gestorePrecedente = qInstallMessageHandler(SoloErroriGravi);
            qputenv("QT_QPA_PLATFORM", "offscreen");
            m_propria = std::make_unique<QGuiApplication>(m_argc, m_argv);
        }
        FissaSostituzioniCaratteri();
    }
    ~ApplicazioneQt() {
        if (m_propria) {
            m_propria.reset();
            qInstallMessageHandler(m_gestorePrecedente);
        }
    }
    ApplicazioneQt(const ApplicazioneQt&) = delete;
    ApplicazioneQt& operator=(const ApplicazioneQt&) = delete;

  private:
    QtMessageHandler m_gestorePrecedente = nullptr;
    char m_nome[11] = "schede-cli";
    char* m_argv[2] = {m_nome, nullptr};
    int m_argc = 1;
    std::unique_ptr<QGuiApplication> m_propria;
};

std::string Messaggio(const QString& percorso, const QString& motivo) {
    const QFileInfo info(percorso);
    QString testo = QStringLiteral("non è stato possibile scrivere il file %1").arg(percorso);
    if (!info.absoluteDir().exists()) {
        testo += QStringLiteral(": la cartella %1 non esiste").arg(info.absolutePath());
    } else if (info.isDir()) {
        testo += QStringLiteral(": è una cartella");
    } else {
        testo += QStringLiteral(" (%1)").arg(motivo);
    }
    return testo.toStdString();
}

}  // namespace

bool PdfDisponibile() { return true; }

std::string ScriviPdf(const std::vector<FilePdf>& file, int punti) {
    const ApplicazioneQt applicazione;

    std::vector<std::pair<QString, QByteArray>> contenuti;
    for (const FilePdf& f : file) {
        const QString percorso = QFile::decodeName(QByteArray::fromStdString(f.percorso));
        QByteArray pdf = PdfDi(f.testi, punti);
        if (pdf.isEmpty()) {
            return QStringLiteral("non è stato possibile preparare il PDF di %1")
                .arg(percorso)
                .toStdString();
        }
        contenuti.emplace_back(percorso, std::move(pdf));
    }
    const FileNonScritto mancato = ScriviInsieme(contenuti);
    return mancato.percorso.isEmpty() ? std::string{} : Messaggio(mancato.percorso, mancato.motivo);
}

}  // namespace schede::cli
