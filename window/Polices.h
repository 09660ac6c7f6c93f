#pragma once

#include "display/Disposition.h"

#include <QFont>
#include <QString>

namespace jeu {

// The font of the layout that the definition gives: the family built into the
// program that stands in for it, at the definition's pixel size and style. The
// built-in fonts are registered the first time, so that the window looks the
// same whatever fonts the machine has, or none.
QFont PoliceEmbarquee(const disposition::DefinitionPolice& definition);

// The family, as registered, of the font built into the program for the
// definition; empty if that font could not be registered.
QString FamilleEmbarquee(const disposition::DefinitionPolice& definition);

} // namespace jeu
