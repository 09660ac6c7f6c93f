// The first gestures after the start, each timed once, in a fresh process:
// the first "Démarrer", from the click to the window drawn again with its list,
// and the first message box, from the click on a term before any choice to the
// box on show. Prints "demarrer <ms> message <ms>" and ends.
#include "window/Tfm.h"
#include "window/plateforme/Application.h"

#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

using Horloge = std::chrono::steady_clock;

double MsDepuis(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

} // namespace

int main(int argc, char* argv[]) {
    plateforme::Application application(argc, argv);
    jeu::Tfm* fenetre = application.CreerForme<jeu::Tfm>();
    // Well after the window is on show and drawn, as a pupil's first click is.
    QTimer::singleShot(300, fenetre, [fenetre] {
        Horloge::time_point debut = Horloge::now();
        fenetre->Trouver<QPushButton>("demar")->click();
        fenetre->repaint();
        const double demarrer = MsDepuis(debut);

        // The box's own loop runs once it is on show; it is closed there.
        double message = 0;
        QTimer::singleShot(0, [&message, &debut] {
            message = MsDepuis(debut);
            if (QWidget* boite = QApplication::activeModalWidget())
                boite->close();
        });
        debut = Horloge::now();
        jeu::etiquettes[1]->Cliquer();
        std::printf("demarrer %.2f message %.2f\n", demarrer, message);
        std::fflush(stdout);
        QApplication::quit();
    });
    return application.Run();
}
