#include "Suivi.h"

#include "Disposition.h"
#include "Parole.h"

#include <algorithm>

namespace jeu::disposition {

namespace {

template <class Groupe> bool Dans(const Groupe& groupe, std::string_view nom) {
    return std::find(groupe.begin(), groupe.end(), nom) != groupe.end();
}

} // namespace

void Suivi::Commencer(std::string_view focus) {
    focus_ = focus;
    focusCache_ = false;
    acceptee_ = false;
    boite_ = false;
}

bool Suivi::Montre(std::string_view nom) const {
    if (const std::uint8_t i = NumeroEtiquette(nom); i != 0)
        return (Etat().affiches >> i & 1U) != 0;
    if (Dans(groupeQuestion, nom))
        return question_;
    if (Dans(groupeReponse, nom))
        return reponse_;
    if (Dans(groupeExplication, nom))
        return explication_;
    // The buttons, "Termes sélectionnés :" and the slots never go.
    return true;
}

void Suivi::Cache(std::string_view nom) {
    if (!focus_.empty() && nom == focus_)
        focusCache_ = true;
}

void Suivi::MontrerTermes(bool visible) {
    if (!visible) {
        for (std::uint8_t i = 1; i <= 10; ++i)
            Cache(NomEtiquette(i));
    }
    narration_.TermesMontres(visible);
    face_.MontrerTermes(visible);
}

void Suivi::MontrerReponse(bool visible) {
    if (visible && !reponse_)
        acceptee_ = true;
    if (!visible) {
        for (const char* nom : groupeReponse)
            Cache(nom);
    }
    reponse_ = visible;
    narration_.ReponseMontree(visible);
    face_.MontrerReponse(visible);
}

void Suivi::MontrerQuestion(bool visible) {
    if (!visible) {
        for (const char* nom : groupeQuestion)
            Cache(nom);
    }
    question_ = visible;
    face_.MontrerQuestion(visible);
}

void Suivi::EcrireTerme(std::uint8_t i, const std::string& texte) {
    narration_.TermeEcrit(i, texte);
    face_.EcrireTerme(i, texte);
}

void Suivi::CacherTerme(std::uint8_t i) {
    Cache(NomEtiquette(i));
    narration_.TermeCache(i);
    face_.CacherTerme(i);
}

void Suivi::EcrireCase(std::uint8_t numero, const std::string& texte) {
    narration_.CaseEcrite(numero, texte, Coche2() ? 2 : Coche3() ? 3 : 0);
    face_.EcrireCase(numero, texte);
}

void Suivi::Message(const std::string& texte) {
    boite_ = true;
    narration_.MessageMontre(texte);
    face_.Message(texte);
}

std::string Suivi::Repli() const {
    if (question_)
        return Coche3() && !Coche2() ? groupeQuestion[1] : groupeQuestion[0];
    return "demar";
}

std::string Suivi::FocusFinal() const {
    // An accepted group: the pupil types its factorised form next.
    if (acceptee_)
        return groupeReponse[1];
    if (focus_.empty())
        return {};
    // The control is still there: taken again if it went and came back (a
    // refused term) or behind a message box, otherwise left where it is.
    if (Montre(focus_))
        return focusCache_ || boite_ ? focus_ : std::string();
    // A picked term: the next of the group, else the one before.
    if (const std::uint8_t i = NumeroEtiquette(focus_); i != 0) {
        const std::uint8_t j = FocusApresChoix(Etat(), i);
        return j != 0 ? NomEtiquette(j) : Repli();
    }
    if (Dans(groupeExplication, focus_))
        return focusApresFermer;
    return Repli();
}

FinEvenement Suivi::Finir() {
    FinEvenement fin;
    fin.annonce = narration_.Annonce();
    fin.boite = boite_;
    fin.focus = FocusFinal();
    const Termes termes = Etat();
    for (std::uint8_t i = 1; i <= 10; ++i) {
        std::string nom = LectureTerme(narration_.Texte(i), i, termes).nom;
        if (nom != noms_[i]) {
            noms_[i] = std::move(nom);
            fin.renommes |= static_cast<std::uint16_t>(1U << i);
        }
    }
    Commencer({});
    return fin;
}

FinEvenement Suivi::Agir(Clic clic) {
    const Action action = ActionDe(clic);
    for (const char* nom : action.cacher)
        Cache(nom);
    if (Dans(action.montrer, groupeExplication[0]))
        explication_ = true;
    if (Dans(action.cacher, groupeExplication[0]))
        explication_ = false;
    FinEvenement fin = Finir();
    fin.lire = action.lire;
    fin.montrer = action.montrer;
    fin.cacher = action.cacher;
    fin.fermer = action.fermer;
    return fin;
}

} // namespace jeu::disposition
