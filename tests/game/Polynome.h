#pragma once

#include "exercise/Terme.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace jeu::essai {

// A polynomial in x with whole coefficients: entry d is the coefficient of x^d.
// Kept without trailing zero coefficients, so equal polynomials compare equal.
struct Polynome {
    std::vector<long long> coefs;

    long long Coef(std::size_t d) const { return d < coefs.size() ? coefs[d] : 0; }

    friend bool operator==(const Polynome&, const Polynome&) = default;

    Polynome& Normaliser() {
        while (!coefs.empty() && coefs.back() == 0)
            coefs.pop_back();
        return *this;
    }
    friend Polynome operator+(const Polynome& a, const Polynome& b) {
        Polynome s;
        s.coefs.assign(std::max(a.coefs.size(), b.coefs.size()), 0);
        for (std::size_t d = 0; d < s.coefs.size(); ++d)
            s.coefs[d] = a.Coef(d) + b.Coef(d);
        return s.Normaliser();
    }
    friend Polynome operator*(const Polynome& a, const Polynome& b) {
        Polynome p;
        if (a.coefs.empty() || b.coefs.empty())
            return p;
        p.coefs.assign(a.coefs.size() + b.coefs.size() - 1, 0);
        for (std::size_t i = 0; i < a.coefs.size(); ++i)
            for (std::size_t j = 0; j < b.coefs.size(); ++j)
                p.coefs[i + j] += a.coefs[i] * b.coefs[j];
        return p.Normaliser();
    }
    Polynome operator-() const {
        Polynome n = *this;
        for (long long& c : n.coefs)
            c = -c;
        return n;
    }
    static Polynome Monome(long long c, std::size_t d) {
        Polynome m;
        m.coefs.assign(d + 1, 0);
        m.coefs[d] = c;
        return m.Normaliser();
    }
};

// The value of a term as a polynomial.
inline Polynome DuTerme(const TTerme& t) {
    return Polynome::Monome(t.positif ? t.coef : -static_cast<long long>(t.coef),
                            static_cast<std::size_t>(t.degre));
}

// Expands a Windows-1252 algebraic text written as the exercise writes them:
// whole numbers, x, parentheses, + and -, products by juxtaposition or *, and the
// square sign (byte 0xB2) after a factor. "(2x-3)\xB2", "(x+3)(x-3)", "-4x\xB2" and
// "12x" are all read. Anything else, blanks included, gives no polynomial.
class Developpeur {
public:
    static std::optional<Polynome> Developper(const std::string& texte) {
        Developpeur d(texte);
        std::optional<Polynome> p = d.Somme();
        if (!p || d.pos_ != texte.size())
            return std::nullopt;
        return p;
    }

private:
    explicit Developpeur(const std::string& texte) : t_(texte) {}

    bool Voir(char c) const { return pos_ < t_.size() && t_[pos_] == c; }
    bool Prendre(char c) {
        if (!Voir(c))
            return false;
        ++pos_;
        return true;
    }
    bool VoirChiffre() const { return pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9'; }
    bool VoirDebutFacteur() const { return VoirChiffre() || Voir('x') || Voir('('); }

    // somme := [sign] produit { sign produit }
    std::optional<Polynome> Somme() {
        bool moins = false;
        if (Voir('+') || Voir('-'))
            moins = t_[pos_++] == '-';
        std::optional<Polynome> s = Produit();
        if (!s)
            return std::nullopt;
        if (moins)
            s = -*s;
        while (Voir('+') || Voir('-')) {
            const bool retrancher = t_[pos_++] == '-';
            std::optional<Polynome> p = Produit();
            if (!p)
                return std::nullopt;
            *s = *s + (retrancher ? -*p : *p);
        }
        return s;
    }

    // produit := facteur { ['*'] facteur }
    std::optional<Polynome> Produit() {
        std::optional<Polynome> p = Facteur();
        if (!p)
            return std::nullopt;
        for (;;) {
            if (Prendre('*')) {
                if (!VoirDebutFacteur())
                    return std::nullopt;
            } else if (!VoirDebutFacteur()) {
                return p;
            }
            std::optional<Polynome> f = Facteur();
            if (!f)
                return std::nullopt;
            *p = *p * *f;
        }
    }

    // facteur := primaire { '\xB2' }
    std::optional<Polynome> Facteur() {
        std::optional<Polynome> f = Primaire();
        while (f && Prendre(carre))
            *f = *f * *f;
        return f;
    }

    // primaire := nombre | 'x' | '(' somme ')'
    std::optional<Polynome> Primaire() {
        if (VoirChiffre()) {
            long long n = 0;
            while (VoirChiffre())
                n = n * 10 + (t_[pos_++] - '0');
            return Polynome::Monome(n, 0);
        }
        if (Prendre('x'))
            return Polynome::Monome(1, 1);
        if (Prendre('(')) {
            std::optional<Polynome> s = Somme();
            if (!s || !Prendre(')'))
                return std::nullopt;
            return s;
        }
        return std::nullopt;
    }

    const std::string& t_;
    std::size_t pos_ = 0;
};

inline std::optional<Polynome> Developper(const std::string& texte) {
    return Developpeur::Developper(texte);
}

// The whole root of n when n is the square of a whole number r >= 1, otherwise 0.
inline long long RacineExacte(long long n) {
    long long r = 0;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r >= 1 && r * r == n ? r : 0;
}

// Whether p is a²x² - c² or c² - a²x² with a, c >= 1: what two terms accepted
// as a difference of two squares add up to.
inline bool EstDifferenceDeCarres(const Polynome& p) {
    if (p.coefs.size() != 3 || p.Coef(1) != 0)
        return false;
    const long long a2 = p.Coef(2), c2 = p.Coef(0);
    if ((a2 > 0) == (c2 > 0))
        return false;
    return RacineExacte(a2 > 0 ? a2 : -a2) != 0 && RacineExacte(c2 > 0 ? c2 : -c2) != 0;
}

// Whether p is a²x² + 2acx + c² or a²x² - 2acx + c² with a, c >= 1: what three
// terms accepted as a perfect-square trinomial add up to.
inline bool EstCarreParfait(const Polynome& p) {
    if (p.coefs.size() != 3)
        return false;
    const long long a = RacineExacte(p.Coef(2)), b = p.Coef(1), c = RacineExacte(p.Coef(0));
    return a != 0 && c != 0 && (b == 2 * a * c || b == -2 * a * c);
}

} // namespace jeu::essai
