// Loaded into the program through LD_PRELOAD: once the program's window is on
// show, prints "fenetre <title>" and asks the window to close through its
// platform window, the way a window manager's close request reaches it, so
// that the program ends as when the pupil closes its window.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

void Guetter() {
    // Runs once the application is built and its event loop turns.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* veille = new QTimer(qApp);
            QObject::connect(veille, &QTimer::timeout, veille, [veille] {
                for (QWindow* fenetre : QGuiApplication::topLevelWindows()) {
                    if (!fenetre->isExposed())
                        continue;
                    veille->stop();
                    std::printf("fenetre %s\n", qPrintable(fenetre->title()));
                    std::fflush(stdout);
                    fenetre->close();
                    return;
                }
            });
            veille->start(10);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Guetter)
