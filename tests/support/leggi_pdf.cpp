// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/leggi_pdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/spezza_righe.h"

namespace schede::test {

QString Programma(const QString& nome) {
    QString trovato = QStandardPaths::findExecutable(nome);
    if (trovato.isEmpty()) {
        trovato = QStandardPaths::findExecutable(nome, {"/usr/sbin", "/sbin", "/usr/bin"});
    }
    return trovato.isEmpty() ? nome : trovato;
}

Uscita Esegui(const QString& programma, const QStringList& argomenti,
              std::chrono::milliseconds attesa) {
    QProcess processo;
    processo.start(Programma(programma), argomenti);
    if (!processo.waitForStarted(5000)) {
        throw std::runtime_error("impossibile avviare " + programma.toStdString() + ": " +
                                 processo.errorString().toStdString());
    }
    if (!processo.waitForFinished(static_cast<int>(attesa.count()))) {
        processo.kill();
        processo.waitForFinished();
        throw std::runtime_error(programma.toStdString() + " non è terminato entro " +
                                 std::to_string(attesa.count() / 1000) + " s");
    }
    const int codice = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    return {codice, processo.readAllStandardOutput().toStdString(),
            processo.readAllStandardError().toStdString()};
}

QByteArray ContenutoDi(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("impossibile leggere " + percorso.toStdString());
    }
    return file.readAll();
}

namespace {

// A PDF in a temporary file, for the poppler tools.
class FilePdf {
  public:
    explicit FilePdf(const QByteArray& pdf) : m_file(QDir::tempPath() + "/prova-XXXXXX.pdf") {
        if (!m_file.open() || m_file.write(pdf) != pdf.size() || !m_file.flush()) {
            throw std::runtime_error("impossibile scrivere il PDF in un file temporaneo");
        }
    }
    QString Percorso() const { return m_file.fileName(); }

  private:
    QTemporaryFile m_file;
};

}  // namespace

std::vector<std::vector<ParolaStampata>> ParoleDi(const QByteArray& pdf) {
    const FilePdf file(pdf);
    const Uscita uscita = Esegui("pdftotext", {"-bbox", file.Percorso(), "-"});
    if (uscita.codice != 0) throw std::runtime_error("pdftotext: " + uscita.errori);

    std::vector<std::vector<ParolaStampata>> pagine;
    QXmlStreamReader xml(QByteArray::fromStdString(uscita.testo));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") {
            pagine.emplace_back();
        } else if (xml.name() == u"word" && !pagine.empty()) {
            const auto a = xml.attributes();
            ParolaStampata p{{},
                             a.value("xMin").toDouble(),
                             a.value("yMin").toDouble(),
                             a.value("xMax").toDouble(),
                             a.value("yMax").toDouble()};
            p.testo = xml.readElementText().toStdString();
            pagine.back().push_back(std::move(p));
        }
    }
    if (xml.hasError()) {
        throw std::runtime_error("uscita di pdftotext illeggibile: " +
                                 xml.errorString().toStdString());
    }
    return pagine;
}

std::vector<std::vector<RigaStampata>> PagineDi(const QByteArray& pdf) {
    std::vector<std::vector<RigaStampata>> risultato;
    for (auto& parole : ParoleDi(pdf)) {
        // Words of one line share their top edge; within it they go from left to right.
        std::sort(parole.begin(), parole.end(),
                  [](const ParolaStampata& a, const ParolaStampata& b) {
                      if (std::abs(a.yMin - b.yMin) > 0.5) return a.yMin < b.yMin;
                      return a.xMin < b.xMin;
                  });
        std::vector<RigaStampata> righe;
        for (const ParolaStampata& p : parole) {
            if (righe.empty() || std::abs(righe.back().yMin - p.yMin) > 0.5) {
                righe.push_back({p.testo, p.yMin, p.yMax, p.xMin, p.xMax});
            } else {
                righe.back().testo += " " + p.testo;
                righe.back().yMax = std::max(righe.back().yMax, p.yMax);
                righe.back().xMax = std::max(righe.back().xMax, p.xMax);
            }
        }
        risultato.push_back(std::move(righe));
    }
    return risultato;
}

