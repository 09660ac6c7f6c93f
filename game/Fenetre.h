#pragma once

#include <cstdint>
#include <string>

namespace jeu {

// The window operations through which the game logic changes and reads the
// window. Every text is a Windows-1252 string. Term labels are numbered 1 to
// 10, slots 1 to 3 (s1, s2, s3).
class Fenetre {
public:
    virtual ~Fenetre() = default;

    // Groups: the ten term labels, the answer group (prompt, answer box,
    // "Valider"), the question group ("2", "3", the question).
    virtual void MontrerTermes(bool visible) = 0;
    virtual void MontrerReponse(bool visible) = 0;
    virtual void MontrerQuestion(bool visible) = 0;

    virtual void EcrireTerme(std::uint8_t i, const std::string& texte) = 0;
    virtual void CacherTerme(std::uint8_t i) = 0;
    virtual std::string LireTerme(std::uint8_t i) const = 0;

    virtual void EcrireCase(std::uint8_t numero, const std::string& texte) = 0;

    virtual void EffacerReponse() = 0;
    virtual std::string LireReponse() const = 0;

    virtual bool Coche2() const = 0;
    virtual bool Coche3() const = 0;
    virtual void Decocher2() = 0;
    virtual void Decocher3() = 0;

    // A modal message with one "OK": returns once the pupil has closed it.
    virtual void Message(const std::string& texte) = 0;
};

} // namespace jeu
