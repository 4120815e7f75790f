// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/form_anteprima.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/preview/scelta_stampante.h"
#include "desktop/preview/scelte_anteprima.h"
#include "desktop/preview/scelte_colonna.h"
#include "desktop/preview/vista_pagine.h"
#include "desktop/printing/salva_pdf.h"
#include "desktop/printing/stampante_di_sistema.h"
#include "desktop/qt/messaggi.h"
#include "desktop/window/figure.h"
#include "engine/layout/impaginazioni.h"

namespace schede {

namespace {

// Upper end of the number box m_quante, and so the most sheets that a preview asks of its set.
constexpr int kMassimoSchede = 40;
// Sides kept laid out: going back to a layout, a side or a number of sheets seen a moment
// ago shows it at once; a class set of 40 sheets in columns takes a few megabytes.
constexpr std::size_t kDocumentiTenuti = 8;

// The hourglass while pages are made and handed over: a set of 40 sheets takes a moment.
struct Attesa {
    // Qt keeps override cursors on a stack, so nested waits are balanced: Aggiorna can run inside
    // Aggiorna, and each destructor takes away only its own cursor, on early returns too. A copy
    // would take away one cursor too many, hence no copying.
    Attesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Attesa() { QApplication::restoreOverrideCursor(); }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;
};

// Only 1 takes the singular: 1 gives "1 scheda", 40 gives "40 schede".
QString Quante(int n, const char* una, const char* tante) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? una : tante));
}

// The id is the numeric value of the enum that the option stands for. Scelta, Mostrato and
// Divisione cast the group's checkedId() straight back to that enum, so an id must not be a mere
// position in the list.
QRadioButton* Opzione(QButtonGroup* gruppo, QVBoxLayout* colonna, const QString& nome,
                      const QString& didascalia, int id) {
    auto* opzione = new QRadioButton(didascalia);
    opzione->setObjectName(nome);
    opzione->setAccessibleName(didascalia);
    gruppo->addButton(opzione, id);
    colonna->addWidget(opzione);
    return opzione;
}

QPushButton* Comando(const QString& nome, const QString& didascalia, const QIcon& figura = {}) {
    auto* bottone = new QPushButton(figura, didascalia);
    bottone->setObjectName(nome);
    bottone->setAccessibleName(didascalia);
    bottone->setAutoDefault(false);
    return bottone;
}

}  // namespace

