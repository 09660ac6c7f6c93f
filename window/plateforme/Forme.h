#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

class QScrollArea;

namespace plateforme {

// A top-level window whose client area scrolls. Controls lie on the client area
// at fixed places; the client area grows with the window but never shrinks below
// its extent, so that every control can be scrolled fully into view on any
// screen and at any scale.
class Forme : public QWidget {
public:
    Forme();
    ~Forme() override;

    // Where the controls lie.
    QWidget* Client() const { return client_; }
    QScrollArea* Defilement() const { return defilement_; }

    // The bounds of the outer frame when the window is not maximised.
    void DefinirBornes(const QRect& cadre);
    // The least size of the client area, which the window scrolls over.
    void DefinirEtendue(int largeur, int hauteur);

    // Tab order: the controls in the order given, the first one taking the focus
    // when the window opens.
    void OrdonnerTabulation(const std::vector<QWidget*>& controles);

    // The control of that name on the client area, or nullptr.
    template <class C> C* Trouver(const char* nom) const {
        return client_->findChild<C*>(QString::fromLatin1(nom), Qt::FindDirectChildrenOnly);
    }

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QScrollArea* defilement_;
    QWidget* client_;
};

} // namespace plateforme
