// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fotografie/fotografie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <cstdio>
#include <utility>

#include "desktop/qt/messaggi.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/form_stampa.h"
#include "desktop/window/scelta_file_scheda.h"

namespace schede {

namespace {

// Three rounds, because handling one event can post others. Deferred deletions are sent by hand:
// processEvents called outside a running event loop leaves them waiting, and closed windows would
// linger.
void Attendi() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class Fotografo {
  public:
    explicit Fotografo(const QString& cartella) : m_cartella(cartella) {}

    // A null `finestra` is allowed and counts as a picture not written, so callers pass nullptr to
    // record that a window or button was missing. The number advances even then. Attendi runs
    // before the pointer is used, so the window must not be one already waiting for its deletion.
    bool Scatta(QWidget* finestra, const QString& nome) {
        Attendi();
        // Two padded digits keep the files sorted in the order of the walk: the first call, with
        // "FormAvvio", gives "01-FormAvvio.png".
        const QString file =
            QDir(m_cartella)
                .filePath(
                    QStringLiteral("%1-%2.png").arg(++m_numero, 2, 10, QLatin1Char('0')).arg(nome));
        const bool ok = finestra && finestra->grab().save(file);
        std::printf("%s %s\n", ok ? "scritto" : "NON scritto", qPrintable(file));
        m_ok &= ok;
        return ok;
    }

    // Clicks a button of the open screen; false when the screen or the button is not there.
    bool Premi(const QString& schermo, const QString& bottone) {
        // The open screen is looked up at each call, never kept, since a click may have replaced
        // it. The name must match too, because different screens have buttons of the same name,
        // such as "Command1".
        Schermo* aperto = SchermoAperto();
        auto* pulsante = aperto && aperto->objectName() == schermo
                             ? aperto->findChild<QAbstractButton*>(bottone)
                             : nullptr;
        if (!pulsante) {
            std::printf("manca %s in %s\n", qPrintable(bottone), qPrintable(schermo));
            m_ok = false;
            return false;
        }
        // click() runs the button's handlers before it returns, message boxes included. The true
        // below says that the button was found, not which screen followed: ScattaAperto checks
        // that.
        pulsante->click();
        Attendi();
        return true;
    }

    // `atteso` serves both as the screen's expected name and as the picture's. With another screen
    // open no picture is taken and no number is used up, but the walk goes on and its result is
    // false.
    bool ScattaAperto(const QString& atteso) {
        Schermo* aperto = SchermoAperto();
        if (!aperto || aperto->objectName() != atteso) {
            std::printf("atteso %s, aperto %s\n", qPrintable(atteso),
                        aperto ? qPrintable(aperto->objectName()) : "nessuno");
            m_ok = false;
            return false;
        }
        return Scatta(aperto, atteso);
    }

    bool Ok() const { return m_ok; }

  private:
    QString m_cartella;
    // Shared with the message boxes, whose pictures so fall in sequence among those of the
    // screens.
    int m_numero = 0;
    // Once false it stays false: a later success doesn't hide an earlier failure.
    bool m_ok = true;
};

// Shows each message box without waiting for a person, photographs it and answers No.
class MessaggiFotografati final : public Messaggi {
  public:
    explicit MessaggiFotografati(Fotografo& fotografo) : m_fotografo(fotografo) {}

    void Informazione(QWidget* padre, const QString& titolo, const QString& testo) override {
        Mostra(ScatolaInformazione(padre, titolo, testo), QStringLiteral("Informazioni"));
    }
    // The false is the answer No, so whatever asked the question must take it as a refusal.
    bool Domanda(QWidget* padre, const QString& titolo, const QString& testo) override {
        Mostra(ScatolaDomanda(padre, titolo, testo), QStringLiteral("Domanda-uscita"));
        return false;
    }

  private:
    // show() returns at once, where exec() would wait for a person in the middle of the click that
    // raised the box. Scatta lets the box be drawn, and it is destroyed when `box` goes out of
    // scope.
    void Mostra(std::unique_ptr<QMessageBox> box, const QString& nome) {
        box->show();
        m_fotografo.Scatta(box.get(), nome);
        box->close();
    }

