/*
 * Sets up a wrapping edit box and cuts a paste or drop to the room left; typed text does not pass
 * through the cut.
 */
#include "ZoneTexte.h"

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace plateforme {

ZoneTexte::ZoneTexte(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setReadOnly(false);
}

void ZoneTexte::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    // Room left once the selection, which the paste replaces, is gone.
    const QTextCursor curseur = textCursor();
    // characterCount() includes the final paragraph separator, hence the - 1. With a limit of 10,
    // 8 characters held and 3 of them selected, 10 - 8 + 3 leaves room for 5.
    const qsizetype reste = longueurMaximale_ - (document()->characterCount() - 1) +
                            (curseur.selectionEnd() - curseur.selectionStart());
    const QString texte = source->text();
    if (texte.size() <= reste)
        return QPlainTextEdit::insertFromMimeData(source);
    // The room is negative when the text exceeds the limit by more than the selection; left()
    // would then return the whole text.
    QString debut = texte.left(std::max<qsizetype>(reste, 0));
    if (!debut.isEmpty() && debut.back().isHighSurrogate())
        debut.chop(1); // not half a character
    QMimeData coupe;
    coupe.setText(debut);
    QPlainTextEdit::insertFromMimeData(&coupe);
}

} // namespace plateforme
