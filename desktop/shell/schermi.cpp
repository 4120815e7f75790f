// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/shell/schermi.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <cstdio>

#include "desktop/preview/modulo_anteprima.h"
#include "desktop/qt/caratteri.h"
#include "desktop/qt/messaggi.h"
#include "desktop/shell/modulo1.h"
#include "desktop/window/bottone.h"
#include "desktop/window/figure.h"
#include "engine/core/stato_condiviso.h"

namespace schede {

namespace {

// A string_view need not end in a zero byte, so its length is passed along.
QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QColor Colore(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

}  // namespace

FormAvvio::FormAvvio() : Schermo(QStringLiteral("FormAvvio"), QColor(0, 255, 255)) {
    setWindowIcon(FiguraDelProgramma());
    QLabel* titolo =
        Etichetta(QStringLiteral("Label2"), QStringLiteral("Calimoro cartaceo numeri decimali"),
                  {1440, 600, 7575, 4575}, Carattere(kComicSans, 50.25, true));
    titolo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titolo->setWordWrap(true);
    QLabel* giorno = Etichetta(QStringLiteral("Label1"), QStringLiteral("14 dicembre 2003"),
                               {360, 5640, 2055, 615}, Carattere(kComicSans, 12, true));
    giorno->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Bottone* avvio =
        Pulsante(QStringLiteral("BottoneAvvio"), QStringLiteral("Avvio"), {2760, 5280, 4425, 1305},
                 Carattere(kArial, 24, true), Figura("media-playback-start", "avvio"));
    // The pointer's active point is one pixel in from the picture's top left corner, on both axes.
    avvio->setCursor(QCursor(ImmaginePropria("puntatore"), 1, 1));
    avvio->setIconSize(QSize(40, 40));
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::Avvio);
}

void FormAvvio::Avvio() {
    CaricaTraduzioniQt();
    PassaA(new FormMenu);
}

FormMenu::FormMenu() : Schermo(QStringLiteral("FormMenu"), QColor(128, 255, 255)) {
    QLabel* titolo = Etichetta(QStringLiteral("Label1"), QStringLiteral("Menù generale"),
                               {2640, 120, 3915, 780}, Carattere(kComicSans, 27.75, true, true));
    titolo->setAlignment(Qt::AlignCenter);
    // Sized to its text: it grows around its centre where the substitute font is wider.
    const QSize misura = titolo->sizeHint();
    // The label only ever grows. With a label of 260 x 50 and a hint of 300 x 40, the new
    // rectangle is 300 x 50, 20 pixels wider on each side of the same centre.
    if (misura.width() > titolo->width() || misura.height() > titolo->height()) {
        const QPoint centro = titolo->geometry().center();
        QRect posto(QPoint(), misura.expandedTo(titolo->size()));
        posto.moveCenter(centro);
        titolo->setGeometry(posto);
    }

    for (const VoceMenu& voce : VociMenu()) {
        Bottone* bottone = Pulsante(Testo(voce.bottone), Testo(voce.didascalia), voce.posto,
                                    Carattere(kArial, voce.punti, voce.grassetto));
        switch (voce.azione) {
            case AzioneMenu::ApreArea: {
                // The pointer is copied into the click handler, which therefore does not depend on
                // the menu entry; the area it points to must still exist at the click.
                const FinestraStampa* area = voce.area;
                connect(bottone, &QPushButton::clicked, this,
                        [this, area] { PassaA(new FormMenuArea(*area)); });
                break;
            }
            case AzioneMenu::Informazioni:
                connect(bottone, &QPushButton::clicked, this, [this] { MostraInformazioni(this); });
                break;
            case AzioneMenu::Esci:
                connect(bottone, &QPushButton::clicked, this, &FormMenu::Esci);
                break;
        }
    }
}

void FormMenu::Esci() {
    // A No leaves the menu open and changes nothing.
    if (MessaggiInUso().Domanda(this, kTitoloProgramma,
                                QStringLiteral("Vuoi uscire dal programma?"))) {
        EsciDalProgramma();
    }
}

void FormMenu::ChiusuraRichiesta() {
    // The window system asked to close the main menu: the same question as "Esci", once the
    // close event is over.
    QMetaObject::invokeMethod(this, &FormMenu::Esci, Qt::QueuedConnection);
}

FormMenuArea::FormMenuArea(const FinestraStampa& area)
    : Schermo(Testo(area.menu.nome), Colore(area.menu.sfondo)), m_area(area) {
    const MenuArea& menu = area.menu;
    TogliDallaBarra();
    QLabel* titolo = Etichetta(QStringLiteral("Label1"), Testo(menu.titolo), menu.postoTitolo,
                               Carattere(kComicSans, menu.puntiTitolo, true, true));
    titolo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A label draws its text in the WindowText colour; the palette is copied, changed and set
    // again because palette() gives a read-only reference.
    QPalette tavolozza = titolo->palette();
    tavolozza.setColor(QPalette::WindowText, Qt::black);
    titolo->setPalette(tavolozza);

    for (const VoceCatalogo& voce : area.voci) {
        Bottone* bottone = Pulsante(Testo(voce.bottone), Testo(voce.didascalia), voce.posto,
                                    Carattere(kArial, voce.punti, true));
        // The handler keeps a reference to the entry inside `area`, not a copy, so the area must
        // outlive this window.
        connect(bottone, &QPushButton::clicked, this, [this, &voce] { Esercizio(voce); });
    }
    Bottone* indietro = Pulsante(QStringLiteral("Command1"), Testo(menu.indietro),
                                 menu.postoIndietro, Carattere(kArial, 18, true));
    connect(indietro, &QPushButton::clicked, this, [this] { PassaA(new FormMenu); });
}

void FormMenuArea::Esercizio(const VoceCatalogo& voce) {
    // The chosen type travels in the shared Modulo1 state, which CreaFinestraStampa hands to the
    // new window: set it before building the window, or the window would be built on the previous
    // choice.
    Modulo1().Tipo = voce.tipo;
    PassaA(CreaFinestraStampa(m_area));
}

ConfigurazioneStampa ConfigurazioneDi(const FinestraStampa& area) {
    // Answers for whichever area is named, not only this one, and gives 0 for a name without a
    // window.
    const auto tipi = [](std::string_view parola) {
        const FinestraStampa* finestra = TrovaFinestra(parola);
        return finestra ? finestra->Tipi() : 0;
    };
    // This holds a reference to `area`, so the configuration must not be used after the area is
    // gone.
    const auto descrizione = [&area](int tipo) { return area.Descrizione(tipo); };
    return {Testo(area.nome),    Colore(area.sfondo),    area.generatori,
            CambiDellArea(area), std::string(area.area), tipi,
            descrizione};
}

FormStampa* CreaFinestraStampa(const FinestraStampa& area) {
    // The random source, the shared state and the printing service are looked up once, here:
    // replacing one with its Imposta function later does not change what this window was given.
    // The last argument, when called, builds the area's menu anew and shows it.
    auto* finestra = new FormStampa(ConfigurazioneDi(area), CasoInUso(), Modulo1(), StampaInUso(),
                                    [&area] { (new FormMenuArea(area))->Mostra(); });
    finestra->ImpostaAnteprima(ApriAnteprima);
    // A kept sheet of another area opens in that area's window, which takes this one's place.
    finestra->ImpostaAltraArea(
        [](FormStampa& questa, const SchedaSalvata& scheda, bool inAnteprima) {
            questa.PassaA(ApriSchedaSalvata(scheda, inAnteprima));
        });
    return finestra;
}

FormStampa* ApriSchedaSalvata(const SchedaSalvata& scheda, bool inAnteprima) {
    // The sheet's area must be one that TrovaFinestra knows, since its window is built from the
    // result.
    const FinestraStampa* area = TrovaFinestra(scheda.area);
    // Set before the window is made, for the same reason as in FormMenuArea::Esercizio.
    Modulo1().Tipo = static_cast<std::int16_t>(scheda.tipo);
    FormStampa* finestra = CreaFinestraStampa(*area);
    // The sheet is loaded while the window is still hidden. Showing it is left to the caller:
    // AvviaConScheda calls Mostra, while the handler for another area's sheet passes the window to
    // PassaA.
    finestra->ApriScheda(scheda, inAnteprima);
    return finestra;
}

namespace {
// When set, it takes the place of ModuloAnteprima as the source of the preview's functions;
// nullptr goes back to the module.
CaricaAnteprima g_caricaAnteprima = nullptr;
}  // namespace

void ImpostaCaricaAnteprima(CaricaAnteprima carica) { g_caricaAnteprima = carica; }

void ApriAnteprima(FormStampa& finestra) {
    QString perche;
    const FunzioniAnteprima* anteprima =
        g_caricaAnteprima ? g_caricaAnteprima(&perche) : ModuloAnteprima(&perche);
    if (!anteprima) {
        // The technical reason goes to the error stream; the teacher gets a plain message and the
        // worksheet window stays as it was.
        std::fprintf(stderr, "schede: anteprima non disponibile: %s\n", qPrintable(perche));
        MessaggiInUso().Informazione(
            &finestra, kTitoloProgramma,
            QStringLiteral("L'anteprima di stampa non si può aprire: manca una parte del "
                           "programma (libschede_anteprima.so)."));
        return;
    }
    SchedaDellaFinestra scheda{finestra.Testi(), finestra.TestoScheda(), finestra.Generatori(),
                               finestra.Stato(), finestra.Caso()};
    scheda.cambi = finestra.CambiScelti();
    scheda.cambiPossibili = finestra.CambiPossibiliDelTipo();
    scheda.conservata = finestra.SerieAperta();
    // Noted before the next line may fill `conservata`: afterwards a series opened from a kept
    // sheet could not be told from one just generated in the window.
    scheda.aperta = scheda.conservata.has_value();
    if (!scheda.conservata) scheda.conservata = finestra.DaConservare();
    if (scheda.conservata) {
        // An earlier edit is dropped first, and the text is stored again only if it differs from
        // the generated one. A sheet edited and then put back as it was is thus kept as
        // unmodified.
        scheda.conservata->testoModificato.reset();
        if (finestra.TestoScheda() != finestra.Testi().scheda) {
            scheda.conservata->testoModificato = finestra.TestoScheda();
        }
    }
    scheda.descrizione = finestra.Descrizione();
    scheda.area = finestra.Area();
    scheda.tipi = finestra.Tipi();
    // The callback may be called after the window has been destroyed; the QPointer is then null
    // and nothing happens.
    scheda.apri = [finestra = QPointer<FormStampa>(&finestra)](const SchedaSalvata& aperta) {
        if (finestra) finestra->Apri(aperta, true);
    };
    // `scheda` is a local object, so the pointer is good only until this function returns;
    // whatever is needed later must be copied out of it.
    anteprima->apri(&scheda, &finestra);
}

}  // namespace schede

namespace schede {

// Message boxes and other top-level windows are skipped by the cast, and hidden screens by the
// visibility test. Qt promises no order for the list, so with two screens visible either may be
// returned; with none the answer is nullptr.
Schermo* SchermoAperto() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (auto* schermo = qobject_cast<Schermo*>(finestra); schermo && schermo->isVisible()) {
            return schermo;
        }
    }
    return nullptr;
}

}  // namespace schede
