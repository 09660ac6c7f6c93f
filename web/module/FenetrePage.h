#pragma once

#include "display/Suivi.h"
#include "game/Fenetre.h"

#include <array>
#include <string>

namespace jeu::page {

// The window operations over the page. It keeps the term labels' texts as the
// game wrote them, so that a pick reads them back byte for byte.
class FenetrePage final : public Fenetre {
public:
    void MontrerTermes(bool visible) override;
    void MontrerReponse(bool visible) override;
    void MontrerQuestion(bool visible) override;

    void EcrireTerme(std::uint8_t i, const std::string& texte) override;
    void CacherTerme(std::uint8_t i) override;
    std::string LireTerme(std::uint8_t i) const override;

    void EcrireCase(std::uint8_t numero, const std::string& texte) override;

    void EffacerReponse() override;
    std::string LireReponse() const override;

    bool Coche2() const override;
    bool Coche3() const override;
    void Decocher2() override;
    void Decocher3() override;

    void Message(const std::string& texte) override;

private:
    std::array<std::string, 11> textes_;
};

// Draws the end of an event on the page as the display layer returns it: the
// controls shown and hidden, the term labels' new names, what is said, where
// the focus goes.
void Rendre(const disposition::FinEvenement& fin, const disposition::Suivi& suivi);

} // namespace jeu::page
