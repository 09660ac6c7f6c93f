#pragma once

#include "Touches.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What a screen reader is told of the game beyond what it reads on the controls.
// The window operations are told here as they are carried out (display/Suivi.h),
// and Annonce() gives at the end of each event what is said of it. Every text is Windows-1252.
namespace jeu::disposition {

class Narration {
public:
    // Term label i (1 to 10) shows texte; the empty text is no term.
    void TermeEcrit(std::uint8_t i, std::string_view texte);
    // Term label i goes off show, picked.
    void TermeCache(std::uint8_t i);
    // The ten term labels come on show or go, together.
    void TermesMontres(bool visible);
    // Slot numero (1 to 3) shows texte; attendus: 2 or 3, the ticked choice;
    // 0 none.
    void CaseEcrite(std::uint8_t numero, std::string_view texte, std::uint8_t attendus);
    // The answer group (prompt, answer box, "Valider") comes on show or goes.
    void ReponseMontree(bool visible);
    // A message box opens; it says its own text, and what the event did
    // before it is left unsaid.
    void MessageMontre();

    // What to say now, then forgotten; empty: nothing.
    std::string Annonce();
    // The labels on show and showing a term.
    Termes Etat() const { return termes_; }
    // The text of term label i, on show or not.
    const std::string& Texte(std::uint8_t i) const { return textes_[i]; }
    // The text of slot k (1 to 3).
    const std::string& Case(std::uint8_t k) const { return cases_[k]; }

private:
    std::array<std::string, 11> textes_;
    std::array<std::string, 4> cases_;
    // The labels start on show, with no term, as the layout has them.
    Termes termes_{0x7FE, 0};
    bool reponse_ = false;

    // What the event under way did.
    bool liste_ = false;        // new terms written
    bool acceptee_ = false;     // the answer group came on show
    std::uint16_t revenus_ = 0; // labels showing a term that came back on show
    std::uint8_t prise_ = 0;    // the slot just filled, 0 for none
    std::uint8_t attendus_ = 0; // the ticked choice at that pick
};

} // namespace jeu::disposition
