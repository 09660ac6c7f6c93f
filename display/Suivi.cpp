/*
 * Stands between the game logic and the face: the operations update the followed state or the
 * narration at once, then act on the face through Faire. An event runs from Commencer through its
 * operations to Finir, which works out the focus, the changed names and the Tab stop. When a box
 * does not block, Message raises attente_, later operations pile up in file_ and the finished
 * record in tenue_, and FermerBoite plays the first and returns the second.
 */
#include "Suivi.h"

#include "Disposition.h"
#include "Parole.h"

#include <algorithm>
#include <utility>

namespace jeu::disposition {

namespace {

template <class Groupe> bool Dans(const Groupe& groupe, std::string_view nom) {
    return std::find(groupe.begin(), groupe.end(), nom) != groupe.end();
}

} // namespace

// Finir calls this too, with no focus, so the marks of one event do not reach the next. What is on
// show and the spoken names are kept.
void Suivi::Commencer(std::string_view focus) {
    focus_ = focus;
    demande_.clear();
    focusCache_ = false;
    acceptee_ = false;
    boite_ = false;
    decoche2_ = false;
    decoche3_ = false;
    effacee_ = false;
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

// Once a box is open, operations must queue, or a later one would reach the face before an earlier
// one. A queued operation outlives the call that made it, which is why the callers capture texts
// by copy.
void Suivi::Faire(std::function<void()> operation) {
    if (attente_)
        file_.push_back(std::move(operation));
    else
        operation();
}

void Suivi::MontrerTermes(bool visible) {
    if (!visible) {
        for (std::uint8_t i = 1; i <= 10; ++i)
            Cache(NomEtiquette(i));
    }
    narration_.TermesMontres(visible);
    Faire([this, visible] { face_.MontrerTermes(visible); });
}

void Suivi::MontrerReponse(bool visible) {
    // Compared before reponse_ changes: only the passage from hidden to shown counts as an
    // acceptance.
    if (visible && !reponse_)
        acceptee_ = true;
    if (!visible) {
        for (const char* nom : groupeReponse)
            Cache(nom);
    }
    reponse_ = visible;
    narration_.ReponseMontree(visible);
    Faire([this, visible] { face_.MontrerReponse(visible); });
}

void Suivi::MontrerQuestion(bool visible) {
    if (!visible) {
        for (const char* nom : groupeQuestion)
            Cache(nom);
    }
    question_ = visible;
    Faire([this, visible] { face_.MontrerQuestion(visible); });
}

void Suivi::EcrireTerme(std::uint8_t i, const std::string& texte) {
    narration_.TermeEcrit(i, texte);
    Faire([this, i, texte] { face_.EcrireTerme(i, texte); });
}

void Suivi::CacherTerme(std::uint8_t i) {
    Cache(NomEtiquette(i));
    narration_.TermeCache(i);
    Faire([this, i] { face_.CacherTerme(i); });
}

void Suivi::EcrireCase(std::uint8_t numero, const std::string& texte) {
    narration_.CaseEcrite(numero, texte, Coche2() ? 2 : Coche3() ? 3 : 0);
    Faire([this, numero, texte] { face_.EcrireCase(numero, texte); });
}

void Suivi::EffacerReponse() {
    effacee_ = true;
    Faire([this] { face_.EffacerReponse(); });
}

std::string Suivi::LireReponse() const {
    // The emptying may still be queued, in which case the face would give back the old answer.
    return effacee_ ? std::string() : face_.LireReponse();
}

void Suivi::Decocher2() {
    decoche2_ = true;
    Faire([this] { face_.Decocher2(); });
}

void Suivi::Decocher3() {
    decoche3_ = true;
    Faire([this] { face_.Decocher3(); });
}

void Suivi::Message(const std::string& texte) {
    boite_ = true;
    narration_.MessageMontre();
    Faire([this, texte] {
        face_.Message(texte);
        // Set inside the operation, so that a box played from the queue by FermerBoite also holds
        // back what follows it.
        attente_ = !bloquantes_;
    });
}

std::string Suivi::Repli() const {
    if (question_)
        return Coche3() && !Coche2() ? groupeQuestion[1] : groupeQuestion[0];
    return "demar";
}

std::string Suivi::FocusFinal() const {
    // An explicit request wins over an accepted group, which wins over where the focus stood.
    if (!demande_.empty())
        return demande_;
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
    // Only names that differ from the last ones recorded are passed on. A name holds its rank and
    // the total, so one picked term can rename other labels too.
    for (std::uint8_t i = 1; i <= 10; ++i) {
        std::string nom = LectureTerme(narration_.Texte(i), i, termes).nom;
        if (nom != noms_[i]) {
            noms_[i] = nom;
            fin.noms[i] = std::move(nom);
            fin.renommes |= static_cast<std::uint16_t>(1U << i);
        }
    }
    for (std::uint8_t k = 1; k <= 3; ++k) {
        std::string nom = NomParle(narration_.Case(k));
        if (nom != nomsCases_[k]) {
            nomsCases_[k] = nom;
            fin.nomsCases[k] = std::move(nom);
            fin.casesRenommees |= static_cast<std::uint8_t>(1U << k);
        }
    }
    // The Tab stop stays where the focus last stood in the group while that
    // term is still there, otherwise it is the first term.
    const std::uint8_t focalise = NumeroEtiquette(fin.focus.empty() ? focus_ : fin.focus);
    // With the focus outside the group focalise is 0, and the previous stop is offered again.
    arret_ = ArretDuGroupe(termes, focalise != 0 ? focalise : arret_);
    fin.arret = arret_;
    // An empty text rather than no value: the description did change, to nothing.
    if (effacee_)
        fin.description = std::string();
    Commencer({});
    if (attente_) {
        tenue_ = std::move(fin);
        return Attente();
    }
    return fin;
}

FinEvenement Suivi::Attente() const {
    FinEvenement fin;
    fin.attente = true;
    fin.arret = arret_;
    return fin;
}

FinEvenement Suivi::FermerBoite() {
    if (!attente_) {
        FinEvenement fin;
        fin.arret = arret_;
        return fin;
    }
    // Lowered before the loop, since an operation that opens another box raises it again. With a
    // write, a box and a hide queued, the first two run, k is 2, and the hide stays for the next
    // closing.
    attente_ = false;
    std::size_t k = 0;
    while (k < file_.size() && !attente_)
        file_[k++]();
    file_.erase(file_.begin(), file_.begin() + static_cast<std::ptrdiff_t>(k));
    if (attente_)
        return Attente();
    return std::exchange(tenue_, FinEvenement{});
}

FinEvenement Suivi::Agir(Clic clic) {
    const Action action = ActionDe(clic);
    // The hidden controls and explication_ are noted before Finir, so that FocusFinal sees a
    // focused control as gone.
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
