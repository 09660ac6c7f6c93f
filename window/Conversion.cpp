/*
 * Converts text between Windows-1252 bytes and Qt's UTF-16 strings, both ways through one table
 * for bytes 0x80 to 0x9F. Towards Unicode, a byte gives exactly one character; on the way back, a
 * character outside the set becomes octetIntraduisible, so that direction can lose text.
 */
#include "Conversion.h"

#include <array>
#include <cstdint>

namespace jeu {

namespace {

constexpr char16_t indefini = u'\uFFFD';

// The characters of bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char16_t, 32> speciaux = {
    u'\u20AC', indefini,  u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', indefini,  u'\u017D', indefini,
    indefini,  u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', indefini,  u'\u017E', u'\u0178',
};

char VersOctet(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    // U+FFFD fills the table's unassigned slots; without this test it would match the first of
    // them and come out as byte 0x81.
    if (point != indefini) {
        for (std::size_t i = 0; i < speciaux.size(); ++i) {
            if (speciaux[i] == point)
                return static_cast<char>(0x80 + i);
        }
    }
    return octetIntraduisible;
}

} // namespace

QString EnUnicode(std::string_view octets) {
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char c : octets) {
        // Unsigned first, since char may be signed: 0xE9 would then be negative and not give
        // U+00E9.
        const auto octet = static_cast<std::uint8_t>(c);
        *sortie++ = (octet >= 0x80 && octet < 0xA0) ? QChar(speciaux[octet - 0x80]) : QChar(octet);
    }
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
            // Skips the low half, so that a pair gives one byte, not two.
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
