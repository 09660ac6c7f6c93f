/*
 * Keeps what the window operations of an event changed and turns it into at most one spoken line.
 * The writing and showing calls store the texts and the label bits, which last from event to
 * event, and raise marks for the event under way. Annonce words the first mark that applies and
 * clears them, so it belongs after the last operation.
 */
#include "Narration.h"

#include "Parole.h"

namespace jeu::disposition {

namespace {

constexpr std::uint16_t dixTermes = 0x7FE; // bits 1 to 10

std::uint16_t Bit(std::uint8_t i) {
    return static_cast<std::uint16_t>(1U << i);
}

} // namespace

void Narration::TermeEcrit(std::uint8_t i, std::string_view texte) {
    if (i < 1 || i > 10)
        return;
    textes_[i] = texte;
    if (texte.empty()) {
        termes_.ecrits &= static_cast<std::uint16_t>(~Bit(i));
    } else {
        termes_.ecrits |= Bit(i);
        liste_ = true;
    }
}

void Narration::TermeCache(std::uint8_t i) {
    if (i >= 1 && i <= 10)
        termes_.affiches &= static_cast<std::uint16_t>(~Bit(i));
}

void Narration::TermesMontres(bool visible) {
    // Worked out before affiches is overwritten, as it needs the labels that were off show. With
    // affiches 0x7F6 and ecrits 0x7FE the result is 0x008, label 3.
    if (visible)
        revenus_ |= static_cast<std::uint16_t>(~termes_.affiches & termes_.ecrits & dixTermes);
    termes_.affiches = visible ? dixTermes : 0;
}

void Narration::CaseEcrite(std::uint8_t numero, std::string_view texte, std::uint8_t attendus) {
    if (numero < 1 || numero > 3)
        return;
    cases_[numero] = texte;
    if (!texte.empty()) {
        prise_ = numero;
        attendus_ = attendus;
    }
}

void Narration::ReponseMontree(bool visible) {
    if (visible && !reponse_)
        acceptee_ = true;
    reponse_ = visible;
}

void Narration::MessageMontre() {
    // The box says its own text; a pick that led to it goes unsaid.
    prise_ = 0;
}

std::string Narration::Annonce() {
    std::string annonce;
    // The order is the priority: a pick is said only when nothing above it applies.
    if (liste_ && (termes_.affiches & termes_.ecrits) != 0)
        annonce = AnnonceListe(textes_, termes_);
    else if (acceptee_)
        annonce = AnnonceAcceptation(cases_);
    else if ((revenus_ & termes_.affiches) != 0)
        annonce = AnnonceRetour(textes_, revenus_ & termes_.affiches);
    else if (prise_ != 0)
        annonce = AnnoncePrise(cases_[prise_], prise_, attendus_);
    liste_ = false;
    acceptee_ = false;
    revenus_ = 0;
    prise_ = 0;
    attendus_ = 0;
    return annonce;
}

} // namespace jeu::disposition
