#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What assistive technologies say of the window, as data that links no
// toolkit: the desktop window and the web page both speak so. Every text is
// Windows-1252, as the game's own.
namespace jeu::disposition {

// The spoken name of a term's text as TexteTerme writes it: the sign as
// "moins ", the coefficient in digits (left out where the text leaves it out),
// then " x" or " x au carré". "-264x" gives "moins 264 x", "-x²" gives
// "moins x au carré", "9" gives "9"; the empty text gives the empty text. A text
// that is no term's text is spoken as it stands.
std::string NomParle(std::string_view texte);

// The description of term label i: its key, as "touche 3".
std::string DescriptionTerme(std::uint8_t i);

// Said once when a group is accepted and the factorised form is awaited.
inline constexpr const char* annonceAcceptation = "Forme factoris\xE9"
                                                  "e attendue";

// The spoken name of the key that types "²" beside the answer box on the page.
inline constexpr const char* nomExposant = "exposant deux";

} // namespace jeu::disposition
