// Reads its input as a sequence of pupil actions and plays it through the
// faces' way into the game, with the window of the tests, whose message box
// blocks as the program's or stays open as the page's; checks after every
// action that the game and the window agree once no box holds the window, that
// every message is one of the game's texts, and that an acceptance is of the
// terms in the slots, with answers that expand to their sum.
#include "display/Disposition.h"
#include "display/Partie.h"
#include "game/Etat.h"
#include "game/Jeu.h"
#include "tests/game/FenetreFactice.h"
#include "tests/game/Invariants.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using namespace jeu;

// Random values taken from the input while it lasts, then from a fixed
// sequence, so that a redraw loop always ends.
class HasardEntree final : public Hasard {
public:
    explicit HasardEntree(FuzzedDataProvider& donnees) : donnees_(donnees) {}
    double Tirer() override {
        const std::uint32_t bits = donnees_.remaining_bytes() >= 4
                                       ? donnees_.ConsumeIntegral<std::uint32_t>()
                                       : static_cast<std::uint32_t>(reserve_());
        return bits * 0x1.0p-32;
    }

private:
    FuzzedDataProvider& donnees_;
    std::mt19937 reserve_{1};
};

struct Totaux {
    long long actions = 0, listes = 0, acceptations = 0, refus = 0, validations = 0;
    ~Totaux() {
        std::fprintf(stderr,
                     "fuzz_partie: %lld actions, %lld lists, %lld acceptances checked, "
                     "%lld refusals, %lld answers checked\n",
                     actions, listes, acceptations, refus, validations);
    }
} totaux;

void Echec(const char* quoi, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", quoi, essai::Lisible(detail).c_str());
    std::abort();
}

enum class Action {
    Demarrer,
    Coche2,
    Coche3,
    Decoche,
    Clic,
    Taper,
    Valider,
    Explication,
    Fermer,
    Touche,
    FermerBoite
};
constexpr int nombreActions = 11;

// The keys and the places of the focus a key press may come with.
constexpr const char* noms[] = {"",     "Enter", " ",      "ArrowRight", "ArrowLeft",
                                "Home", "End",   "Escape", "Tab"};
constexpr const char* places[] = {"", "Digit1", "Digit0", "Numpad5", "KeyA", "Unidentified"};
constexpr const char* focus[] = {"",    "demar", "aide", "quit", "valid", "reponse", "Memo",
                                 "RB1", "RB2",   "n0",   "n4",   "n9",    "ferm",    "message"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    EffacerEtat();
    EffacerListe();
    FuzzedDataProvider donnees(octets, taille);
    HasardEntree hasard(donnees);
    essai::FenetreFactice fenetre;
    disposition::Partie partie(fenetre, donnees.ConsumeBool(), hasard);
    bool attente = false; // a box holds the window

    while (donnees.remaining_bytes() > 0) {
        const auto action =
            static_cast<Action>(donnees.ConsumeIntegralInRange<int>(0, nombreActions - 1));
        const std::uint8_t etapeAvant = etape;
        const std::size_t messagesAvant = fenetre.messages.size();
        ++totaux.actions;
        const char* surFocus =
            focus[donnees.ConsumeIntegralInRange<std::size_t>(0, std::size(focus) - 1)];
        disposition::FinEvenement fin;
        fin.attente = attente;
        switch (action) {
        case Action::Demarrer:
            fin = partie.Cliquer("demar", surFocus);
            ++totaux.listes;
            break;
        case Action::Coche2: // the choices can be ticked only while on show, and no box is open
            if (fenetre.questionVisible && !attente) {
                fenetre.coche2 = true;
                fin = partie.Cliquer("RB1", surFocus);
            }
            break;
        case Action::Coche3:
            if (fenetre.questionVisible && !attente) {
                fenetre.coche3 = true;
                fin = partie.Cliquer("RB2", surFocus);
            }
            break;
        case Action::Decoche:
            if (!attente)
                fenetre.coche2 = fenetre.coche3 = false;
            break;
        case Action::Clic: {
            const auto i = donnees.ConsumeIntegralInRange<std::uint8_t>(1, 10);
            if (fenetre.Visible(i))
                fin = partie.Cliquer(disposition::NomEtiquette(i), surFocus);
            break;
        }
        case Action::Taper:
            fenetre.Taper(donnees.ConsumeRandomLengthString(64));
            fin = partie.Saisir(fenetre.reponse);
            break;
        case Action::Valider:
            if (fenetre.reponseVisible && !attente) {
                ++totaux.validations;
                const bool juste = fenetre.reponse == forme1 || fenetre.reponse == forme2;
                fin = partie.Cliquer("valid", surFocus);
                if (fenetre.messages.back() != (juste ? messages::bravo : messages::modifiez))
                    Echec("wrong answer check for", fenetre.reponse);
            }
            break;
        case Action::Explication:
            fin = partie.Cliquer("aide", surFocus);
            break;
        case Action::Fermer:
            fin = partie.Cliquer("ferm", surFocus);
            break;
        case Action::Touche: {
            disposition::Touche touche;
            touche.nom = noms[donnees.ConsumeIntegralInRange<std::size_t>(0, std::size(noms) - 1)];
            touche.place =
                places[donnees.ConsumeIntegralInRange<std::size_t>(0, std::size(places) - 1)];
            touche.caractere = donnees.ConsumeIntegral<char>();
            touche.repetee = donnees.ConsumeBool();
            // A term's key clicks only a label on show, which the game knows.
            fin = partie.Presser(touche, surFocus);
            if (fin.fermerBoite)
                fin = partie.FermerBoite();
            break;
        }
        case Action::FermerBoite:
            fin = partie.FermerBoite();
            break;
        }
        attente = fin.attente;

        for (std::size_t m = messagesAvant; m < fenetre.messages.size(); ++m) {
            if (!essai::EstTexteDuJeu(fenetre.messages[m]))
                Echec("message that is none of the game's texts", fenetre.messages[m]);
            if (fenetre.messages[m] == messages::degres ||
                fenetre.messages[m] == messages::signes ||
                fenetre.messages[m] == messages::coefficients)
                ++totaux.refus;
        }
        if (attente)
            continue;
        if (const std::string ecart = essai::EcartsEtat(fenetre); !ecart.empty())
            Echec("window and game disagree", ecart);
        if (action == Action::Clic && etapeAvant != 0 && etape == 0) {
            ++totaux.acceptations;
            if (const std::string ecart = essai::EcartsAcceptation(fenetre); !ecart.empty())
                Echec("wrong acceptance", ecart);
        }
    }
    return 0;
}
