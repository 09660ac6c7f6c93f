/*
 * Puts the game's texts into spoken French as plain strings, keeping no state between calls.
 * NomParle words one term, and the label names, the announcements and the reading of the answer
 * box build on it. ReponseParlee cuts the typed text into terms and signs and hands them to a
 * Lecture, which joins words by spaces and sets lone marks apart by commas.
 */
#include "Parole.h"

#include "Touches.h"

#include <utility>

namespace jeu::disposition {

namespace {

// A char, so that it compares equal to a byte of a text whether char is signed or not.
constexpr char carre = '\xB2';

bool Chiffre(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Peels off the sign, then the digits, and accepts what is left only if it is empty, x or x². So
// -264x splits into the sign, 264 and x, and comes back as moins 264 x.
std::string NomParle(std::string_view texte) {
    std::string_view reste = texte;
    const bool negatif = !reste.empty() && reste.front() == '-';
    if (negatif)
        reste.remove_prefix(1);
    std::size_t chiffres = 0;
    while (chiffres < reste.size() && Chiffre(reste[chiffres]))
        ++chiffres;
    const std::string_view coefficient = reste.substr(0, chiffres);
    const std::string_view puissance = reste.substr(chiffres);

    std::string nom;
    if (puissance.empty()) {
        nom = coefficient;
    } else if (puissance == "x" || puissance == std::string_view("x\xB2", 2)) {
        nom = coefficient;
        if (!nom.empty())
            nom += ' ';
        nom += 'x';
        if (puissance.back() == carre)
            nom += " au carr\xE9";
    } else {
        // The whole text is given back, sign included, not the part left in reste.
        return std::string(texte);
    }
    // Neither digits nor x were found: the text is empty or a lone minus sign.
    if (nom.empty())
        return std::string(texte);
    return negatif ? "moins " + nom : nom;
}

std::string DescriptionTerme(std::uint8_t i) {
    return std::string("touche ") + ToucheTerme(i);
}

std::string NomDansGroupe(std::string_view texte, std::uint8_t i, Rang rang) {
    std::string nom = NomParle(texte) + ", " + DescriptionTerme(i);
    if (rang.rang != 0)
        nom += ", " + std::to_string(rang.rang) + " sur " + std::to_string(rang.total);
    return nom;
}

LectureEtiquette LectureTerme(std::string_view texte, std::uint8_t i, Termes termes) {
    // A rank of 0 puts the label out of the group, and its name is then left empty.
    const Rang rang = RangDansGroupe(termes, i);
    if (rang.rang == 0 || texte.empty())
        return {};
    return {NomDansGroupe(texte, i, rang)};
}

namespace {

// "Touche 1 : 121 x au carré. " for each label of the bits, in reading order.
std::string TermesEtTouches(const TextesTermes& textes, unsigned bits) {
    std::string liste;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        if ((bits >> i & 1U) != 0 && !textes[i].empty())
            liste += std::string(" Touche ") + ToucheTerme(i) + ", " + NomParle(textes[i]) + '.';
    }
    return liste;
}

} // namespace

std::string AnnonceListe(const TextesTermes& textes, Termes termes) {
    return "Nouvelle liste." + TermesEtTouches(textes, termes.affiches & termes.ecrits) +
           " Cochez 2 ou 3, puis prenez les termes par leur touche. Tab m\xE8ne aussi aux "
           "termes.";
}

std::string AnnoncePrise(std::string_view texte, std::uint8_t numero, std::uint8_t attendus) {
    std::string annonce = NomParle(texte) + " pris";
    if (attendus != 0)
        annonce += ", " + std::to_string(numero) + " sur " + std::to_string(attendus);
    return annonce;
}

std::string AnnonceRetour(const TextesTermes& textes, std::uint16_t revenus) {
    return "Termes remis dans la liste." + TermesEtTouches(textes, revenus);
}

// The filled slots are counted first so that the last one can be told apart while joining. With
// three, dits is 1 before the second, giving a comma, and 2 before the third, where dits + 1
// equals n and gives et.
std::string AnnonceAcceptation(const TextesCases& cases) {
    std::string groupe;
    std::size_t n = 0;
    for (std::size_t k = 1; k < cases.size(); ++k)
        n += cases[k].empty() ? 0 : 1;
    std::size_t dits = 0;
    for (std::size_t k = 1; k < cases.size(); ++k) {
        if (cases[k].empty())
            continue;
        if (dits != 0)
            groupe += dits + 1 == n ? " et " : ", ";
        groupe += NomParle(cases[k]);
        ++dits;
    }
    // The literals are cut after some accented letters because a hexadecimal escape takes in every
    // hexadecimal digit that follows it, and the c of crivez and the final e of the feminine are
    // such digits.
    return "Groupe accept\xE9 avec " + groupe +
           ". \xC9"
           "crivez sa forme factoris\xE9"
           "e, puis appuyez sur Valider.";
}

namespace {

// The reading of the answer: phrases of words, set apart by commas where a
// parenthesis or a lone square stands.
class Lecture {
public:
    void Mot(std::string_view mot) {
        if (!phrase_.empty())
            phrase_ += ' ';
        phrase_ += mot;
    }
    void Seul(std::string_view mot) {
        Finir();
        Ajouter(mot);
    }
    std::string Texte() {
        Finir();
        return std::move(texte_);
    }

private:
    void Finir() {
        // With nothing pending nothing is added, so two parentheses in a row leave no empty piece
        // between commas.
        if (!phrase_.empty())
            Ajouter(phrase_);
        phrase_.clear();
    }
    void Ajouter(std::string_view morceau) {
        if (!texte_.empty())
            texte_ += ", ";
        texte_ += morceau;
    }
    std::string texte_;
    std::string phrase_;
};

// The word for a sign that screen readers may leave unsaid; nullptr for none.
const char* MotDuSigne(char c) {
    switch (c) {
    case '+':
        return "plus";
    case '-':
        return "moins";
    case '*':
        return "fois";
    case '/':
        return "divis\xE9 par";
    case '=':
        return "\xE9gale";
    case '^':
        return "accent circonflexe";
    case '.':
        return "point";
    case ',':
        return "virgule";
    case ' ':
        return "espace";
    default:
        return nullptr;
    }
}

} // namespace

// Each turn moves p by at least one byte, so the loop ends. For 3(x+2) the pieces are 3,
// parenthèse, x plus 2, parenthèse, joined by commas.
std::string ReponseParlee(std::string_view reponse) {
    Lecture lecture;
    std::size_t p = 0;
    while (p < reponse.size()) {
        const char c = reponse[p];
        if (c == '(' || c == ')') {
            lecture.Seul("parenth\xE8se");
            ++p;
            continue;
        }
        // Reached only by a square that no term has taken, as after a closing parenthesis; a term
        // takes its own square below.
        if (c == carre) {
            lecture.Seul("au carr\xE9");
            ++p;
            continue;
        }
        // A term: digits, then x, then the square, as many as there are.
        std::size_t fin = p;
        while (fin < reponse.size() && Chiffre(reponse[fin]))
            ++fin;
        const bool inconnue = fin < reponse.size() && reponse[fin] == 'x';
        if (inconnue)
            ++fin;
        if (fin > p) {
            const bool auCarre = fin < reponse.size() && reponse[fin] == carre;
            // NomParle knows no squared number and would give 9² back as typed, so without an x
            // the digits and the square are said as separate words.
            if (inconnue) {
                lecture.Mot(NomParle(reponse.substr(p, fin + (auCarre ? 1 : 0) - p)));
            } else {
                lecture.Mot(reponse.substr(p, fin - p));
                if (auCarre)
                    lecture.Mot("au carr\xE9");
            }
            p = fin + (auCarre ? 1 : 0);
            continue;
        }
        if (const char* mot = MotDuSigne(c))
            lecture.Mot(mot);
        else
            lecture.Mot(reponse.substr(p, 1));
        ++p;
    }
    return lecture.Texte();
}

std::string ModeDEmploiClavier(bool page) {
    std::string mode =
        "Au clavier, D\xE9marrer affiche dix termes. Cochez 2 ou 3 selon le nombre de termes "
        "\xE0 prendre. Les touches 1 \xE0 9 et 0 prennent les termes 1 \xE0 10. Tab m\xE8ne aussi "
        "aux termes, les fl\xE8"
        "ches passent de l'un \xE0 l'autre, Espace ou Entr\xE9"
        "e prend celui qui a le focus. \xC9"
        "crivez ensuite la forme factoris\xE9"
        "e. Le carr\xE9 se tape avec la touche exposant deux du clavier, en haut \xE0 gauche";
    // The first part ends without a full stop so that either tail can close the sentence.
    mode += page ? ", ou avec la touche exposant deux \xE0 c\xF4t\xE9 de la zone de "
                   "r\xE9ponse. Avec un lecteur d'\xE9"
                   "cran, prenez les termes depuis leur liste : apr\xE8s avoir coch\xE9 "
                   "2 ou 3, Tab y m\xE8ne."
                 : ".";
    return mode;
}

} // namespace jeu::disposition
