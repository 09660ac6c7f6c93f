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

// Each pick goes into the record of the ticked choice and into selection, which
// follows the slots whatever choice was ticked at each pick.
void Choisir2(Fenetre& fenetre, std::uint8_t i) {
    if (etape == 1) {
        choix2[etape] = termes[i];
        selection[etape] = termes[i];
        Deplacer(fenetre, i, 1);
        etape = 2;
    } else if (etape == 2) {
        choix2[etape] = termes[i];
        selection[etape] = termes[i];
        Deplacer(fenetre, i, 2);
        // The first pick may have been made with "3" ticked: the verdict judges
        // the two terms in the slots.
        choix2[1] = selection[1];
        choix2[2] = selection[2];
        const std::string refus = Verifier2();
        if (refus.empty())
            Accepter(fenetre, Formes2);
        else
            Refuser(fenetre, 2, refus);
    } else {
        fenetre.Message(messages::dejaDeux);
    }
}

void Choisir3(Fenetre& fenetre, std::uint8_t i) {
    if (etape == 1 || etape == 2) {
        choix3[etape] = termes[i];
        selection[etape] = termes[i];
        Deplacer(fenetre, i, etape);
        ++etape;
    } else if (etape == 3) {
        choix3[etape] = termes[i];
        selection[etape] = termes[i];
        Deplacer(fenetre, i, 3);
        // The first two picks may have been made with "2" ticked: the verdict
        // judges the three terms in the slots.
        choix3[1] = selection[1];
        choix3[2] = selection[2];
        choix3[3] = selection[3];
        const std::string refus = Verifier3();
        if (refus.empty())
            Accepter(fenetre, Formes3);
        else
            Refuser(fenetre, 3, refus);
    } else {
        fenetre.Message(messages::dejaTrois);
    }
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
