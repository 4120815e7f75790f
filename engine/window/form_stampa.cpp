// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/form_stampa.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>
#include <array>

#include "engine/core/grandezze_scheda.h"
#include "engine/core/spezza_righe.h"
#include "engine/qt/caratteri.h"
#include "engine/qt/servizio_stampa.h"
#include "engine/window/bottone.h"
#include "engine/window/casella_testo.h"
#include "engine/window/figure.h"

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
      m_cambiPossibili(configurazione.cambi) {
    TogliDallaBarra();
    setFont(Carattere(kMsSansSerif, 12, true));

    m_txtCD = new CasellaTesto(QStringLiteral("txtCD"), kLimiteTesto, this);
    m_txtCD->setAccessibleName(QStringLiteral("Scheda"));
    m_txtCD->setFont(Carattere(kArial, 12));
    m_txtCD->setGeometry(DaTwips({75, 165, 6090, 6630}));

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

    QButtonGroup* righe = Opzioni(frame1, QStringLiteral("OptionRighe"), DidascalieRighe(),
                                  kPostiRighe, kSceltaRighePredefinita);
    QButtonGroup* colonne =
        Opzioni(frame2, QStringLiteral("OptionColonne"), DidascalieColonne(), kPostiColonne,
                static_cast<std::size_t>(kColonnePredefinite - 1));
    QButtonGroup* carattere =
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
    for (Bottone* bottone : {btnCD, command1, command2, esci, salvaPdf, anteprima}) {
        bottone->setIconSize(QSize(24, 24));
    }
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

void FormStampa::Attiva() {
    m_stato.Righe = kRighePredefinite;
    m_stato.Colonne = kColonnePredefinite;
    m_stato.DimensioneCarattere = kPuntiPredefiniti;
    PreparaCambi();
    NuovaScheda();
}

void FormStampa::NuovaScheda() {
    Contesto contesto{m_caso, m_stato, m_testi, m_cambi};
    schede::NuovaScheda(contesto, m_generatori);
    m_txtCD->ImpostaTestoScheda(m_testi.scheda);
    m_textCor->ImpostaTestoScheda(m_testi.correzione);
}

void FormStampa::SceltaRighe(int indice) {
    m_stato.Righe = kRigheScelte[static_cast<std::size_t>(indice)];
    NuovaScheda();
}

void FormStampa::SceltaColonne(int indice) {
    m_stato.Colonne = static_cast<std::int16_t>(indice + 1);
    NuovaScheda();
}

void FormStampa::SceltaCarattere(int indice) {
    m_stato.DimensioneCarattere = kGrandezzeCarattere[static_cast<std::size_t>(indice)].punti;
    QFont font = m_txtCD->font();
    font.setPointSize(m_stato.DimensioneCarattere);
    m_txtCD->setFont(font);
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
    if (m_tornaAlMenu) m_tornaAlMenu();
    close();
}

}  // namespace schede
