#pragma once

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <time.h>

// Once the event loop has handled the showing of the window, prints
// "affichee <ns>" (CLOCK_MONOTONIC) for the start-up measure and ends the
// application.
inline void SignalerAffichage() {
    QTimer::singleShot(0, [] {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("affichee %lld\n", ts.tv_sec * 1'000'000'000LL + ts.tv_nsec);
        std::fflush(stdout);
        QApplication::quit();
    });
}
