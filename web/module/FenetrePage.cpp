#include "FenetrePage.h"

#include "Page.h"
#include "display/Parole.h"
#include "display/Windows1252.h"

#include <string_view>

namespace jeu::page {

namespace {

// A control's name, which is ASCII, as the page takes it.
void Montrer(std::string_view nom, bool visible) {
    page_montrer(nom.data(), nom.size(), visible);
}

} // namespace

void FenetrePage::MontrerTermes(bool visible) {
    page_montrer_termes(visible);
}

void FenetrePage::MontrerReponse(bool visible) {
    page_montrer_reponse(visible);
}

void FenetrePage::MontrerQuestion(bool visible) {
    page_montrer_question(visible);
}

void FenetrePage::EcrireTerme(std::uint8_t i, const std::string& texte) {
    textes_[i] = texte;
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    page_ecrire_terme(i, utf8.data(), utf8.size());
}

void FenetrePage::CacherTerme(std::uint8_t i) {
    page_cacher_terme(i);
}

std::string FenetrePage::LireTerme(std::uint8_t i) const {
    return textes_[i];
}

void FenetrePage::EcrireCase(std::uint8_t numero, const std::string& texte) {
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
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    page_message(utf8.data(), utf8.size());
}

void Rendre(const disposition::FinEvenement& fin, const disposition::Suivi& suivi) {
    for (const char* nom : fin.montrer)
        Montrer(nom, true);
    for (const char* nom : fin.cacher)
        Montrer(nom, false);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if ((fin.renommes >> i & 1U) == 0)
            continue;
        const std::string nom = Utf8DepuisWindows1252(suivi.NomTerme(i));
        page_nommer_terme(i, nom.data(), nom.size());
    }
    if (fin.lire != nullptr) {
        const std::string_view nom(fin.lire);
        page_lire(nom.data(), nom.size());
    } else if (!fin.annonce.empty()) {
        const std::string annonce = Utf8DepuisWindows1252(fin.annonce);
        page_annoncer(annonce.data(), annonce.size());
    }
    if (!fin.focus.empty())
        page_focaliser(fin.focus.data(), fin.focus.size());
    if (fin.fermer)
        page_fermer();
}

} // namespace jeu::page