// The order matters: controls are built first, then the remembered choices are put back, then the
// signals connected, and one Aggiorna at the end lays out the pages. m_modificata compares the
// member m_testoScheda, because the parameter's text has been moved away by then; m_testoScheda
// must therefore stay declared before m_modificata in the class.
FormAnteprima::FormAnteprima(SchedaDellaFinestra finestra, QWidget* sopra)
    : QWidget(sopra, Qt::Window),
      m_finestra(finestra),
      m_conservata(finestra.conservata),
      m_descrizione(finestra.descrizione),
      m_tipi(finestra.tipi),
      m_apriScheda(finestra.apri),
      m_testoScheda(std::move(finestra.testoScheda)),
      m_modificata(m_testoScheda != finestra.scheda.scheda),
      m_punti(finestra.stato.DimensioneCarattere) {
    setObjectName(QStringLiteral("FormAnteprima"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // Closing also deletes the preview, so the button and the shortcut need only call close().
    // Whoever keeps a pointer to it needs one that notices the deletion, such as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    // The pages are painted from the same page model the printer and the PDF files get, and
    // showing them asks nothing of the print server.
    m_pagine = new VistaPagine(this);

    auto cornice = [](const QString& nome, const QString& didascalia) {
        auto* riquadro = new QGroupBox(didascalia);
        riquadro->setObjectName(nome);
        riquadro->setAccessibleName(didascalia);
        return riquadro;
    };

    QGroupBox* impaginazione =
        cornice(QStringLiteral("CorniceImpaginazione"), QStringLiteral("Impaginazione"));
    auto* colonnaImpaginazione = new QVBoxLayout(impaginazione);
    m_impaginazione = new QButtonGroup(this);
    m_impaginazione->setObjectName(QStringLiteral("GruppoImpaginazione"));
    for (const pagine::VoceImpaginazione& voce : pagine::Impaginazioni()) {
        // Opzione has already added the button to the group when it returns, so the group's size
        // is 1 just for the first layout in the list, and that one gets checked.
        QRadioButton* scelta = Opzione(
            m_impaginazione, colonnaImpaginazione,
            QString::fromUtf8(voce.oggetto.data(), static_cast<qsizetype>(voce.oggetto.size())),
            QString::fromUtf8(voce.didascalia.data(),
                              static_cast<qsizetype>(voce.didascalia.size())),
            static_cast<int>(voce.quale));
        // The first is chosen; one that not every sheet fits is offered only where the set
        // fits it (see Aggiorna).
        scelta->setChecked(m_impaginazione->buttons().size() == 1);
        scelta->setEnabled(voce.adatta == nullptr);
    }

    // The division's way: only for divisions laid out in column (see Aggiorna).
    QGroupBox* divisione =
        cornice(QStringLiteral("CorniceDivisione"), QStringLiteral("Divisione in colonna"));
    auto* colonnaDivisione = new QVBoxLayout(divisione);
    m_divisione = new QButtonGroup(this);
    m_divisione->setObjectName(QStringLiteral("GruppoDivisione"));
    Opzione(m_divisione, colonnaDivisione, QStringLiteral("OpzioneDivisioneEstesa"),
            QStringLiteral("estesa"), static_cast<int>(pagine::ModoDivisione::Estesa))
        ->setChecked(true);
    Opzione(m_divisione, colonnaDivisione, QStringLiteral("OpzioneDivisioneBreve"),
            QStringLiteral("breve (solo i resti)"), static_cast<int>(pagine::ModoDivisione::Breve));
    divisione->setEnabled(false);
    m_corniceDivisione = divisione;
    // Offered with the column layout only.
    m_colonna = new ScelteColonna;
    m_colonna->setEnabled(false);

    QGroupBox* mostra = cornice(QStringLiteral("CorniceMostra"), QStringLiteral("Mostra"));
    auto* colonnaMostra = new QVBoxLayout(mostra);
    m_mostra = new QButtonGroup(this);
    m_mostra->setObjectName(QStringLiteral("GruppoMostra"));
    Opzione(m_mostra, colonnaMostra, QStringLiteral("OpzioneSchede"), QStringLiteral("schede"),
            static_cast<int>(pagine::Lato::Scheda))
        ->setChecked(true);
    Opzione(m_mostra, colonnaMostra, QStringLiteral("OpzioneCorrezioni"),
            QStringLiteral("correzioni"), static_cast<int>(pagine::Lato::Correzione));

    const QString schedeDiverse = QStringLiteral("Schede diverse");
    auto* etichetta = new QLabel(schedeDiverse);
    etichetta->setObjectName(QStringLiteral("EtichettaSchedeDiverse"));
    etichetta->setAccessibleName(schedeDiverse);
    m_quante = new QSpinBox;
    // Object names are used from outside: the memory benchmark of the window finds this box, the
    // layout options, "BottoneSalvaPdf" and "Esito" by name, and aborts or fails when one is
    // renamed.
    m_quante->setObjectName(QStringLiteral("SchedeDiverse"));
    m_quante->setAccessibleName(schedeDiverse);
    m_quante->setRange(1, kMassimoSchede);
    m_quante->setValue(1);
    // A number typed in is taken whole ("40", not "4" and then "40").
    m_quante->setKeyboardTracking(false);
    etichetta->setBuddy(m_quante);
    const QString avviso = QStringLiteral(
        "La scheda è stata modificata: le modifiche si vedono solo in «come la stampa».");
    auto* modifiche = new QLabel(avviso);
    modifiche->setObjectName(QStringLiteral("AvvisoModifiche"));
    modifiche->setAccessibleName(avviso);
    modifiche->setWordWrap(true);
    modifiche->setVisible(m_modificata);
    modifiche->setToolTip(
        QStringLiteral("La correzione e le pagine «in tabella» e «in colonna» mostrano la scheda "
                       "com'era prima delle modifiche; «come la stampa» la mostra modificata."));

    QPushButton* stampaSchede =
        Comando(QStringLiteral("BottoneStampaSchede"), QStringLiteral("Stampa schede"),
                Figura("document-print", "stampa_scheda"));
    QPushButton* stampaCorrezioni =
        Comando(QStringLiteral("BottoneStampaCorrezioni"), QStringLiteral("Stampa correzioni"),
                FiguraPropria("stampa_correzione"));
    QPushButton* salva =
        Comando(QStringLiteral("BottoneSalvaPdf"), QStringLiteral("Salva PDF"), FiguraSalvaPdf());
    QPushButton* chiudi = Comando(QStringLiteral("BottoneChiudi"), QStringLiteral("Chiudi"));

    m_esito = new QLabel;
    m_esito->setObjectName(QStringLiteral("Esito"));
    m_esito->setWordWrap(true);
    m_esito->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* comandi = new QVBoxLayout;
    comandi->addWidget(impaginazione);
    comandi->addWidget(divisione);
    comandi->addWidget(m_colonna);
    comandi->addWidget(mostra);
    // CorniceCambi may give no box at all; the column then simply has none in this place.
    if (QGroupBox* cambi = CorniceCambi()) comandi->addWidget(cambi);
    comandi->addWidget(SceltaCompatte());
    comandi->addWidget(SceltaLeggibilita());
    auto* riga = new QHBoxLayout;
    riga->addWidget(etichetta);
    riga->addWidget(m_quante);
    riga->addStretch();
    comandi->addLayout(riga);
    comandi->addWidget(modifiche);
    comandi->addWidget(Avvisi());
    comandi->addStretch();
    for (QPushButton* bottone : {stampaSchede, stampaCorrezioni, salva}) {
        bottone->setIconSize(QSize(24, 24));
        comandi->addWidget(bottone);
    }
    comandi->addWidget(BottoniScheda());
    comandi->addWidget(m_esito);
    comandi->addSpacing(12);
    comandi->addWidget(chiudi);

    auto* laterale = new QWidget;
    laterale->setObjectName(QStringLiteral("Comandi"));
    laterale->setLayout(comandi);
    // Measured only after the layout with all the controls is in place, or the size hint would not
    // count them. 250 is the least width; a wider hint wins.
    laterale->setFixedWidth(std::max(laterale->sizeHint().width(), 250));
    auto* tutto = new QHBoxLayout(this);
    tutto->addWidget(laterale);
    tutto->addLayout(Ingrandimento(), 1);

    // The choices of the last preview, before the pages are first laid out.
    TieniScelteAnteprima(m_impaginazione, m_mostra, m_quante, m_modificata);
    // The first function reads the page choices now set, the second puts a given set of them into
    // the controls. Both work on this window's widgets, which therefore have to exist already.
    TieniSceltePagina(
        this, [this] { return SceltePresenti(); },
        [this](const pagine::SceltePagina& scelte) { MostraScelte(scelte); });
    MostraSerieAperta(finestra.aperta);

    // Connected after the remembered choices are back, so that putting them back does not lay out
    // the pages through these handlers once per control. A change in an exclusive group toggles
    // two buttons, the old one off and the new one on; acting only on the one switched on lays out
    // the pages once.
    connect(m_impaginazione, &QButtonGroup::idToggled, this, [this](int, bool scelto) {
        if (scelto) Aggiorna();
    });
    connect(m_mostra, &QButtonGroup::idToggled, this, [this](int, bool scelto) {
        if (scelto) Aggiorna();
    });
    connect(m_divisione, &QButtonGroup::idToggled, this, [this](int, bool scelto) {
        if (scelto) Aggiorna();
    });
    connect(m_quante, &QSpinBox::valueChanged, this, &FormAnteprima::Aggiorna);
    connect(m_colonna, &ScelteColonna::Cambiate, this, &FormAnteprima::Aggiorna);
    connect(stampaSchede, &QPushButton::clicked, this, [this] { Stampa(pagine::Lato::Scheda); });
    connect(stampaCorrezioni, &QPushButton::clicked, this,
            [this] { Stampa(pagine::Lato::Correzione); });
    connect(salva, &QPushButton::clicked, this, &FormAnteprima::Salva);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);

    // Most of the screen, over the worksheet window.
    const QScreen* schermo = sopra ? sopra->screen() : QApplication::primaryScreen();
    if (schermo) {
        const QRect area = schermo->availableGeometry();
        // Multiplies before dividing, since 9 / 10 alone is 0 in whole numbers. An available area
        // of 1920 × 1080 gives a window of 1728 × 972, centred in it.
        QRect posto(QPoint(), QSize(area.width() * 9 / 10, area.height() * 9 / 10));
        posto.moveCenter(area.center());
        setGeometry(posto);
    }
    Aggiorna();
}

FormAnteprima::~FormAnteprima() = default;

// A view of the first sheets of the current set, owning nothing, so callers use it at once and do
// not store it. DocumentoDi takes front() of it, which needs at least one sheet; the number box
// starts at 1 for that.
std::span<const Scheda> FormAnteprima::Schede() { return Insieme().Prime(m_quante->value()); }

// The group always has a checked button, as the constructor checks the first and the group is
// exclusive, so checkedId() is not the -1 that Qt gives for none.
Impaginazione FormAnteprima::Scelta() const {
    return static_cast<Impaginazione>(m_impaginazione->checkedId());
}

// The result becomes part of the key in DocumentoDi: whatever is put in here makes the pages be
// laid out anew when it changes.
pagine::SceltePagina FormAnteprima::Scelte() const {
    const pagine::SceltePagina scelte = SceltePagine();
    // Another layout's pages do not change with the column's choices: kept once.
    if (Scelta() != Impaginazione::Colonna) return scelte;
    pagine::SceltePagina colonna = m_colonna->Applica(scelte);
    colonna.divisione = Divisione();
    return colonna;
}

pagine::Lato FormAnteprima::Mostrato() const {
    return static_cast<pagine::Lato>(m_mostra->checkedId());
}

pagine::ModoDivisione FormAnteprima::Divisione() const {
    return static_cast<pagine::ModoDivisione>(m_divisione->checkedId());
}

// Gives one side of the set in the current choices, laid out at most once while it is kept.
// m_fatti runs from the least to the most recently used. The shared pointer lets the page view and
// a save under way go on using a document that has since been dropped from the list.
std::shared_ptr<const Documento> FormAnteprima::DocumentoDi(pagine::Lato lato) {
    // The key must hold every choice that changes the pages. One left out would bring back pages
    // laid out for its earlier value.
    const Chiave chiave{Scelta(), lato, m_quante->value(), Scelte(), CambiScelti()};
    const auto fatto = std::find_if(m_fatti.begin(), m_fatti.end(),
                                    [&](const auto& f) { return f.first == chiave; });
    if (fatto != m_fatti.end()) {
        // Moves the document found to the end and keeps the order of the others: with A, B, C
        // kept, asking for A leaves B, C, A. It is then the last to be dropped, and back() is the
        // one asked for.
        std::rotate(fatto, fatto + 1, m_fatti.end());
        return m_fatti.back().second;
    }
    // Reached only when nothing matched. With eight kept, the front one, unused for longest, makes
    // room for the new one.
    if (m_fatti.size() == kDocumentiTenuti) m_fatti.erase(m_fatti.begin());
    // The teacher's edits belong to the window's own sheet, not to one drawn afresh.
    const std::string& testo =
        chiave.cambi == m_finestra.cambi ? m_testoScheda : Schede().front().scheda;
    m_fatti.emplace_back(chiave, std::make_shared<const Documento>(chiave.impaginazione, lato,
                                                                   Schede(), testo, chiave.scelte));
    return m_fatti.back().second;
}

// Builds the zoom bar above the page view. It needs m_pagine to exist and creates m_ingrandimento,
// which Aggiorna writes to, so the constructor calls it between the two. The widgets have no
// parent until the constructor adds the returned layout to the window's own.
QLayout* FormAnteprima::Ingrandimento() {
    QPushButton* riduci = Comando(QStringLiteral("BottoneRiduci"), QStringLiteral("Riduci"));
    QPushButton* ingrandisci =
        Comando(QStringLiteral("BottoneIngrandisci"), QStringLiteral("Ingrandisci"));
    QPushButton* larghezza =
        Comando(QStringLiteral("BottoneAdattaLarghezza"), QStringLiteral("Adatta alla larghezza"));
    QPushButton* intera =
        Comando(QStringLiteral("BottonePaginaIntera"), QStringLiteral("Pagina intera"));
    riduci->setToolTip(QStringLiteral("Riduci (Ctrl −)"));
    ingrandisci->setToolTip(QStringLiteral("Ingrandisci (Ctrl +)"));
    m_ingrandimento = new QLabel;
    m_ingrandimento->setObjectName(QStringLiteral("Ingrandimento"));
    m_ingrandimento->setAccessibleName(QStringLiteral("Ingrandimento"));
    // Room for "500%" from the start, so that the buttons do not move as it changes.
    m_ingrandimento->setMinimumWidth(
        m_ingrandimento->fontMetrics().horizontalAdvance(QStringLiteral("0000%")));
    m_ingrandimento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(riduci, &QPushButton::clicked, m_pagine, &VistaPagine::Riduci);
    connect(ingrandisci, &QPushButton::clicked, m_pagine, &VistaPagine::Ingrandisci);
    connect(larghezza, &QPushButton::clicked, m_pagine, &VistaPagine::AdattaAllaLarghezza);
    connect(intera, &QPushButton::clicked, m_pagine, &VistaPagine::AdattaAllaPagina);
    connect(m_pagine, &VistaPagine::ZoomCambiato, this,
            [this] { m_ingrandimento->setText(QStringLiteral("%1%").arg(m_pagine->Percento())); });

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    for (QPushButton* bottone : {riduci, ingrandisci, larghezza, intera}) barra->addWidget(bottone);
    barra->addWidget(m_ingrandimento);
    auto* colonna = new QVBoxLayout;
    colonna->addLayout(barra);
    // Stretch 1 gives the pages all the height that the bar leaves.
    colonna->addWidget(m_pagine, 1);
    return colonna;
}

// Each change of layout, side, division, number or column choice ends here. It first checks which
// layouts the set fits, then sets the controls that depend on the layout, and only then fetches
// the document and shows it, because the key in DocumentoDi reads those controls.
void FormAnteprima::Aggiorna() {
    Attesa attesa;
    const std::span<const Scheda> schede = Schede();
    for (const pagine::VoceImpaginazione& voce : pagine::Impaginazioni()) {
        const bool adatta = voce.Adatta(schede);
        QAbstractButton* scelta = m_impaginazione->button(static_cast<int>(voce.quale));
        scelta->setEnabled(adatta);
        // The chosen layout may stop fitting when the set changes, for example when more sheets
        // are asked for. Checking the first layout emits idToggled, which runs Aggiorna again from
        // the start, over the whole list, before setChecked returns. This outer call has then
        // nothing left to do, and going on would only repeat the work.
        if (!adatta && scelta->isChecked()) {
            // Choosing the first layout lays the pages out again.
            m_impaginazione->button(static_cast<int>(pagine::Impaginazioni().front().quale))
                ->setChecked(true);
            return;
        }
    }
    // One sheet that fails the test is enough to switch the box off for the whole set.
    m_corniceDivisione->setEnabled(
        Scelta() == Impaginazione::Colonna &&
        std::all_of(schede.begin(), schede.end(), pagine::DivisioniInColonna));
    m_colonna->setEnabled(Scelta() == Impaginazione::Colonna);
    m_colonna->QuadrettiFissati(Leggibile());
    // The view gets a bare pointer into the document, so m_mostrato has to hold it for as long as
    // it is on show: the list in DocumentoDi may drop it meanwhile, as when the other side is
    // printed.
    m_mostrato = DocumentoDi(Mostrato());
    m_pagine->Mostra(&m_mostrato->Pagine());
    AggiornaAvvisi();
    m_ingrandimento->setText(QStringLiteral("%1%").arg(m_pagine->Percento()));
}

// Prints one side, which need not be the one on show: DocumentoDi lays it out now if it is not
// kept. The printer is asked for first, and giving up there leaves the last outcome on screen,
// since the line is cleared only afterwards.
void FormAnteprima::Stampa(pagine::Lato lato) {
    const bool schede = lato == pagine::Lato::Scheda;
    const std::optional<StampanteScelta> scelta = SceltaStampanteInUso().Scegli(
        this, schede ? QStringLiteral("Stampa schede") : QStringLiteral("Stampa correzioni"));
    if (!scelta) return;
    m_esito->clear();

    // Declared outside the block so that the hourglass is gone before a message opens, while the
    // result and the page count remain for the lines below.
    StampanteDiSistema::Risultato risultato{};
    Documento::Pdf pdf;
    {
        Attesa attesa;
        // The pages on show are the ones that print.
        pdf = DocumentoDi(lato)->InPdf();
        risultato = StampanteDiSistema::InviaPdf(pdf.dati, scelta->nome, scelta->copie);
    }
    if (risultato.esito != EsitoStampa::Stampata) {
        MessaggiInUso().Informazione(this, kTitoloProgramma,
                                     MessaggioDiStampa(risultato.esito, risultato.stampante));
    }
    // A job in the queue gets both the message above and the line of outcome; a printed one gets
    // only the line, and any other result only the message.
    if (risultato.esito != EsitoStampa::Stampata && risultato.esito != EsitoStampa::InCoda) return;
    const int quante = m_quante->value();
    m_esito->setText(QStringLiteral("Inviate a %1: %2, %3")
                         .arg(risultato.stampante,
                              schede ? Quante(quante, "scheda", "schede")
                                     : Quante(quante, "correzione", "correzioni"),
                              Quante(pdf.pagine, "pagina", "pagine")));
}

// Hands SalvaDuePdf one writer for each side. Both documents are fetched before it is called, so
// the two files come from the same choices.
void FormAnteprima::Salva() {
    m_esito->clear();
    const auto pdf = [this](pagine::Lato lato) {
        // Keeps the document itself, not the choices, and makes the PDF only when called. It
        // returns a reason when there is no data, before anything is written, and an empty text
        // once the bytes have been handed over.
        return [documento = DocumentoDi(lato)](UscitaFile& uscita) {
            // Covers only the making and writing of this file, not the rest of SalvaDuePdf, where
            // a dialog may be waiting for an answer.
            Attesa attesa;
            const QByteArray dati = documento->InPdf().dati;
            if (dati.isEmpty()) return QStringLiteral("il PDF non si è potuto preparare");
            uscita.Scrivi({dati.constData(), std::size_t(dati.size())});
            return QString();
        };
    };
    const std::optional<PdfSalvati> salvati =
        SalvaDuePdf(this, pdf(pagine::Lato::Scheda), pdf(pagine::Lato::Correzione));
    // With nothing saved the outcome stays empty, as cleared at the start.
    if (!salvati) return;
    const QFileInfo scheda(salvati->scheda);
    // The window's memory benchmark takes a text starting with "Salvati" as proof of the save, so
    // the two must change together. The folder named is the worksheet file's.
    m_esito->setText(QStringLiteral("Salvati %1 e %2 in %3")
                         .arg(scheda.fileName(), QFileInfo(salvati->correzione).fileName(),
                              QDir::toNativeSeparators(scheda.absolutePath())));
}

}  // namespace schede
