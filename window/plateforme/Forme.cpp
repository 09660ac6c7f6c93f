#include "Forme.h"

#include <QPalette>
#include <QResizeEvent>
#include <QScrollArea>

namespace plateforme {

namespace {

// The frame the layouts are drawn for: a sizeable border of 4 pixels and a
// caption bar of 19.
constexpr int bordure = 4;
constexpr int barreTitre = 19;

} // namespace

Forme::Forme() : defilement_(new QScrollArea(this)), client_(new QWidget) {
    // The background is the colour of button faces, as the controls' own.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, couleurs.color(QPalette::Button));
    setPalette(couleurs);

    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);

    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setFocusPolicy(Qt::NoFocus);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    defilement_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    defilement_->setWidgetResizable(true);
    defilement_->setWidget(client_);

    // The scroll area fills the window, which may shrink down to its scroll
    // bars. No layout holds it: a layout would ask its preferred size, which
    // is counted in lines of text, and so load the fonts before the window is
    // on screen.
    setMinimumSize(defilement_->minimumSizeHint());
}

Forme::~Forme() = default;

void Forme::resizeEvent(QResizeEvent* evenement) {
    defilement_->setGeometry(rect());
    QWidget::resizeEvent(evenement);
}

void Forme::DefinirBornes(const QRect& cadre) {
    resize(cadre.width() - 2 * bordure, cadre.height() - 2 * bordure - barreTitre);
    move(cadre.topLeft());
}

void Forme::DefinirEtendue(int largeur, int hauteur) {
    client_->setMinimumSize(largeur, hauteur);
}

void Forme::OrdonnerTabulation(const std::vector<QWidget*>& controles) {
    for (std::size_t i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(controles[i - 1], controles[i]);
    if (!controles.empty())
        controles.front()->setFocus(Qt::TabFocusReason);
}

} // namespace plateforme
