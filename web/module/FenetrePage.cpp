/*
 * Carries the game's window operations to the page and draws there the outcome of each event. Game
 * text is Windows-1252 and the page's is UTF-8, so text is converted on each crossing, while
 * control names pass unchanged. Text goes out as a pointer and a length, and the answer comes back
 * through the shared exchange buffer. Rendre runs after the game has handled an event, and the
 * order of its calls matters.
 */
#include "FenetrePage.h"

#include "Page.h"
#include "display/Windows1252.h"

#include <string_view>

namespace jeu::page {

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
    // The page receives a pointer into this local string, valid only until the call returns. The
    // length counts bytes: "9x²" is 3 characters but 4 bytes.
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    page_ecrire_terme(i, utf8.data(), utf8.size());
}

void FenetrePage::CacherTerme(std::uint8_t i) {
    page_cacher_terme(i);
}

std::string FenetrePage::LireTerme(std::uint8_t /*i*/) const {
    // The game reads the texts it wrote from its own record.
    return {};
}

void FenetrePage::EcrireCase(std::uint8_t numero, const std::string& texte) {
    const std::string utf8 = Utf8DepuisWindows1252(texte);
    page_ecrire_case(numero, utf8.data(), utf8.size());
}

void FenetrePage::EffacerReponse() {
    page_effacer_reponse();
}

std::string FenetrePage::LireReponse() const {
    // This call fills the buffer, so it must come before Tampon() is read.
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

void Rendre(const disposition::FinEvenement& fin) {
    // A key of the box closes it, while the event behind it waits.
    if (fin.fermerBoite)
        page_fermer_boite();
    if (fin.attente)
        return;
    for (const std::string_view nom : fin.montrer)
        page_montrer(nom.data(), nom.size(), true);
    // Hiding comes second, so a name in both lists ends up hidden.
    for (const std::string_view nom : fin.cacher)
        page_montrer(nom.data(), nom.size(), false);
    // The names first, so that a label the focus lands on is read with its place.
    for (std::uint8_t i = 1; i <= 10; ++i) {
        // Bit i stands for label i: with renommes at 10 (binary 1010), labels 1 and 3 are renamed
        // and the others keep their names.
        if ((fin.renommes >> i & 1U) != 0) {
            const std::string nom = Utf8DepuisWindows1252(fin.noms[i]);
            page_nommer_terme(i, nom.data(), nom.size());
        }
    }
    for (std::uint8_t k = 1; k <= 3; ++k) {
        if ((fin.casesRenommees >> k & 1U) != 0) {
            const std::string nom = Utf8DepuisWindows1252(fin.nomsCases[k]);
            page_nommer_case(k, nom.data(), nom.size());
        }
    }
    page_arreter(fin.arret);
    // A description that is set but empty is still sent; an unset one leaves the page's as it is.
    if (fin.description) {
        const std::string description = Utf8DepuisWindows1252(*fin.description);
        page_decrire(description.data(), description.size());
    }
    // At most one of the two is spoken, and lire wins over annonce.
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
