/*
 * Converts text between Windows-1252 bytes and Qt's UTF-16, leaving the mapping of each character
 * to VersPoint and VersOctet.
 */
#include "Conversion.h"

#include <cstdint>

namespace jeu {

QString EnUnicode(std::string_view octets) {
    // The final length is known at once because each byte gives exactly one UTF-16 unit; the loop
    // then fills every place left uninitialised here.
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char c : octets)
        *sortie++ = QChar(static_cast<char16_t>(VersPoint(static_cast<std::uint8_t>(c))));
    return texte;
}

std::string EnWindows1252(QStringView texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c.isHighSurrogate() && i + 1 < n && texte[i + 1].isLowSurrogate()) {
            // Outside the Basic Multilingual Plane: never in the set.
            octets.push_back(octetIntraduisible);
            // Skips the low half, so that a pair yields one byte: four units holding "a", a pair
            // and "b" give three bytes.
            ++i;
        } else if (c.isSurrogate()) {
            octets.push_back(octetIntraduisible);
        } else {
            octets.push_back(VersOctet(c.unicode()));
        }
    }
    return octets;
}

} // namespace jeu
