// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/form_stampa.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <algorithm>
#include <array>
#include <utility>

#include "desktop/qt/caratteri.h"
#include "desktop/qt/messaggi.h"
#include "desktop/qt/servizio_stampa.h"
#include "desktop/window/bottone.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/figure.h"
#include "desktop/window/scelta_file_scheda.h"
#include "desktop/window/scelte_salvate.h"
#include "engine/core/grandezze_scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/spezza_righe.h"

namespace schede {

namespace {

// One place per choice of kRigheScelte, of the columns 1 to kColonneMassime and of
// kGrandezzeCarattere.
constexpr std::array<Twips, kRigheScelte.size()> kPostiRighe{{{240, 360, 495, 300},
                                                              {1080, 360, 735, 300},
                                                              {2040, 360, 735, 300},
                                                              {240, 720, 735, 300},
                                                              {1080, 720, 735, 300},
                                                              {2040, 720, 735, 300}}};
constexpr std::array<Twips, kColonneMassime> kPostiColonne{{{240, 360, 615, 300},
                                                            {1200, 360, 615, 300},
                                                            {2040, 360, 615, 300},
                                                            {240, 720, 615, 300},
                                                            {1200, 720, 615, 300},
                                                            {2040, 720, 615, 300}}};
constexpr std::array<Twips, kGrandezzeCarattere.size()> kPostiCarattere{
    {{240, 360, 1095, 300}, {1680, 360, 1095, 300}, {240, 840, 1575, 300}}};
// The text box as the window first lays it out, and the margin it keeps from the window's edges.
constexpr Twips kPostoScheda{75, 165, 6090, 6630};
// The box leaves its place beside the controls for the full width below them only where that
// gives it three times its width: there six exercises of a row fit on a 1280-pixel screen.
constexpr int kVolteLarghezzaSotto = 3;
const QString kDomandaUscita = QStringLiteral("Le modifiche alla scheda andranno perse. Uscire?");

QString Testo(const std::string& testo) { return QString::fromStdString(testo); }

// Each size option's caption is drawn at the size it stands for on the screen.
constexpr std::array<double, kGrandezzeCarattere.size()> kPuntiDidascalie{9.75, 12, 18};

QStringList DidascalieRighe() {
    QStringList didascalie;
    for (const std::int16_t righe : kRigheScelte) didascalie << QString::number(righe);
    return didascalie;
}

QStringList DidascalieColonne() {
    QStringList didascalie;
    for (int colonne = 1; colonne <= kColonneMassime; ++colonne) {
        didascalie << QString::number(colonne);
    }
    return didascalie;
}

QStringList DidascalieCarattere() {
    QStringList didascalie;
    for (const GrandezzaCarattere& grandezza : kGrandezzeCarattere) {
        didascalie << QString::fromUtf8(grandezza.nome.data(),
                                        static_cast<qsizetype>(grandezza.nome.size()));
    }
    return didascalie;
}

}  // namespace

FormStampa::FormStampa(const ConfigurazioneStampa& configurazione, SorgenteCasuale& caso,
                       StatoCondiviso& stato, ServizioStampa* stampa,
                       std::function<void()> tornaAlMenu)
    : Schermo(configurazione.nome, configurazione.sfondo),
      m_caso(caso),
      m_stato(stato),
      m_stampa(stampa),
      m_tornaAlMenu(std::move(tornaAlMenu)),
      m_generatori(configurazione.generatori),
      m_cambiPossibili(configurazione.cambi),
      m_nome(configurazione.nome),
      m_area(configurazione.area),
      m_tipi(configurazione.tipi),
      m_descrizione(configurazione.descrizione) {
    TogliDallaBarra();
    setFont(Carattere(kMsSansSerif, 12, true));

    m_txtCD = new CasellaTesto(QStringLiteral("txtCD"), kLimiteTesto, this);
    m_txtCD->setAccessibleName(QStringLiteral("Scheda"));
    m_txtCD->setFont(Carattere(kArial, 12));
    m_txtCD->ImpostaCarattereStretto(kArialNarrow);
    m_txtCD->setGeometry(DaTwips(kPostoScheda));

    m_textCor = new CasellaTesto(QStringLiteral("TextCor"), kLimiteTesto, this);
    m_textCor->setAccessibleName(QStringLiteral("Correzione"));
    m_textCor->setFont(Carattere(kArial, 9.75));
    m_textCor->setGeometry(DaTwips({120, 3240, 6090, 6630}));
    m_textCor->hide();

    auto cornice = [this](const QString& nome, const QString& didascalia, const Twips& posto) {
        auto* riquadro = new QGroupBox(didascalia, this);
        riquadro->setObjectName(nome);
        riquadro->setAccessibleName(didascalia);
        riquadro->setGeometry(DaTwips(posto));
        return riquadro;
    };
    QGroupBox* frame1 =
        cornice(QStringLiteral("Frame1"), QStringLiteral("Righe"), {6480, 360, 3015, 1215});
    QGroupBox* frame2 =
        cornice(QStringLiteral("Frame2"), QStringLiteral("Colonne"), {6480, 1680, 3015, 1215});
    QGroupBox* frame3 =
        cornice(QStringLiteral("Frame3"), QStringLiteral("Carattere"), {6480, 3000, 3015, 1215});

    QButtonGroup* righe = m_righe =
        Opzioni(frame1, QStringLiteral("OptionRighe"), DidascalieRighe(), kPostiRighe,
                kSceltaRighePredefinita);
    QButtonGroup* colonne = m_colonne =
        Opzioni(frame2, QStringLiteral("OptionColonne"), DidascalieColonne(), kPostiColonne,
                static_cast<std::size_t>(kColonnePredefinite - 1));
    QButtonGroup* carattere = m_carattere =
        Opzioni(frame3, QStringLiteral("OptionCarattere"), DidascalieCarattere(), kPostiCarattere,
                kSceltaPuntiPredefinita);
    for (std::size_t i = 0; i < kPuntiDidascalie.size(); ++i) {
        QAbstractButton* opzione = carattere->button(static_cast<int>(i));
        QFont font = opzione->font();
        font.setPointSizeF(kPuntiDidascalie[i]);
        opzione->setFont(font);
        // "grande" is taller than its place: it grows about its middle, inside the frame,
        // rather than lose the foot of its letters.
        const int alto = opzione->fontMetrics().height();
        if (alto > opzione->height()) {
            QRect posto = opzione->geometry();
            posto.adjust(0, -(alto - posto.height()) / 2, 0, 0);
            posto.setHeight(alto);
            opzione->setGeometry(posto);
        }
    }
    // Only a change of choice is a new choice: clicking the option already chosen keeps the
    // sheet and the teacher's edits.
    auto scelta = [this](QButtonGroup* gruppo, void (FormStampa::*azione)(int)) {
        connect(gruppo, &QButtonGroup::idToggled, this, [this, azione](int indice, bool scelto) {
            if (scelto) (this->*azione)(indice);
        });
    };
    scelta(righe, &FormStampa::SceltaRighe);
    scelta(colonne, &FormStampa::SceltaColonne);
    scelta(carattere, &FormStampa::SceltaCarattere);

    const QFont piccolo = Carattere(kMsSansSerif, 8.25);
    Bottone* btnCD =
        Pulsante(QStringLiteral("btnCD"), QStringLiteral("Stampa scheda"), {6480, 4440, 1335, 855},
                 piccolo, Figura("document-print", "stampa_scheda"));
    Bottone* command1 =
        Pulsante(QStringLiteral("Command1"), QStringLiteral("Stampa correzione"),
                 {7920, 4440, 1335, 855}, piccolo, FiguraPropria("stampa_correzione"));
    Bottone* command2 =
        Pulsante(QStringLiteral("Command2"), QStringLiteral("Nuova scheda"),
                 {6480, 5640, 1335, 855}, piccolo, Figura("view-refresh", "nuova_scheda"));
    Bottone* esci =
        Pulsante(QStringLiteral("BottoneEsci"), QStringLiteral("Esci"), {7920, 5640, 1215, 855},
                 Carattere(kMsSansSerif, 13.5), Figura("go-previous", "esci"));
    // Below "Nuova scheda": the sheet and its correction as PDF files.
    Bottone* salvaPdf = Pulsante(QStringLiteral("BottoneSalvaPdf"), QStringLiteral("Salva PDF"),
                                 {6480, 6840, 1335, 855}, piccolo, FiguraSalvaPdf());
    // Beside it, under "Stampa correzione": the pages as they will print, before paper is spent.
    Bottone* anteprima =
        Pulsante(QStringLiteral("BottoneAnteprima"), QStringLiteral("Anteprima"),
                 {7920, 6840, 1335, 855}, piccolo, Figura("document-print-preview", "anteprima"));
    // A third column beside the first two rows of buttons: the sheet kept as a file, and
    // opened again; the sheet's number under them.
    Bottone* salvaScheda =
        Pulsante(QStringLiteral("BottoneSalvaScheda"), QStringLiteral("Salva scheda…"),
                 {9360, 4440, 1335, 855}, piccolo,
                 FiguraDelTema("document-save-as", QStyle::SP_DialogSaveButton));
    Bottone* apriScheda = Pulsante(QStringLiteral("BottoneApriScheda"),
                                   QStringLiteral("Apri scheda…"), {9360, 5640, 1335, 855}, piccolo,
                                   FiguraDelTema("document-open", QStyle::SP_DialogOpenButton));
    m_salvaScheda = salvaScheda;
    m_etichettaSeme = Etichetta(QStringLiteral("EtichettaSeme"), QString(), {9360, 6840, 1455, 255},
                                Carattere(kMsSansSerif, 8.25));
    m_etichettaSeme->setToolTip(
        QStringLiteral("Con questo numero la stessa scheda si rifà con schede-cli --seme"));
    for (Bottone* bottone :
         {btnCD, command1, command2, esci, salvaPdf, anteprima, salvaScheda, apriScheda}) {
        bottone->setIconSize(QSize(24, 24));
    }
    connect(salvaScheda, &QPushButton::clicked, this, &FormStampa::SalvaScheda);
    connect(apriScheda, &QPushButton::clicked, this, &FormStampa::ApriDaFile);

    MisuraComandi();
    m_maniglia = new QSizeGrip(this);
    m_maniglia->setObjectName(QStringLiteral("ManigliaFinestra"));
    m_maniglia->setAccessibleName(QStringLiteral("Ridimensiona la finestra"));
    Disponi();
    connect(btnCD, &QPushButton::clicked, this, &FormStampa::StampaScheda);
    connect(command1, &QPushButton::clicked, this, &FormStampa::StampaCorrezione);
    connect(command2, &QPushButton::clicked, this, &FormStampa::NuovaScheda);
    connect(esci, &QPushButton::clicked, this, &FormStampa::Esci);
    connect(salvaPdf, &QPushButton::clicked, this, [this] {
        if (m_stampa)
            m_stampa->SalvaPdf(m_txtCD->TestoScheda(), m_testi.correzione,
                               m_stato.DimensioneCarattere, this);
    });
    connect(anteprima, &QPushButton::clicked, this, [this] {
        if (m_anteprima) m_anteprima(*this);
    });
}

std::string FormStampa::TestoScheda() const { return m_txtCD->TestoScheda(); }

FormStampa::~FormStampa() = default;

QButtonGroup* FormStampa::Opzioni(QGroupBox* cornice, const QString& nome,
                                  const QStringList& didascalie, std::span<const Twips> posti,
                                  std::size_t scelta) {
    auto* gruppo = new QButtonGroup(cornice);
    gruppo->setObjectName(nome);
    for (qsizetype i = 0; i < didascalie.size(); ++i) {
        auto* opzione = new QRadioButton(didascalie[i], cornice);
        opzione->setObjectName(nome + QString::number(i));
        opzione->setAccessibleName(didascalie[i]);
        opzione->setGeometry(DaTwips(posti[static_cast<std::size_t>(i)]));
        gruppo->addButton(opzione, static_cast<int>(i));
    }
    gruppo->button(static_cast<int>(scelta))->setChecked(true);
    return gruppo;
}

void FormStampa::showEvent(QShowEvent* evento) {
    Schermo::showEvent(evento);
    // The window is made anew for every opening, so its first showing is its activation: the
    // focus coming back to the program later builds nothing.
    if (!m_attivata && !evento->spontaneous()) {
        m_attivata = true;
        Attiva();
    }
}

// The controls' far edges: the window never shrinks past them, and the text box keeps clear
// of them.
void FormStampa::MisuraComandi() {
    for (const QWidget* controllo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (controllo != m_txtCD && controllo != m_textCor && controllo != m_maniglia) {
            m_fineComandi = m_fineComandi.united(controllo->geometry());
        }
    }
    const QRect scheda = DaTwips(kPostoScheda);
    setMinimumSize(m_fineComandi.right() + scheda.left() + 1,
                   std::max(m_fineComandi.bottom(), scheda.bottom()) + scheda.left() + 1);
}

void FormStampa::Attiva() {
    PreparaCambi();
    // The carrying frame is made for the kind on show: a control like the others.
    MisuraComandi();
    Disponi();
    if (m_daAprire) {
        const SchedaSalvata scheda = std::move(*m_daAprire);
        m_daAprire.reset();
        MostraScheda(scheda);
        return;
    }
    // The choices the teacher last made in this area, or the defaults the first time.
    MostraScelte(LeggiScelte(Gruppo()));
    NuovaScheda();
}

// Takes `scelte` into the shared variables and shows them on the options.
void FormStampa::MostraScelte(const ScelteFinestra& scelte) {
    m_stato.Righe = scelte.righe;
    m_stato.Colonne = scelte.colonne;
    m_stato.DimensioneCarattere = scelte.punti;
    Scegli(m_righe,
           static_cast<int>(std::find(kRigheScelte.begin(), kRigheScelte.end(), scelte.righe) -
                            kRigheScelte.begin()));
    Scegli(m_colonne, scelte.colonne - 1);
    for (std::size_t i = 0; i < kGrandezzeCarattere.size(); ++i) {
        if (kGrandezzeCarattere[i].punti == scelte.punti) Scegli(m_carattere, static_cast<int>(i));
    }
}

// Shows a choice without acting on it: the window sets the sheet up itself.
void FormStampa::Scegli(QButtonGroup* gruppo, int indice) {
    const QSignalBlocker silenzio(gruppo);
    if (QAbstractButton* opzione = gruppo->button(indice)) opzione->setChecked(true);
    if (gruppo == m_carattere) {
        QFont font = m_txtCD->font();
        font.setPointSize(m_stato.DimensioneCarattere);
        m_txtCD->setFont(font);
    }
}

void FormStampa::NuovaScheda() {
    m_serie.reset();
    m_seme = m_caso.Ricomincia();
    Contesto contesto{m_caso, m_stato, m_testi, m_cambi};
    schede::NuovaScheda(contesto, m_generatori);
    m_txtCD->ImpostaTestoScheda(m_testi.scheda);
    m_textCor->ImpostaTestoScheda(m_testi.correzione);
    m_testoConservato.reset();
    MostraSeme();
}

void FormStampa::MostraSeme() {
    m_etichettaSeme->setText(m_seme ? QStringLiteral("Scheda n. %1").arg(*m_seme) : QString());
    m_etichettaSeme->setAccessibleName(m_etichettaSeme->text());
    m_etichettaSeme->setVisible(m_seme.has_value());
    // A sheet without a number could not be made again from a kept file.
    m_salvaScheda->setEnabled(m_seme.has_value());
}

void FormStampa::SceltaRighe(int indice) {
    m_stato.Righe = kRigheScelte[static_cast<std::size_t>(indice)];
    SalvaLeScelte();
    NuovaScheda();
}

void FormStampa::SceltaColonne(int indice) {
    m_stato.Colonne = static_cast<std::int16_t>(indice + 1);
    SalvaLeScelte();
    NuovaScheda();
}

void FormStampa::SceltaCarattere(int indice) {
    m_stato.DimensioneCarattere = kGrandezzeCarattere[static_cast<std::size_t>(indice)].punti;
    QFont font = m_txtCD->font();
    font.setPointSize(m_stato.DimensioneCarattere);
    m_txtCD->setFont(font);
    SalvaLeScelte();
}

void FormStampa::SalvaLeScelte() const {
    SalvaScelte(Gruppo(), {m_stato.Righe, m_stato.Colonne, m_stato.DimensioneCarattere});
}

QString FormStampa::Gruppo() const { return m_area.empty() ? m_nome : Testo(m_area); }

std::string FormStampa::Area() const { return m_area.empty() ? m_nome.toStdString() : m_area; }

bool FormStampa::Modificata() const {
    const std::string testo = m_txtCD->TestoScheda();
    return testo != m_testi.scheda && (!m_testoConservato || testo != *m_testoConservato);
}

std::optional<SchedaSalvata> FormStampa::DaConservare() const {
    if (!m_seme) return std::nullopt;
    SchedaSalvata scheda{.area = Area(),
                         .tipo = m_stato.Tipo,
                         .righe = m_stato.Righe,
                         .colonne = m_stato.Colonne,
                         .punti = m_stato.DimensioneCarattere,
                         .impaginazione = std::string(kImpaginazioni.front()),
                         .cambi = m_cambi,
                         .semi = {*m_seme},
                         .testoModificato = std::nullopt};
    // The sheet of a kept file, saved again, keeps the file's layout and page choices.
    if (const std::optional<SchedaSalvata> aperta = SerieAperta()) {
        scheda.impaginazione = aperta->impaginazione;
        scheda.scelte = aperta->scelte;
    }
    if (const std::string testo = m_txtCD->TestoScheda(); testo != m_testi.scheda) {
        scheda.testoModificato = testo;
    }
    return scheda;
}

std::string FormStampa::Descrizione() const {
    return m_descrizione ? m_descrizione(m_stato.Tipo) : std::string();
}

TipiDellArea FormStampa::Tipi() const {
    if (m_tipi) return m_tipi;
    return [area = Area(), n = static_cast<int>(m_generatori.size())](std::string_view a) {
        return a == area ? n : 0;
    };
}

void FormStampa::SalvaScheda() {
    const std::optional<SchedaSalvata> scheda = DaConservare();
    if (!scheda) return;
    if (!SalvaSchedaInUnFile(this, *scheda, Descrizione()).isEmpty()) {
        m_testoConservato = TestoScheda();
    }
}

void FormStampa::ApriDaFile() {
    if (const std::optional<SchedaSalvata> scheda = ApriSchedaDaUnFile(this, Tipi())) {
        Apri(*scheda, false);
    }
}

void FormStampa::Apri(const SchedaSalvata& scheda, bool dallAnteprima) {
    if (Modificata() &&
        !MessaggiInUso().Domanda(
            this, kTitoloProgramma,
            QStringLiteral("Le modifiche alla scheda andranno perse. Aprire l'altra scheda?"))) {
        return;
    }
    if (scheda.area != Area()) {
        if (m_altraArea) {
            m_altraArea(*this, scheda, dallAnteprima);
        } else {
            MessaggiInUso().Informazione(
                this, kTitoloProgramma,
                QStringLiteral("La scheda è dell'area %1: apritela dal suo menù.")
                    .arg(Testo(scheda.area)));
        }
        return;
    }
    ApriScheda(scheda, dallAnteprima);
}

void FormStampa::ApriScheda(const SchedaSalvata& scheda, bool inAnteprima) {
    m_anteprimaDaAprire = inAnteprima || scheda.semi.size() > 1;
    if (!m_attivata) {
        m_daAprire = scheda;
        return;
    }
    MostraScheda(scheda);
}

void FormStampa::MostraScheda(const SchedaSalvata& scheda) {
    m_stato.Tipo = static_cast<std::int16_t>(scheda.tipo);
    MostraScelte({static_cast<std::int16_t>(scheda.righe),
                  static_cast<std::int16_t>(scheda.colonne),
                  static_cast<std::int16_t>(scheda.punti)});
    // The sheet of the kept seed, drawn as schede-cli --seme draws it.
    m_cambi = scheda.cambi;
    if (auto* cambi = findChild<QAbstractButton*>(
            QStringLiteral("OptionCambi%1").arg(static_cast<int>(m_cambi)))) {
        const QSignalBlocker silenzio(cambi);
        cambi->setChecked(true);
    }
    SorgentePseudoCasuale caso(scheda.semi.front());
    Contesto contesto{caso, m_stato, m_testi, m_cambi};
    schede::NuovaScheda(contesto, m_generatori);
    m_seme = scheda.semi.front();
    m_txtCD->ImpostaTestoScheda(scheda.testoModificato.value_or(m_testi.scheda));
    m_textCor->ImpostaTestoScheda(m_testi.correzione);
    m_testoConservato = m_txtCD->TestoScheda();
    MostraSeme();
    m_serie = scheda;
    // A set is seen whole in the preview, and a sheet opened from there goes back to it; once
    // the window is on screen, so that the preview stands over it.
    if (std::exchange(m_anteprimaDaAprire, false)) {
        if (m_anteprima) {
            QMetaObject::invokeMethod(
                this, [this] { m_anteprima(*this); }, Qt::QueuedConnection);
        } else if (scheda.semi.size() > 1) {
            MessaggiInUso().Informazione(
                this, kTitoloProgramma,
                QStringLiteral("Il file contiene una serie di %1 schede: la finestra mostra la "
                               "prima.")
                    .arg(scheda.semi.size()));
        }
    }
}

std::optional<SchedaSalvata> FormStampa::SerieAperta() const {
    // Only while the window still shows the kept set's first sheet.
    if (!m_serie || m_seme != m_serie->semi.front()) return std::nullopt;
    return m_serie;
}

void FormStampa::resizeEvent(QResizeEvent* evento) {
    Schermo::resizeEvent(evento);
    Disponi();
}

void FormStampa::Disponi() {
    // Beside the controls the box keeps its place and width and grows down to the bottom;
    // below them it takes the window's whole width.
    const QRect posto = DaTwips(kPostoScheda);
    const int margine = posto.left();
    QRect accanto = posto;
    accanto.setBottom(std::max(posto.bottom(), height() - margine - 1));
    const QRect sotto(margine, m_fineComandi.bottom() + posto.top(), width() - 2 * margine,
                      height() - m_fineComandi.bottom() - posto.top() - margine);
    const bool largo = sotto.width() >= kVolteLarghezzaSotto * posto.width() &&
                       sotto.height() >= posto.height() / 3;
    m_txtCD->setGeometry(largo ? sotto : accanto);
    m_maniglia->setGeometry(QRect(QPoint(), m_maniglia->sizeHint())
                                .translated(width() - m_maniglia->sizeHint().width(),
                                            height() - m_maniglia->sizeHint().height()));
}

void FormStampa::StampaScheda() {
    if (m_stampa)
        m_stampa->Stampa(m_txtCD->TestoScheda(), kLarghezzaScheda, m_stato.DimensioneCarattere,
                         this);
}

void FormStampa::StampaCorrezione() {
    if (m_stampa)
        m_stampa->Stampa(m_testi.correzione, kLarghezzaCorrezione, m_stato.DimensioneCarattere,
                         this);
}

void FormStampa::Esci() {
    if (Modificata() && !MessaggiInUso().Domanda(this, kTitoloProgramma, kDomandaUscita)) return;
    if (m_tornaAlMenu) m_tornaAlMenu();
    close();
}

void FormStampa::ChiusuraRichiesta() {
    // The window system asked to close the window: what "Esci" does, once the close event is
    // over.
    QMetaObject::invokeMethod(this, &FormStampa::Esci, Qt::QueuedConnection);
}

}  // namespace schede
