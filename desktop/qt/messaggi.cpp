// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt/messaggi.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace schede {

namespace {

// The program writes its texts with CR LF line breaks; a label breaks lines at LF alone.
QString PerEtichetta(QString testo) {
    // Only the pair is replaced, so "a\r\nb" becomes "a\nb", while a lone LF stays as it is.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return testo;
}

// Qt's message boxes with the Italian button texts set here, whatever translations exist.
class MessaggiQt final : public Messaggi {
  public:
    void Informazione(QWidget* padre, const QString& titolo, const QString& testo) override {
        // exec() returns when the box is closed, and the box is destroyed at the end of this
        // statement.
        ScatolaInformazione(padre, titolo, testo)->exec();
    }

    bool Domanda(QWidget* padre, const QString& titolo, const QString& testo) override {
        // Escape or the window's close button gives No, the only button with that role, so a
        // dismissed question is never taken for a yes.
        return ScatolaDomanda(padre, titolo, testo)->exec() == QMessageBox::Yes;
    }
};

Messaggi* g_inUso = nullptr;

}  // namespace

std::unique_ptr<QMessageBox> ScatolaInformazione(QWidget* padre, const QString& titolo,
                                                 const QString& testo) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, titolo, PerEtichetta(testo),
                                             QMessageBox::Ok, padre);
    // Without this Qt guesses the format, and a text holding something like a tag, a file name for
    // instance, could be drawn as markup.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    return box;
}

std::unique_ptr<QMessageBox> ScatolaDomanda(QWidget* padre, const QString& titolo,
                                            const QString& testo) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, titolo, PerEtichetta(testo),
                                             QMessageBox::Yes | QMessageBox::No, padre);
    box->setTextFormat(Qt::PlainText);
    // Only the label changes: the button keeps its code QMessageBox::Yes, which Domanda compares
    // with.
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box->button(QMessageBox::No)->setText(QStringLiteral("No"));
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

Messaggi& MessaggiInUso() {
    static MessaggiQt qt;
    return g_inUso ? *g_inUso : qt;
}

// Only the pointer is kept, so `messaggi` must outlive its use: put nullptr back before destroying
// it.
void ImpostaMessaggi(Messaggi* messaggi) { g_inUso = messaggi; }

}  // namespace schede