    // Not owned: the Fotografo has to outlive this object, so ScattaFotografie declares it first.
    Fotografo& m_fotografo;
};

// The last shown top-level window named `nome`; nullptr when none is.
QWidget* Aperta(const QString& nome) {
    QWidget* trovata = nullptr;
    // Closed windows that still exist are skipped through isVisible, so an earlier preview isn't
    // taken for the one just opened.
    for (QWidget* aperta : QApplication::topLevelWidgets())
        if (aperta->isVisible() && aperta->objectName() == nome) trovata = aperta;
    return trovata;
}

}  // namespace

bool ScattaFotografie(const QString& cartella) {
    // The result isn't looked at here: without the folder the pictures fail to save, and that
    // makes the result false.
    QDir().mkpath(cartella);
    Fotografo fotografo(cartella);
    MessaggiFotografati messaggi(fotografo);
    // The address of a local: it must be withdrawn before this function returns, so no early
    // return may be added without doing so.
    ImpostaMessaggi(&messaggi);

    Attendi();
    fotografo.ScattaAperto(QStringLiteral("FormAvvio"));
    fotografo.Premi(QStringLiteral("FormAvvio"), QStringLiteral("BottoneAvvio"));
    fotografo.ScattaAperto(QStringLiteral("FormMenu"));
    fotografo.Premi(QStringLiteral("FormMenu"), QStringLiteral("Command9"));
    auto testo = [](std::string_view s) {
        // A string_view need not end in a null, so its length is passed along.
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    // Each round starts and ends on "FormMenu": into the area's menu, into the window of its first
    // entry, then back by "BottoneEsci" and "Command1". A round that stopped elsewhere would make
    // the next one's first Premi fail.
    for (const FinestraStampa& area : FinestreStampa()) {
        const QString menu = testo(area.menu.nome);
        const QString finestra = testo(area.nome);
        fotografo.Premi(QStringLiteral("FormMenu"), testo(VoceDi(area).bottone));
        fotografo.ScattaAperto(menu);
        fotografo.Premi(menu, testo(area.voci.front().bottone));
        fotografo.ScattaAperto(finestra);
        fotografo.Premi(finestra, QStringLiteral("BottoneEsci"));
        fotografo.Premi(menu, QStringLiteral("Command1"));
    }
    // The widest sheet: six columns of additions ("due addendi decimali").
    const FinestraStampa& addizioni = Finestra(kAddizioni);
    const QString menu = testo(addizioni.menu.nome);
    const QString finestra = testo(addizioni.nome);
    fotografo.Premi(QStringLiteral("FormMenu"), testo(VoceDi(addizioni).bottone));
    fotografo.Premi(menu, testo(addizioni.voci[4].bottone));
    fotografo.Premi(finestra, QStringLiteral("OptionColonne5"));
    fotografo.Premi(finestra, QStringLiteral("OptionCarattere2"));
    fotografo.ScattaAperto(finestra);
    // Its preview, over it.
    fotografo.Premi(finestra, QStringLiteral("BottoneAnteprima"));
    // The preview is a top-level window of its own, so its buttons are searched from this pointer
    // and not with Premi, which looks only in the open screen.
    QWidget* anteprima = Aperta(QStringLiteral("FormAnteprima"));
    fotografo.Scatta(anteprima, QStringLiteral("FormAnteprima"));
    // Each of its layouts and sides, then its zoom.
    const std::pair<const char*, const char*> passi[] = {
        {"OpzioneColonna", "colonna"},          {"OpzioneCorrezioni", "colonna-correzioni"},
        {"OpzioneStampa", "stampa-correzioni"}, {"OpzioneSchede", "stampa"},
        {"OpzioneTabella", "tabella"},          {"BottoneAdattaLarghezza", "larghezza"},
        {"BottoneIngrandisci", "ingrandita"},
    };
    // The clicks add up, so the order of `passi` matters: "OpzioneCorrezioni" is pressed with the
    // column layout on, for "colonna-correzioni", and is still in force when "OpzioneStampa" gives
    // "stampa-correzioni"; "OpzioneSchede" then leaves plain "stampa".
    for (const auto& [bottone, nome] : passi) {
        auto* pulsante = anteprima ? anteprima->findChild<QAbstractButton*>(bottone) : nullptr;
        if (pulsante) pulsante->click();
        fotografo.Scatta(pulsante ? anteprima : nullptr,
                         QStringLiteral("FormAnteprima-") + QString::fromUtf8(nome));
    }
    // Page choices away from their defaults, the teacher's way; a preview opened anew shows
    // them kept.
    if (anteprima) {
        // A button not found here is passed over without changing the result, unlike in the loop
        // above.
        for (const char* bottone : {"OpzioneColonna", "CasellaNomiColonne", "CasellaPareggia",
                                    "CorrezioniCompatte", "OpzioneCambiSenza"}) {
            if (auto* pulsante = anteprima->findChild<QAbstractButton*>(bottone)) pulsante->click();
        }
        // "SceltaQuadretti" is there twice to move down two entries. A key press counts as the
        // user's own choice, for which the list emits activated(); setCurrentIndex would not.
        for (const char* nome : {"SceltaSegni", "SceltaQuadretti", "SceltaQuadretti"}) {
            if (auto* elenco = anteprima->findChild<QComboBox*>(nome)) {
                QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(elenco, &giu);
            }
        }
        // The old pointer isn't used after close(): the second Attendi carries out any deferred
        // deletion, and the reopened preview is looked up anew.
        Attendi();
        anteprima->close();
        Attendi();
        fotografo.Premi(finestra, QStringLiteral("BottoneAnteprima"));
        anteprima = Aperta(QStringLiteral("FormAnteprima"));
        fotografo.Scatta(anteprima, QStringLiteral("FormAnteprima-scelte-riaperte"));
    }
    if (anteprima) anteprima->close();
    Attendi();
    QWidget* scheda = Aperta(finestra);
    // The window as large as the screen lets it be: its text box takes the room.
    if (scheda && scheda->screen()) {
        // Kept so that the window gets its former size back before the walk goes on.
        const QRect prima = scheda->geometry();
        scheda->setGeometry(scheda->screen()->availableGeometry());
        Attendi();
        fotografo.Scatta(scheda, finestra + QStringLiteral("-grande"));
        scheda->setGeometry(prima);
        Attendi();
    } else {
        fotografo.Scatta(nullptr, finestra + QStringLiteral("-grande"));
    }
    // "Salva scheda…"'s dialog.
    if (scheda) {
        const std::unique_ptr<QFileDialog> dialogo = DialogoFileScheda(scheda, true);
        // Set before show(): a system dialog would not be drawn by Qt, and grab() could not
        // picture it.
        dialogo->setOption(QFileDialog::DontUseNativeDialog);
        dialogo->show();
        Attendi();
        fotografo.Scatta(dialogo.get(), QStringLiteral("DialogoSalvaScheda"));
        dialogo->close();
    }
    // An edit, then "Esci": the question before the edits are lost, answered No; a new sheet
    // drops the edit and "Esci" leaves.
    if (auto* casella =
            scheda ? scheda->findChild<QPlainTextEdit*>(QStringLiteral("txtCD")) : nullptr) {
        casella->moveCursor(QTextCursor::End);
        casella->insertPlainText(QStringLiteral("Bravi!"));
    }
    // The No has to leave the window open: had it closed, the "Command2" press below would not
    // find its screen and the result would be false.
    fotografo.Premi(finestra, QStringLiteral("BottoneEsci"));
    fotografo.Premi(finestra, QStringLiteral("Command2"));
    fotografo.Premi(finestra, QStringLiteral("BottoneEsci"));
    fotografo.Premi(menu, QStringLiteral("Command1"));

    // The table of the digits, on a sheet of "scomporre il numero" (the numbers' kind 7).
    const FinestraStampa& numeri = Finestra(kNumeri);
    const QString menuNumeri = testo(numeri.menu.nome);
    const QString finestraNumeri = testo(numeri.nome);
    fotografo.Premi(QStringLiteral("FormMenu"), testo(VoceDi(numeri).bottone));
    fotografo.Premi(menuNumeri, testo(numeri.voci[6].bottone));
    fotografo.Premi(finestraNumeri, QStringLiteral("BottoneAnteprima"));
    QWidget* cifre = Aperta(QStringLiteral("FormAnteprima"));
    // As before, the second click builds on the first: the corrections are pictured with the
    // digits' table still chosen.
    for (const auto& [bottone, nome] :
         {std::pair{"OpzioneCifre", "cifre"}, std::pair{"OpzioneCorrezioni", "cifre-correzioni"}}) {
        auto* pulsante = cifre ? cifre->findChild<QAbstractButton*>(bottone) : nullptr;
        if (pulsante) pulsante->click();
        fotografo.Scatta(pulsante ? cifre : nullptr,
                         QStringLiteral("FormAnteprima-") + QString::fromUtf8(nome));
    }
    if (cifre) {
        // The next preview opens as it always has.
        if (auto* tabella = cifre->findChild<QAbstractButton*>(QStringLiteral("OpzioneTabella")))
            tabella->click();
        if (auto* schede = cifre->findChild<QAbstractButton*>(QStringLiteral("OpzioneSchede")))
            schede->click();
        cifre->close();
    }
    // Lets the closing of the preview finish before the window under it is left.
    Attendi();
    fotografo.Premi(finestraNumeri, QStringLiteral("BottoneEsci"));
    fotografo.Premi(menuNumeri, QStringLiteral("Command1"));

    fotografo.Premi(QStringLiteral("FormMenu"), QStringLiteral("Command1"));
    // `messaggi` is about to go out of scope, and a message shown later would otherwise reach a
    // destroyed object.
    ImpostaMessaggi(nullptr);
    return fotografo.Ok();
}

}  // namespace schede
