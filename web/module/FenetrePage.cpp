#include "FenetrePage.h"

#include "Page.h"
#include "display/Parole.h"
#include "display/Windows1252.h"

namespace jeu::page {

void FenetrePage::MontrerTermes(bool visible) {
    narration_.TermesMontres(visible);
    page_montrer_termes(visible);
}

void FenetrePage::MontrerReponse(bool visible) {
    narration_.ReponseMontree(visible);
    page_montrer_reponse(visible);
}

void FenetrePage::MontrerQuestion(bool visible) {
    narration_.QuestionMontree(visible);
    page_montrer_question(visible);
}

void FenetrePage::EcrireTerme(std::uint8_t i, const std::string& texte) {
    narration_.TermeEcrit(i, texte);
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    const std::string nom = Utf8DepuisWindows1252(disposition::NomParle(texte));
    page_ecrire_terme(i, utf8.data(), utf8.size(), nom.data(), nom.size());
}

void FenetrePage::CacherTerme(std::uint8_t i) {
    narration_.TermeCache(i);
    page_cacher_terme(i);
}

std::string FenetrePage::LireTerme(std::uint8_t i) const {
    return narration_.Texte(i);
}

void FenetrePage::EcrireCase(std::uint8_t numero, const std::string& texte) {
    narration_.CaseEcrite(numero, texte, Coche2() ? 2 : Coche3() ? 3 : 0);
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    const std::string nom = Utf8DepuisWindows1252(disposition::NomParle(texte));
    page_ecrire_case(numero, utf8.data(), utf8.size(), nom.data(), nom.size());
}

void FenetrePage::EffacerReponse() {
    page_effacer_reponse();
}

std::string FenetrePage::LireReponse() const {
    const std::size_t longueur = page_lire_reponse();
    return Windows1252DepuisUtf8(std::string_view(Tampon()).substr(0, longueur));
}

bool FenetrePage::Coche2() const {
    return page_coche(2);
}

bool FenetrePage::Coche3() const {
    return page_coche(3);
}

void FenetrePage::Decocher2() {
    page_decocher(2);
}

void FenetrePage::Decocher3() {
    page_decocher(3);
}

void FenetrePage::Message(const std::string& texte) {
    narration_.MessageMontre(texte);
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    page_message(utf8.data(), utf8.size());
}

void FenetrePage::Conclure() {
    const disposition::Termes termes = narration_.Etat();
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const disposition::LectureEtiquette lue =
            disposition::LectureTerme(narration_.Texte(i), i, termes);
        const std::string nom = lue.presente ? Utf8DepuisWindows1252(lue.nom) : std::string();
        if (nom != noms_[i]) {
            noms_[i] = nom;
            page_nommer_terme(i, nom.data(), nom.size());
        }
    }
    const std::string annonce = Utf8DepuisWindows1252(narration_.Annonce());
    if (!annonce.empty())
        page_annoncer(annonce.data(), annonce.size());
}

} // namespace jeu::page
