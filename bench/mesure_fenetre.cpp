// Start-up, peak memory and idle use of the program against bare Qt window
// programs, measured in one run so that a noisy machine blurs all alike.
//
//   mesure_fenetre <rounds> <installed program> <program> <floor> [<floor> ...]
//
// <program> and each <floor> are commands (words separated by blanks) started
// with the offscreen platform: each prints, once its window is on show,
// "affichee <ns>" (CLOCK_MONOTONIC) and ends. They are started in turn, round
// after round, and their medians compared. Then the installed program is
// started and left on show with nothing happening, and the CPU time and the
// wake-ups (voluntary context switches) it uses meanwhile are read from /proc.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

long long Maintenant() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

struct Lancement {
    pid_t pid;
    FILE* sortie;
};

std::vector<std::string> Mots(const std::string& commande) {
    std::istringstream flux(commande);
    std::vector<std::string> mots;
    for (std::string mot; flux >> mot;)
        mots.push_back(mot);
    return mots;
}

Lancement Lancer(const std::string& commande) {
    const std::vector<std::string> mots = Mots(commande);
    int tube[2];
    if (pipe(tube) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        close(tube[1]);
        if (int rien = open("/dev/null", O_WRONLY); rien >= 0)
            dup2(rien, STDERR_FILENO); // Qt's notes about the offscreen platform
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv;
        for (const std::string& mot : mots)
            argv.push_back(const_cast<char*>(mot.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(tube[1]);
    return {pid, fdopen(tube[0], "r")};
}

// Reads the "affichee <ns>" line; returns 0 when the program printed none.
long long AttendreAffichage(FILE* sortie) {
    char ligne[128];
    while (std::fgets(ligne, sizeof ligne, sortie))
        if (long long ns = 0; std::sscanf(ligne, "affichee %lld", &ns) == 1)
            return ns;
    return 0;
}

struct Mesure {
    double demarrageMs;
    long picKo;
};

Mesure Mesurer(const std::string& commande) {
    const long long debut = Maintenant();
    Lancement l = Lancer(commande);
    const long long affichee = AttendreAffichage(l.sortie);
    std::fclose(l.sortie);
    int statut = 0;
    rusage usage{};
    wait4(l.pid, &statut, 0, &usage);
    if (affichee == 0 || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        std::fprintf(stderr, "%s did not show its window and end cleanly\n", commande.c_str());
        std::exit(1);
    }
    return {(affichee - debut) / 1e6, usage.ru_maxrss};
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// CPU time in clock ticks and voluntary context switches of a live process.
std::pair<long long, long long> Activite(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string contenu((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream champs(contenu.substr(contenu.rfind(')') + 2));
    std::string champ;
    long long utime = 0, stime = 0;
    for (int n = 3; champs >> champ; ++n) {
        if (n == 14)
            utime = std::stoll(champ);
        if (n == 15) {
            stime = std::stoll(champ);
            break;
        }
    }
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long long reveils = 0;
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind("voluntary_ctxt_switches:", 0) == 0)
            reveils = std::stoll(ligne.substr(ligne.find(':') + 1));
    return {utime + stime, reveils};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s <rounds> <installed program> <program> <floor> [<floor> ...]\n",
                     argv[0]);
        return 2;
    }
    const int tours = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> commandes(argv + 3, argv + argc);
    std::vector<std::vector<double>> temps(commandes.size()), pics(commandes.size());
    for (const std::string& c : commandes)
        Mesurer(c); // warms the file cache for all alike
    for (int t = 0; t < tours; ++t)
        for (std::size_t k = 0; k < commandes.size(); ++k) {
            const Mesure m = Mesurer(commandes[k]);
            temps[k].push_back(m.demarrageMs);
            pics[k].push_back(static_cast<double>(m.picKo));
        }
    const double tp = Mediane(temps[0]), mp = Mediane(pics[0]);
    std::printf("Start-up to window on show and peak memory, medians of %d rounds:\n", tours);
    std::printf("  %-40s %7.1f ms %8.0f KiB\n", commandes[0].c_str(), tp, mp);
    for (std::size_t k = 1; k < commandes.size(); ++k) {
        const double tn = Mediane(temps[k]), mn = Mediane(pics[k]);
        std::printf("  %-40s %7.1f ms %8.0f KiB   ratios: start-up %.2fx, memory %.2fx\n",
                    commandes[k].c_str(), tn, mn, tp / tn, mp / mn);
    }

    // Idle: the program as installed, left alone once it has settled.
    Lancement l = Lancer(argv[2]);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto avant = Activite(l.pid);
    const int secondes = 10;
    std::this_thread::sleep_for(std::chrono::seconds(secondes));
    const auto apres = Activite(l.pid);
    kill(l.pid, SIGTERM);
    waitpid(l.pid, nullptr, 0);
    std::fclose(l.sortie);
    std::printf("Idle for %d s once on show: %.0f ms of CPU, %lld wake-ups (aim: 0 and 0)\n",
                secondes, (apres.first - avant.first) * 1000.0 / sysconf(_SC_CLK_TCK),
                apres.second - avant.second);
    return 0;
}
