// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The multi-line text boxes of the worksheet window. They hold a sheet text, whose line breaks
// are CR LF, and take at most a given number of characters counted as the sheet text counts
// them (a line break is two), whether typed, pasted or dropped.

#include <QPlainTextEdit>
#include <string>

namespace schede {

class CasellaTesto : public QPlainTextEdit {
    Q_OBJECT
  public:
    CasellaTesto(const QString& nome, int limite, QWidget* padre);

    /// The text as a sheet holds it: CR LF line breaks, UTF-8.
    std::string TestoScheda() const;
    /// Shows a sheet text (CR LF line breaks). The limit holds only for what the teacher types.
    void ImpostaTestoScheda(const std::string& testo);

    /// The characters of the text, a line break counted as two.
    int Lunghezza() const;
    int Limite() const { return m_limite; }

    /// A narrower cut of the box's font family (kArialNarrow for kArial): the text is shown in
    /// it, at the same size, when its widest line fits the box's width in it and only in it.
    /// The box's font() stays the one set. Weighed again when the text is set, the font or the
    /// box's size changes, not while the teacher types.
    void ImpostaCarattereStretto(const QString& famiglia);
    /// The widest line, in pixels with the document's margins, in `carattere`.
    int LarghezzaTesto(const QFont& carattere) const;

  protected:
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void insertFromMimeData(const QMimeData* sorgente) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;

  private:
    /// How many characters, counted as the sheet counts them, may still come in, given that
    /// whatever is selected goes away.
    int Spazio() const;
    /// The font the text is shown in: font(), or its narrow cut where font() would not fit.
    void Adatta();

    int m_limite;
    QString m_stretto;
};

/// Line breaks of a sheet text (CR LF) as a text box holds them (LF), and back.
QString TestoPerCasella(const std::string& testo);
std::string TestoPerScheda(const QString& testo);

/// The longest start of `testo` (line breaks already LF) that costs at most `spazio`
/// characters when a line break costs two; never splits a surrogate pair.
QString TagliaAlLimite(const QString& testo, int spazio);

}  // namespace schede
