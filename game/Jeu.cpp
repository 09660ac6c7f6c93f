#include "Jeu.h"

#include "Difference.h"
#include "Etat.h"
#include "Messages.h"
#include "Trinome.h"
#include "exercise/Liste.h"
#include "exercise/Terme.h"

namespace jeu {

namespace {

// The terms on show give way to the answer group; the answers of the accepted
// selection are built last, then no pick is expected until the next list.
void Accepter(Fenetre& fenetre, void (*formes)()) {
    fenetre.MontrerReponse(true);
    fenetre.MontrerQuestion(false);
    fenetre.MontrerTermes(false);
    formes();
    etape = 0;
}

// A pick goes into position etape of the record of the ticked choice and of
// selection, which follows the slots whatever choice was ticked at each pick;
// then its text moves into slot etape.
template <std::size_t N> void Prendre(Fenetre& fenetre, Tableau<TTerme, N>& choix, std::uint8_t i) {
    choix[etape] = termes[i];
    selection[etape] = termes[i];
    Deplacer(fenetre, i, etape);
}

// The verdict at the last pick judges the terms in the slots: earlier picks may
// have been made with the other choice ticked. A refusal clears as many slots
// as the selection has.
template <std::size_t N>
void Juger(Fenetre& fenetre, Tableau<TTerme, N>& choix, std::string (*verifier)(),
           void (*formes)()) {
    for (std::size_t k = 1; k <= N; ++k)
        choix[k] = selection[k];
    const std::string refus = verifier();
    if (refus.empty())
        Accepter(fenetre, formes);
    else
        Refuser(fenetre, static_cast<std::uint8_t>(N), refus);
}

} // namespace

void NouvelleListe(Fenetre& fenetre, Hasard& hasard) {
    Reinitialiser(fenetre);
    TirerTermes(hasard);
    for (std::uint8_t i = 1; i <= 10; ++i)
        AfficherTerme(fenetre, i);
    fenetre.MontrerQuestion(true);
}

void ChoisirTerme(Fenetre& fenetre, std::uint8_t i) {
    if (fenetre.Coche2())
        Choisir2(fenetre, i);
    else if (fenetre.Coche3())
        Choisir3(fenetre, i);
    else
        fenetre.Message(messages::indiquez);
}

void Valider(Fenetre& fenetre) {
    if (ReponseJuste(fenetre))
        Feliciter(fenetre);
    else
        fenetre.Message(messages::modifiez);
}

void Reinitialiser(Fenetre& fenetre) {
    fenetre.Decocher2();
    fenetre.Decocher3();
    fenetre.MontrerReponse(false);
    fenetre.EffacerReponse();
    Refuser(fenetre, 3, {});
}

void AfficherTerme(Fenetre& fenetre, std::uint8_t i) {
    fenetre.EcrireTerme(i, TexteTerme(termes[i]));
}

void Refuser(Fenetre& fenetre, std::uint8_t n, const std::string& message) {
    // While the message is open the refused picks stay in their slots.
    if (!message.empty())
        fenetre.Message(message);
    etape = 1;
    fenetre.EcrireCase(1, {});
    fenetre.EcrireCase(2, {});
    if (n == 3)
        fenetre.EcrireCase(3, {});
    fenetre.MontrerTermes(true);
}

void Choisir2(Fenetre& fenetre, std::uint8_t i) {
    if (etape != 1 && etape != 2) {
        fenetre.Message(messages::dejaDeux);
        return;
    }
    Prendre(fenetre, choix2, i);
    if (etape < 2)
        ++etape;
    else
        Juger(fenetre, choix2, Verifier2, Formes2);
}

void Choisir3(Fenetre& fenetre, std::uint8_t i) {
    if (etape < 1 || etape > 3) {
        fenetre.Message(messages::dejaTrois);
        return;
    }
    Prendre(fenetre, choix3, i);
    if (etape < 3)
        ++etape;
    else
        Juger(fenetre, choix3, Verifier3, Formes3);
}

void Deplacer(Fenetre& fenetre, std::uint8_t i, std::uint8_t numeroCase) {
    fenetre.CacherTerme(i);
    const std::string texte = fenetre.LireTerme(i);
    fenetre.EcrireCase(numeroCase, texte);
}

bool ReponseJuste(const Fenetre& fenetre) {
    const std::string reponse = fenetre.LireReponse();
    return reponse == forme1 || reponse == forme2;
}

void Feliciter(Fenetre& fenetre) {
    fenetre.Message(messages::bravo);
}

} // namespace jeu
