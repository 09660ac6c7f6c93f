/*
 * Creates the application before its window, as Qt widgets require, then runs the event loop.
 */
#include "window/Tfm.h"
#include "window/plateforme/Application.h"

int main(int argc, char* argv[]) {
    plateforme::Application application(argc, argv);
    application.CreerForme<jeu::Tfm>();
    return application.Run();
}
