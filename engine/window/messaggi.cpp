#include "engine/window/messaggi.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace schede {

namespace {

// Qt's message boxes with the Italian button texts set here, whatever translations exist.
class MessaggiQt final : public Messaggi {
  public:
    void Informazione(QWidget* padre, const QString& titolo, const QString& testo) override {
        QMessageBox box(QMessageBox::Information, titolo, testo, QMessageBox::Ok, padre);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.exec();
    }

    bool Domanda(QWidget* padre, const QString& titolo, const QString& testo) override {
        QMessageBox box(QMessageBox::Question, titolo, testo, QMessageBox::Yes | QMessageBox::No,
                        padre);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
        box.button(QMessageBox::No)->setText(QStringLiteral("No"));
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }
};

Messaggi* g_inUso = nullptr;

}  // namespace

Messaggi& MessaggiInUso() {
    static MessaggiQt qt;
    return g_inUso ? *g_inUso : qt;
}

void ImpostaMessaggi(Messaggi* messaggi) { g_inUso = messaggi; }

}  // namespace schede
