// The program's own start, as its entry runs it, that reports once its window
// is on show and then ends: the measured side of the start-up measure.
#include "Affichee.h"
#include "window/Tfm.h"
#include "window/plateforme/Application.h"

int main(int argc, char* argv[]) {
    plateforme::Application application(argc, argv);
    application.CreerForme<jeu::Tfm>();
    SignalerAffichage();
    return application.Run();
}
