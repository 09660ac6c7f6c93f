#pragma once

#include "display/Narration.h"
#include "game/Fenetre.h"

#include <array>
#include <string>

namespace jeu::page {

// The window operations over the page. Each is told to the narration as well,
// which keeps the term labels' texts as the game wrote them, so that a pick
// reads them back byte for byte.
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

    // The end of an event: the terms named in their group as it now stands,
    // then what a screen reader says of the event.
    void Conclure();

    // The term labels on show and showing a term.
    disposition::Termes Termes() const { return narration_.Etat(); }

private:
    disposition::Narration narration_;
    std::array<std::string, 11> noms_; // the names last given to the term labels
};

} // namespace jeu::page
