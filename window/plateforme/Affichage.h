#pragma once

namespace plateforme {

// While the application object is being built, the toolkit looks for the screen
// to show windows on, and ends the process by an abort when it finds none. From
// VeillerAffichage until FinVeilleAffichage, that end becomes one line on
// standard error, in French and English, that names the variable to check, and
// exit status 1. The toolkit's notes about its platform meanwhile are held back,
// and passed on once the application object stands.

// Starts the watch; gives back argc, so that it can run before the application
// object's own construction.
int& VeillerAffichage(int& argc, char** argv);

// Ends the watch and passes on the notes held back.
void FinVeilleAffichage();

} // namespace plateforme
