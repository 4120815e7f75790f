// SPDX-License-Identifier: GPL-3.0-or-later

// PDF files through the printer's own page layout, with Qt on the offscreen platform: the tool
// needs no display.
#include "tools/cli/pdf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QIODevice>
#include <QString>
#include <cstdio>
#include <memory>

#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/layout/impaginazioni.h"
#include "engine/printing/file_insieme.h"
#include "engine/printing/impaginazione.h"
#include "engine/qt/caratteri.h"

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

std::string NonScritto(const std::string& percorso, const FileNonScritto& mancato) {
    return "non è stato possibile scrivere il file " + percorso + ": " +
           mancato.motivo.toStdString();
}

}  // namespace

bool PdfDisponibile() { return true; }

std::string ScriviPdf(const std::vector<FilePdf>& file, int punti) {
    const ApplicazioneQt applicazione;

    // The paths keep the bytes they were given: a name in another encoding is still its name.
    std::vector<FileDaScrivere> daScrivere;
    for (const FilePdf& f : file) {
        daScrivere.push_back(
            {QByteArray::fromStdString(f.percorso),
             [&f, punti](QIODevice& uscita) { return PdfIn(uscita, f.testi, punti); }});
    }
    const FileNonScritto mancato = ScriviInsieme(daScrivere);
    return mancato.motivo.isEmpty() ? std::string{}
                                    : NonScritto(file[mancato.indice].percorso, mancato);
}

std::string ScriviFileIntero(const std::string& percorso, const std::string& contenuto) {
    const FileNonScritto mancato = ScriviInsieme(
        {FileCon(QByteArray::fromStdString(percorso), QByteArray::fromStdString(contenuto))});
    return mancato.motivo.isEmpty() ? std::string{} : NonScritto(percorso, mancato);
}

std::string ScriviPdfImpaginati(const std::string& scheda, const std::string& correzione,
                                std::span<const Scheda> serie, Impaginazione impaginazione,
                                int punti) {
    using namespace pagine;
    const auto impagina =
        impaginazione == Impaginazione::Colonna ? ImpaginaColonna : ImpaginaTabella;
    // Each side laid out and written beside the other: the set's two files at once.
    const auto [pdfFogli, pdfCorrezione] =
        PdfDeiLati([&serie, impagina, punti](Lato lato, const MisuraTesto& misura) {
            return impagina(serie, lato, punti, misura);
        });

    const std::string* percorsi[] = {&scheda, &correzione};
    const std::string* pdf[] = {&pdfFogli, &pdfCorrezione};
    std::vector<FileDaScrivere> daScrivere;
    for (std::size_t i = 0; i < 2; ++i) {
        if (pdf[i]->empty()) return "non è stato possibile preparare il PDF di " + *percorsi[i];
        daScrivere.push_back(
            FileCon(QByteArray::fromStdString(*percorsi[i]), QByteArray::fromStdString(*pdf[i])));
    }
    const FileNonScritto mancato = ScriviInsieme(daScrivere);
    return mancato.motivo.isEmpty() ? std::string{}
                                    : NonScritto(*percorsi[mancato.indice], mancato);
}

}  // namespace schede::cli