std::vector<std::string> CaratteriDi(const QByteArray& pdf) {
    const FilePdf file(pdf);
    const Uscita uscita = Esegui("pdffonts", {file.Percorso()});
    if (uscita.codice != 0) throw std::runtime_error("pdffonts: " + uscita.errori);
    std::vector<std::string> nomi;
    std::istringstream righe(uscita.testo);
    std::string riga;
    for (int n = 0; std::getline(righe, riga); ++n) {
        if (n < 2 || riga.empty()) continue;  // the heading and its rule
        std::string nome = riga.substr(0, riga.find(' '));
        if (const auto piu = nome.find('+'); piu == 6) nome = nome.substr(7);
        nomi.push_back(nome);
    }
    return nomi;
}

std::vector<RigaAttesa> RigheAttese(const std::string& testo) {
    std::vector<RigaAttesa> attese;
    int indice = 0;
    std::string riga;
    auto chiudi = [&] {
        if (std::string s = Compatto(riga); !s.empty()) attese.push_back({s, indice});
        riga.clear();
        ++indice;
    };
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
            chiudi();
        } else {
            riga += c;
        }
    }
    if (!riga.empty()) chiudi();
    return attese;
}

std::string ConfrontaRighe(const std::vector<std::vector<RigaStampata>>& pagine,
                           const std::vector<RigaAttesa>& attese) {
    std::ostringstream errore;
    std::size_t k = 0;
    std::optional<double> passoComune;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const auto& righe = pagine[p];
        const std::size_t primo = k;
        for (std::size_t r = 0; r < righe.size(); ++r, ++k) {
            if (k >= attese.size()) {
                errore << "pagina " << p + 1 << ": riga in più \"" << righe[r].testo << "\"";
                return errore.str();
            }
            if (righe[r].testo != attese[k].testo) {
                errore << "pagina " << p + 1 << ", riga stampata " << r + 1 << ": \""
                       << righe[r].testo << "\" invece di \"" << attese[k].testo << "\" (riga "
                       << attese[k].indice + 1 << " del testo)";
                return errore.str();
            }
        }
        if (righe.size() < 2) continue;
        // One line spacing per line of the text, blank lines included, the same on every page.
        const int salto = attese[k - 1].indice - attese[primo].indice;
        const double passo = (righe.back().yMin - righe.front().yMin) / salto;
        if (!passoComune) passoComune = passo;
        if (std::abs(passo - *passoComune) > 0.05) {
            errore << "pagina " << p + 1 << ": interlinea " << passo << " invece di "
                   << *passoComune;
            return errore.str();
        }
        for (std::size_t r = 0; r < righe.size(); ++r) {
            const double y =
                righe.front().yMin + (attese[primo + r].indice - attese[primo].indice) * passo;
            if (std::abs(righe[r].yMin - y) > 0.3) {
                errore << "pagina " << p + 1 << ": la riga \"" << righe[r].testo << "\" sta a "
                       << righe[r].yMin << " pt invece di " << y << " (righe vuote perse o unite?)";
                return errore.str();
            }
        }
    }
    if (k < attese.size()) {
        errore << "manca la riga \"" << attese[k].testo << "\" (riga " << attese[k].indice + 1
               << " del testo) e " << attese.size() - k - 1 << " dopo di essa";
    }
    return errore.str();
}

std::string TestoDelPdf(const QString& percorso) {
    // A long set makes a large file: more time than for one job.
    const Uscita uscita =
        Esegui("pdftotext", {"-raw", "-enc", "UTF-8", percorso, "-"}, std::chrono::seconds(60));
    if (uscita.codice != 0) throw std::runtime_error("pdftotext: " + uscita.errori);
    return uscita.testo;
}

std::vector<std::string> RigheDelTesto(const std::string& testo) {
    std::vector<std::string> righe;
    std::string riga;
    bool spazio = false;
    const auto chiudi = [&] {
        if (!riga.empty()) righe.push_back(riga);
        riga.clear();
        spazio = false;
    };
    for (const char c : testo) {
        if (c == '\r' || c == '\n' || c == '\f') {
            chiudi();
        } else if (c == ' ' || c == '\t' || c == '\v') {
            spazio = !riga.empty();
        } else {
            if (spazio) riga += ' ';
            spazio = false;
            riga += c;
        }
    }
    chiudi();
    return righe;
}

std::vector<std::string> RigheDelPdf(const QString& percorso) {
    return RigheDelTesto(TestoDelPdf(percorso));
}

}  // namespace schede::test
