#pragma once

#include "display/Windows1252.h"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The game writes and reads Windows-1252 bytes; Qt works in Unicode. Every text
// crosses between the two here, and nowhere else.
namespace jeu {

// Windows-1252 bytes to Unicode. The five bytes the set leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
QString EnUnicode(std::string_view octets);

// Unicode to Windows-1252, one byte per code point. A code point outside the
// set, a lone surrogate included, becomes octetIntraduisible.
std::string EnWindows1252(QStringView texte);

} // namespace jeu
