#include "game/Etat.h"
#include "window/Tfm.h"
#include "window/plateforme/Application.h"

int main(int argc, char* argv[]) {
    int code = 0;
    {
        plateforme::Application application(argc, argv);
        application.CreerForme<jeu::Tfm>();
        code = application.Run();
    }
    // The window has gone with the application; the accepted answers go last.
    jeu::forme1.clear();
    jeu::forme1.shrink_to_fit();
    jeu::forme2.clear();
    jeu::forme2.shrink_to_fit();
    return code;
}
