/*
 * Watches Qt's messages while the application object is being built. VeillerAffichage saves the
 * current handler and installs Veille, which turns a fatal message into a readable exit, stores
 * platform messages in notes and passes the others straight on. FinVeilleAffichage puts the saved
 * handler back and replays the notes, so it must follow VeillerAffichage.
 */
#include "Affichage.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace plateforme {

namespace {

// A note of the toolkit, kept with copies of its context.
struct Note {
    QtMsgType type;
    // Qt's message context holds bare pointers, so the strings are copied to outlast the call.
    std::string fichier, fonction, categorie;
    int ligne;
    QString texte;
};

QtMessageHandler precedent = nullptr;
std::string programme;
std::vector<Note> notes;

bool DeLaPlateforme(const char* categorie) {
    // Compares only the first six characters, so subcategories such as "qt.qpa.xcb" match too.
    return categorie != nullptr && std::strncmp(categorie, "qt.qpa", 6) == 0;
}

void Veille(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtFatalMsg) {
        // No screen, or no way to reach one: the only fatal end while the
        // application object is being built.
        const bool plateforme = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        std::fprintf(stderr,
                     "%s: ce programme a besoin d'un affichage graphique, vérifiez %s / "
                     "this program needs a graphical display, check %s\n",
                     programme.c_str(),
                     plateforme ? "les variables QT_QPA_PLATFORM et DISPLAY (ou WAYLAND_DISPLAY)"
                                : "la variable DISPLAY (ou WAYLAND_DISPLAY)",
                     plateforme ? "the variables QT_QPA_PLATFORM and DISPLAY (or WAYLAND_DISPLAY)"
                                : "the variable DISPLAY (or WAYLAND_DISPLAY)");
        std::fflush(stderr);
        // Returning would let Qt abort. _Exit runs no destructors or exit handlers on the
        // half-built application, and it need not flush streams, hence the fflush before it.
        std::_Exit(1);
    }
    if (DeLaPlateforme(contexte.category)) {
        notes.push_back({type, contexte.file ? contexte.file : "",
                         contexte.function ? contexte.function : "", contexte.category,
                         contexte.line, texte});
        return;
    }
    precedent(type, contexte, texte);
}

} // namespace

int& VeillerAffichage(int& argc, char** argv) {
    programme = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    // Keeps only what follows the last separator: "/usr/bin/jeu" becomes "jeu".
    if (const std::size_t barre = programme.find_last_of("/\\"); barre != std::string::npos)
        programme.erase(0, barre + 1);
    notes.clear();
    precedent = qInstallMessageHandler(&Veille);
    return argc;
}

void FinVeilleAffichage() {
    // The handler is restored before the replay, and the replay calls it directly, so no note
    // returns to Veille and changes the list being walked.
    qInstallMessageHandler(precedent);
    for (const Note& note : notes) {
        // The context points into the note's strings, which stay alive until notes is cleared
        // below.
        const QMessageLogContext contexte(note.fichier.c_str(), note.ligne, note.fonction.c_str(),
                                          note.categorie.c_str());
        precedent(note.type, contexte, note.texte);
    }
    notes.clear();
    notes.shrink_to_fit();
}

} // namespace plateforme
