#pragma once

#include <QApplication>
#include <QString>

#include <memory>
#include <vector>

namespace plateforme {

class Forme;

// The application object: sets up what every window of the program shares (what
// assistive technologies see of the layer's controls, installed here alone),
// owns the forms and runs the event loop. Where there is no screen to show a
// window on, it ends the process with a clear message and status 1.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // The title of every message box, which the program sets; none until then.
    QString Titre() const { return titre_; }
    void DefinirTitre(const QString& titre) { titre_ = titre; }

    // Creates a form; the first one created is the main form. The application
    // owns it and destroys it with itself.
    template <class F> F* CreerForme() {
        auto forme = std::make_unique<F>();
        F* resultat = forme.get();
        formes_.push_back(std::move(forme));
        return resultat;
    }

    // The first form created, or none yet.
    Forme* FormePrincipale() const { return formes_.empty() ? nullptr : formes_.front().get(); }

    // Shows the main form maximised and handles events until it closes.
    int Run();

private:
    QString titre_;
    std::vector<std::unique_ptr<Forme>> formes_;
};

// The one application object.
Application* application();

} // namespace plateforme
