#include "Polices.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace jeu {

namespace {

using disposition::DefinitionPolice;

// The fonts built into the program, one for each font of the layout, each a
// resource under the file name that its definition gives.
constexpr std::array<const DefinitionPolice*, 2> embarquees{&disposition::policeFenetre,
                                                            &disposition::policeTermes};

// Registers the built-in fonts once, and gives their families in the order of
// the table above.
const std::array<QString, embarquees.size()>& Familles() {
    static const std::array<QString, embarquees.size()> familles = [] {
        std::array<QString, embarquees.size()> noms;
        for (std::size_t i = 0; i < embarquees.size(); ++i) {
            const int id = QFontDatabase::addApplicationFont(
                QStringLiteral(":/polices/") + QString::fromLatin1(embarquees[i]->fichier));
            noms[i] = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return noms;
    }();
    return familles;
}

} // namespace

QString FamilleEmbarquee(const DefinitionPolice& definition) {
    for (std::size_t i = 0; i < embarquees.size(); ++i) {
        if (embarquees[i] == &definition)
            return Familles()[i];
    }
    return {};
}

QFont PoliceEmbarquee(const DefinitionPolice& definition) {
    // The built-in family first; the layout's family and its stand-in follow
    // for a character that the built-in font lacks.
    QStringList familles{QString::fromUtf8(definition.famille),
                         QString::fromUtf8(definition.remplacante)};
    if (const QString embarquee = FamilleEmbarquee(definition); !embarquee.isEmpty())
        familles.prepend(embarquee);
    QFont police;
    police.setFamilies(familles);
    police.setPixelSize(definition.pixels);
    police.setItalic(definition.italique);
    return police;
}

} // namespace jeu
