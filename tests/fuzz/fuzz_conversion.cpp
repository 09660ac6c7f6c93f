// Feeds arbitrary UTF-16 text, as a pupil may type or paste it, and arbitrary
// bytes to the conversion between the window and the game logic. Checked
// against Qt's own Windows-1252 codec (ICU): one byte per code point, every
// character of the set to its byte, every other one to the byte that stands
// for none, and every defined byte back to its character. Nothing may crash.
#include "window/conversion/Conversion.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Echec(const char* quoi) {
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}

bool Indefini(unsigned char o) {
    return o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
}

// The 251 characters of Windows-1252 and their bytes, from Qt's codec.
const QHash<uint, char>& Jeu1252() {
    static const QHash<uint, char> table = [] {
        QHash<uint, char> t;
        QStringDecoder codec("windows-1252");
        for (int o = 0; o < 256; ++o) {
            if (Indefini(static_cast<unsigned char>(o)))
                continue;
            const char octet = static_cast<char>(o);
            const QString c = codec.decode(QByteArrayView(&octet, 1));
            t.insert(c.toUcs4().at(0), octet);
        }
        if (t.size() != 251)
            Echec("Qt's Windows-1252 codec is not available");
        return t;
    }();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const auto& table = Jeu1252();

    // The input read as UTF-16 code units, lone surrogates and all.
    QString texte(static_cast<qsizetype>(taille / 2), Qt::Uninitialized);
    std::memcpy(texte.data(), octets, taille / 2 * 2);
    const std::string ansi = jeu::EnWindows1252(texte);
    const auto points = texte.toUcs4();
    if (static_cast<qsizetype>(ansi.size()) != points.size())
        Echec("not one byte per code point");
    for (qsizetype k = 0; k < points.size(); ++k)
        if (ansi[k] != table.value(points[k], jeu::octetIntraduisible))
            Echec("a character converted to the wrong byte");

    // Bytes to Unicode: each defined byte to its character.
    const std::string brut(reinterpret_cast<const char*>(octets), taille);
    const auto caracteres = jeu::EnUnicode(brut).toUcs4();
    if (static_cast<std::size_t>(caracteres.size()) != brut.size())
        Echec("not one character per byte");
    for (std::size_t k = 0; k < brut.size(); ++k) {
        const auto o = static_cast<unsigned char>(brut[k]);
        const bool attendu = Indefini(o) ? caracteres[k] == 0xFFFDu
                                         : table.value(caracteres[k], '\0') == brut[k] &&
                                               table.contains(caracteres[k]);
        if (!attendu)
            Echec("a byte converted to the wrong character");
    }
    return 0;
}
