#pragma once

#include "Fenetre.h"
#include "exercise/Hasard.h"

#include <cstdint>
#include <string>

// The flow of the exercise: a new list, the picks, the verdicts, the answer check.
namespace jeu {

// "Démarrer".
void NouvelleListe(Fenetre& fenetre, Hasard& hasard);
// A click on term label i (1 to 10).
void ChoisirTerme(Fenetre& fenetre, std::uint8_t i);
// "Valider": "Bravo !" when the typed answer is right, otherwise "Modifiez votre réponse".
void Valider(Fenetre& fenetre);

void Reinitialiser(Fenetre& fenetre);
void AfficherTerme(Fenetre& fenetre, std::uint8_t i);
// Ends the current selection and starts it again; n = 3 clears the three slots,
// any other value s1 and s2. An empty message shows nothing.
void Refuser(Fenetre& fenetre, std::uint8_t n, const std::string& message);
void Choisir2(Fenetre& fenetre, std::uint8_t i);
void Choisir3(Fenetre& fenetre, std::uint8_t i);
void Deplacer(Fenetre& fenetre, std::uint8_t i, std::uint8_t numeroCase);
bool ReponseJuste(const Fenetre& fenetre);
void Feliciter(Fenetre& fenetre);

} // namespace jeu
