#pragma once

#include "exercise/Tableau.h"
#include "game/Fenetre.h"

#include <string>

namespace jeu::page {

// The window operations over the page. The texts of the term labels are kept
// here as the game wrote them, so that a pick reads them back byte for byte.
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
    Tableau<std::string, 10> termes_;
};

} // namespace jeu::page
