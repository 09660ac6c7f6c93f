// Reads its input as a sequence of pupil actions and plays it against the game
// logic with the window of the tests, checking after every action that the
// game and the window agree, that every message is one of the game's texts,
// and that an acceptance is of the terms in the slots, with answers that expand
// to their sum.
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

enum class Action { Demarrer, Coche2, Coche3, Decoche, Clic, Taper, Valider, Explication, Fermer };
constexpr int nombreActions = 9;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    EffacerEtat();
    EffacerListe();
    FuzzedDataProvider donnees(octets, taille);
    HasardEntree hasard(donnees);
    essai::FenetreFactice fenetre;

    while (donnees.remaining_bytes() > 0) {
        const auto action =
            static_cast<Action>(donnees.ConsumeIntegralInRange<int>(0, nombreActions - 1));
        const std::uint8_t etapeAvant = etape;
        const std::size_t messagesAvant = fenetre.messages.size();
        ++totaux.actions;
        switch (action) {
        case Action::Demarrer:
            NouvelleListe(fenetre, hasard);
            ++totaux.listes;
            break;
        case Action::Coche2: // the choices can be ticked only while on show
            if (fenetre.questionVisible)
                fenetre.Cocher2();
            break;
        case Action::Coche3:
            if (fenetre.questionVisible)
                fenetre.Cocher3();
            break;
        case Action::Decoche:
            fenetre.coche2 = fenetre.coche3 = false;
            break;
        case Action::Clic: {
            const auto i = donnees.ConsumeIntegralInRange<std::uint8_t>(1, 10);
            if (fenetre.Visible(i))
                ChoisirTerme(fenetre, i);
            break;
        }
        case Action::Taper:
            fenetre.Taper(donnees.ConsumeRandomLengthString(64));
            break;
        case Action::Valider:
            if (fenetre.reponseVisible) {
                ++totaux.validations;
                const bool juste = fenetre.reponse == forme1 || fenetre.reponse == forme2;
                jeu::Valider(fenetre);
                if (fenetre.messages.back() != (juste ? messages::bravo : messages::modifiez))
                    Echec("wrong answer check for", fenetre.reponse);
            }
            break;
        case Action::Explication:
        case Action::Fermer:
            // The explanation belongs to the window alone: nothing reaches the
            // game, and the checks below find it as it was.
            break;
        }

        for (std::size_t m = messagesAvant; m < fenetre.messages.size(); ++m) {
            if (!essai::EstTexteDuJeu(fenetre.messages[m]))
                Echec("message that is none of the game's texts", fenetre.messages[m]);
            if (fenetre.messages[m] == messages::degres ||
                fenetre.messages[m] == messages::signes ||
                fenetre.messages[m] == messages::coefficients)
                ++totaux.refus;
        }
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
