#pragma once

#include "window/plateforme/Application.h"
#include "window/plateforme/Message.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

// Closes every message box that opens while it lives, once it has noted its
// title and text and run the look it was given, if any. A look that fails a
// check returns early; the box is closed all the same.
class Boites : public QObject {
public:
    using Regard = std::function<void(plateforme::BoiteMessage*)>;

    Boites() {
        veille_.setInterval(5);
        QObject::connect(&veille_, &QTimer::timeout, this, [this] { Chercher(); });
        veille_.start();
    }

    // The look for the next box, while it is open.
    void AuProchain(Regard regard) { regard_ = std::move(regard); }

    // Closes the boxes with that key rather than a click on "OK".
    void FermerAvec(Qt::Key touche) { touche_ = touche; }

    // Runs the action and gives the texts of the boxes it showed, in order.
    template <class Action> QStringList Pendant(Action&& action) {
        textes_.clear();
        std::forward<Action>(action)();
        return std::exchange(textes_, {});
    }

    const QStringList& Titres() const { return titres_; }

private:
    void Chercher() {
        QPointer<plateforme::BoiteMessage> boite =
            qobject_cast<plateforme::BoiteMessage*>(QApplication::activeModalWidget());
        if (boite.isNull() || !boite->isVisible() || boite == vue_)
            return;
        vue_ = boite;
        titres_ << boite->windowTitle();
        textes_ << boite->Texte();
        if (Regard regard = std::exchange(regard_, {}))
            regard(boite);
        if (boite.isNull())
            return;
        if (touche_ != Qt::Key_unknown)
            QTest::keyClick(boite->focusWidget() ? boite->focusWidget() : boite.data(), touche_);
        else
            boite->Ok()->click();
    }

    QTimer veille_;
    Regard regard_;
    Qt::Key touche_ = Qt::Key_unknown;
    QPointer<plateforme::BoiteMessage> vue_;
    QStringList textes_;
    QStringList titres_;
};

// A top-level message box left open, closed on the way so that the next test
// starts clean.
inline bool BoiteRestee() {
    bool restee = false;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (auto* boite = qobject_cast<plateforme::BoiteMessage*>(fenetre);
            boite && boite->isVisible()) {
            restee = true;
            boite->done(0);
        }
    }
    return restee;
}

// A click of the left button where the pupil would make it: at a point of the
// window, which the window hands to whatever lies there.
inline void CliquerA(QWidget* fenetre, QPoint dansFenetre) {
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, dansFenetre);
}

// A test executable running with the program's own application object.
#define FENETRE_TEST_MAIN(Classe)                                                                  \
    int main(int argc, char* argv[]) {                                                             \
        plateforme::Application application(argc, argv);                                           \
        Classe test;                                                                               \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
