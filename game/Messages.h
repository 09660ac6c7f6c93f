/*
 * Constant texts for the window's message box: refusals of a selection, reminders during the picks
 * and the two verdicts on a typed answer.
 */
#pragma once

// Every text the game logic shows, in Windows-1252 (0xE9 is é).
namespace jeu::messages {

// A \x escape takes in every hex digit after it, so an accent before a letter a to f needs the
// literal split.
inline constexpr const char* indiquez = "Indiquez combien de termes vous comptez s\xE9lectionner";
inline constexpr const char* dejaDeux = "Vous avez d\xE9j\xE0 s\xE9lectionn\xE9 deux termes.";
inline constexpr const char* dejaTrois = "Vous avez d\xE9j\xE0 s\xE9lectionn\xE9 trois termes.";
inline constexpr const char* degres = "Les degr\xE9s des termes ne sont pas compatibles.";
inline constexpr const char* signes = "Les signes ne sont pas compatibles.";
inline constexpr const char* coefficients = "Les coefficients des termes ne sont pas compatibles.";
inline constexpr const char* bravo = "Bravo !";
inline constexpr const char* modifiez = "Modifiez votre r\xE9ponse";

} // namespace jeu::messages
