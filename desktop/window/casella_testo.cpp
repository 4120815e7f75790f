// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/casella_testo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QtMath>
#include <algorithm>

namespace schede {

namespace {

// A paragraph separator in a selection, as QTextCursor::selectedText gives it.
constexpr char16_t kSeparatoreParagrafo = u'\u2029';

// size() already counts a line break once, so the two counts add its second character: "a\nb"
// costs 3 + 1 = 4. Text from a selection has U+2029 where typed text has LF.
int Costo(const QString& testo) {
    return static_cast<int>(testo.size() + testo.count(u'\n') + testo.count(kSeparatoreParagrafo));
}

QString ACapoLf(QString testo) {
    // The pairs go first: the other way round, each CR LF would become two line breaks.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    return testo;
}

}  // namespace

QString TestoPerCasella(const std::string& testo) {
    QString risultato = QString::fromStdString(testo);
    risultato.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return risultato;
}

// Expects LF alone: a CR LF passed in would come out as CR CR LF.
std::string TestoPerScheda(const QString& testo) {
    QString risultato = testo;
    risultato.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return risultato.toStdString();
}

// Adds up the cost from the start and stops before the first character that would exceed `spazio`.
// With "ab\ncd", a room of 4 gives "ab" and its line break, while 3 gives only "ab", as the break
// needs two. A negative room gives an empty string.
QString TagliaAlLimite(const QString& testo, int spazio) {
    int costo = 0;
    qsizetype fine = 0;
    while (fine < testo.size()) {
        const QChar c = testo.at(fine);
        const bool coppia = c.isHighSurrogate() && fine + 1 < testo.size();
        const int passo = coppia ? 2 : 1;
        const int prezzo = c == u'\n' ? 2 : passo;
        if (costo + prezzo > spazio) break;
        costo += prezzo;
        fine += passo;
    }
    return testo.left(fine);
}

CasellaTesto::CasellaTesto(const QString& nome, int limite, QWidget* padre)
    : QPlainTextEdit(padre), m_limite(limite) {
    setObjectName(nome);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Bars that are always shown keep the viewport's width independent of the text, and Adatta
    // compares against that width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

std::string CasellaTesto::TestoScheda() const { return TestoPerScheda(toPlainText()); }

void CasellaTesto::ImpostaTestoScheda(const std::string& testo) {
    setPlainText(TestoPerCasella(testo));
    Adatta();
}

void CasellaTesto::ImpostaCarattereStretto(const QString& famiglia) {
    m_stretto = famiglia;
    Adatta();
}

// Without wrapping each block is one line, so the widest block decides. Rounding up keeps a
// fraction of a pixel from passing as a fit.
int CasellaTesto::LarghezzaTesto(const QFont& carattere) const {
    const QFontMetricsF metrica(carattere, viewport());
    qreal larghezza = 0;
    for (QTextBlock blocco = document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        larghezza = std::max(larghezza, metrica.horizontalAdvance(blocco.text()));
    }
    return qCeil(larghezza + 2 * document()->documentMargin());
}

void CasellaTesto::Adatta() {
    // Six exercises a row at 14 points need some 1340 pixels in Arial: on a 1280-pixel screen
    // the narrow cut shows them whole, rather than behind a scroll bar.
    // A text too wide for either keeps the box's own font, and its scroll bar.
    QFont mostrato = font();
    // Starts from font(), not from the font now shown, so the box goes back to its own font once
    // the text fits in it.
    if (!m_stretto.isEmpty() && LarghezzaTesto(mostrato) > viewport()->width()) {
        QFont stretto = mostrato;
        stretto.setFamily(m_stretto);
        if (LarghezzaTesto(stretto) <= viewport()->width()) mostrato = stretto;
    }
    // Setting the font lays the document out again, so it is skipped when nothing changes.
    if (document()->defaultFont() != mostrato) document()->setDefaultFont(mostrato);
}

void CasellaTesto::changeEvent(QEvent* evento) {
    // The base class puts font() back on the document: Adatta has to come after it, or the narrow
    // cut would be lost.
    QPlainTextEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) Adatta();
}

void CasellaTesto::resizeEvent(QResizeEvent* evento) {
    QPlainTextEdit::resizeEvent(evento);
    Adatta();
}

int CasellaTesto::Lunghezza() const {
    // characterCount counts one separator after every block, the last one included.
    const int blocchi = document()->blockCount();
    // For "ab\ncd" characterCount is 6 and there are two blocks: 6 - 1 + 1 = 6, four letters and a
    // break of two.
    return document()->characterCount() - 1 + (blocchi - 1);
}

int CasellaTesto::Spazio() const {
    // With a limit of 100, a length of 98 and a selection costing 4, 6 characters may come in. The
    // result is negative when a text set by the program exceeds the limit, so callers that cut
    // text raise it to 0.
    return m_limite - Lunghezza() + Costo(textCursor().selectedText());
}

void CasellaTesto::keyPressEvent(QKeyEvent* evento) {
    if (!isReadOnly()) {
        int costo = 0;
        const QString testo = evento->text();
        const bool comando =
            evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Tested apart because the text of these keys is a control character, which the next
        // branch would leave at no cost.
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
            costo = 2;
        } else if (!comando && !testo.isEmpty() &&
                   (testo.at(0).isPrint() || testo.at(0) == u'\t')) {
            costo = Costo(testo);
        }
        // Arrows, Backspace and shortcuts cost 0 and pass even in a full box. A paste by shortcut
        // is weighed in insertFromMimeData.
        if (costo > 0 && costo > Spazio()) {
            QApplication::beep();
            evento->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void CasellaTesto::insertFromMimeData(const QMimeData* sorgente) {
    if (!sorgente || !sorgente->hasText()) return;
    // Converted before cutting, since TagliaAlLimite charges two only for LF.
    const QString intero = ACapoLf(sorgente->text());
    const QString ammesso = TagliaAlLimite(intero, std::max(0, Spazio()));
    if (ammesso.size() < intero.size()) QApplication::beep();
    // With no room at all, the selection is left as it was.
    if (ammesso.isEmpty()) return;
    QMimeData ridotto;
    ridotto.setText(ammesso);
    QPlainTextEdit::insertFromMimeData(&ridotto);
}

void CasellaTesto::inputMethodEvent(QInputMethodEvent* evento) {
    const QString ammesso = TagliaAlLimite(ACapoLf(evento->commitString()), std::max(0, Spazio()));
    // While a composition is under way the commit string is empty, so the event passes unchanged.
    if (ammesso == evento->commitString()) {
        QPlainTextEdit::inputMethodEvent(evento);
        return;
    }
    QApplication::beep();
    // The composition text, its attributes and the replacement range are carried over; only the
    // committed text is shortened.
    QInputMethodEvent ridotto(evento->preeditString(), evento->attributes());
    ridotto.setCommitString(ammesso, evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&ridotto);
}

}  // namespace schede
