/*
 * Sets up and tears down the single application object. The display watch starts while the
 * arguments of the QApplication constructor are evaluated, and ends first thing in the body, so it
 * spans exactly that construction.
 */
#include "Application.h"

#include "Accessible.h"
#include "Affichage.h"
#include "BoutonRadio.h"
#include "ChampTexte.h"
#include "Etiquette.h"
#include "Forme.h"
#include "Message.h"
#include "Notification.h"

#include <QAccessible>

namespace plateforme {

namespace {

// Null until the constructor body runs and again after destruction, so application() can return
// null.
Application* unique = nullptr;

// What assistive technologies see of each control of the layer that Qt would
// show otherwise.
const QAccessible::InterfaceFactory fabriques[] = {
    &Fabrique<Etiquette, EtiquetteAccessible>,
    &Fabrique<ChampTexte, ChampTexteAccessible>,
    &Fabrique<BoutonRadio, BoutonRadioAccessible>,
    &Fabrique<GroupeChoix, GroupeChoixAccessible>,
    &Fabrique<BoiteMessage, BoiteMessageAccessible>,
    &Fabrique<Notification, NotificationAccessible>,
};

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(VeillerAffichage(argc, argv), argv) {
    FinVeilleAffichage();
    unique = this;
    for (const QAccessible::InterfaceFactory fabrique : fabriques)
        QAccessible::installFactory(fabrique);
}

Application::~Application() {
    // The forms are destroyed here, while the accessibility factories are still installed and
    // application() still answers.
    formes_.clear();
    for (const QAccessible::InterfaceFactory fabrique : fabriques)
        QAccessible::removeFactory(fabrique);
    unique = nullptr;
}

int Application::Run() {
    // Without a form nothing is shown, but the event loop still starts.
    if (!formes_.empty())
        formes_.front()->showMaximized();
    return exec();
}

Application* application() {
    return unique;
}

} // namespace plateforme
