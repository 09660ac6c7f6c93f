#pragma once

#include "game/Fenetre.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jeu::essai {

// A window without a screen: it keeps what a real window would show, and writes
// down every change the game logic makes, in order (not what it reads), as a
// short text such as
// "MontrerTermes(1)", "EcrireCase(2,9x\xB2)" or "Message(Bravo !)".
// It starts as the window does at program start: ten empty term labels on show,
// the question and answer groups hidden, the slots empty, no choice ticked.
class FenetreFactice final : public Fenetre {
public:
    // What the pupil does, as the window would let it be done.
    void Cocher2() {
        coche2 = true;
        coche3 = false;
    }
    void Cocher3() {
        coche3 = true;
        coche2 = false;
    }
    void Taper(const std::string& texte) { reponse = texte; }

    // The state on show.
    std::array<std::string, 10> textesTermes{}; // term label i at index i - 1
    std::array<bool, 10> termesVisibles{true, true, true, true, true, true, true, true, true, true};
    std::array<std::string, 3> cases{}; // slot k at index k - 1
    bool questionVisible = false;
    bool reponseVisible = false;
    std::string reponse;
    bool coche2 = false;
    bool coche3 = false;

    const std::string& Texte(std::uint8_t i) const { return textesTermes.at(i - 1u); }
    bool Visible(std::uint8_t i) const { return termesVisibles.at(i - 1u); }
    const std::string& Case(std::uint8_t k) const { return cases.at(k - 1u); }

    // Every change, in order; and the texts of the messages shown.
    mutable std::vector<std::string> appels;
    std::vector<std::string> messages;
    // Runs while a message is open, before the call that showed it goes on.
    std::function<void(const FenetreFactice&, const std::string&)> surMessage;

    void Oublier() {
        appels.clear();
        messages.clear();
    }

    void MontrerTermes(bool visible) override {
        Noter("MontrerTermes", visible ? "1" : "0");
        termesVisibles.fill(visible);
    }
    void MontrerReponse(bool visible) override {
        Noter("MontrerReponse", visible ? "1" : "0");
        reponseVisible = visible;
    }
    void MontrerQuestion(bool visible) override {
        Noter("MontrerQuestion", visible ? "1" : "0");
        questionVisible = visible;
    }
    void EcrireTerme(std::uint8_t i, const std::string& texte) override {
        Noter("EcrireTerme", std::to_string(i) + "," + texte);
        textesTermes.at(i - 1u) = texte;
    }
    void CacherTerme(std::uint8_t i) override {
        Noter("CacherTerme", std::to_string(i));
        termesVisibles.at(i - 1u) = false;
    }
    std::string LireTerme(std::uint8_t i) const override { return textesTermes.at(i - 1u); }
    void EcrireCase(std::uint8_t numero, const std::string& texte) override {
        Noter("EcrireCase", std::to_string(numero) + "," + texte);
        cases.at(numero - 1u) = texte;
    }
    void EffacerReponse() override {
        Noter("EffacerReponse", "");
        reponse.clear();
    }
    std::string LireReponse() const override { return reponse; }
    bool Coche2() const override { return coche2; }
    bool Coche3() const override { return coche3; }
    void Decocher2() override {
        Noter("Decocher2", "");
        coche2 = false;
    }
    void Decocher3() override {
        Noter("Decocher3", "");
        coche3 = false;
    }
    void Message(const std::string& texte) override {
        Noter("Message", texte);
        messages.push_back(texte);
        if (surMessage)
            surMessage(*this, texte);
    }

private:
    void Noter(const char* nom, const std::string& arguments) const {
        appels.push_back(std::string(nom) + "(" + arguments + ")");
    }
};

} // namespace jeu::essai
