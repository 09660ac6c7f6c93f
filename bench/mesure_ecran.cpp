// Start-up of the program as a pupil waits for it, on the X server of DISPLAY,
// against floors measured in the same run:
//
//   mesure_ecran <rounds> <program> <floor> [<floor> ...]
//
// <program> and each <floor> are commands (words separated by blanks) that show
// one window and stay. They are started in turn, round after round; for each
// start this reads, as the X server sees them:
//   - mapped: from the start to the mapping of the window that the process
//     names as its own (_NET_WM_PID);
//   - drawn: from the start to the first drawing into that window (DAMAGE);
//   - memory: the resident memory 300 ms after the drawing.
// Each round gives the program's ratio to each floor; the figures are the
// medians of those paired ratios, with their quartiles, which a busy machine
// moves far less than the times themselves.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double MsDepuis(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

struct Mesure {
    double affichee = 0; // ms to the mapping
    double dessinee = 0; // ms to the first drawing
    double memoireKo = 0;
};

// Windows come and go with the programs: a request on one already gone fails,
// which is of no account here.
int IgnorerErreur(Display* /*d*/, XErrorEvent* /*erreur*/) {
    return 0;
}

class Ecran {
public:
    Ecran() : d_(XOpenDisplay(nullptr)) {
        XSetErrorHandler(&IgnorerErreur);
        int erreur = 0;
        if (d_ == nullptr || !XDamageQueryExtension(d_, &evenementDamage_, &erreur)) {
            std::fprintf(stderr, "mesure_ecran: needs an X display with DAMAGE\n");
            std::exit(2);
        }
        pid_ = XInternAtom(d_, "_NET_WM_PID", False);
        XSelectInput(d_, DefaultRootWindow(d_), SubstructureNotifyMask);
        XSync(d_, False);
    }
    ~Ecran() { XCloseDisplay(d_); }

    Mesure Mesurer(const std::string& commande) {
        Vider();
        const Horloge::time_point debut = Horloge::now();
        const pid_t enfant = Lancer(commande);
        Mesure m;
        std::set<Window> creees;
        Window fenetre = 0;
        while (m.dessinee == 0) {
            XEvent e;
            XNextEvent(d_, &e);
            if (e.type == CreateNotify) {
                // Watched from its creation, so that no drawing goes unseen.
                XDamageCreate(d_, e.xcreatewindow.window, XDamageReportNonEmpty);
                creees.insert(e.xcreatewindow.window);
            } else if (e.type == MapNotify && fenetre == 0 && creees.count(e.xmap.window) != 0 &&
                       PidDe(e.xmap.window) == enfant) {
                m.affichee = MsDepuis(debut);
                fenetre = e.xmap.window;
            } else if (e.type == evenementDamage_ + XDamageNotify) {
                const auto& dommage = reinterpret_cast<const XDamageNotifyEvent&>(e);
                if (fenetre != 0 && dommage.drawable == fenetre)
                    m.dessinee = MsDepuis(debut);
                XDamageSubtract(d_, dommage.damage, None, None);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m.memoireKo = MemoireKo(enfant);
        kill(enfant, SIGTERM);
        waitpid(enfant, nullptr, 0);
        return m;
    }

private:
    // Forgets what earlier starts left in the queue.
    void Vider() {
        XSync(d_, False);
        while (XPending(d_) > 0) {
            XEvent e;
            XNextEvent(d_, &e);
        }
    }

    static pid_t Lancer(const std::string& commande) {
        std::istringstream flux(commande);
        std::vector<std::string> mots;
        for (std::string mot; flux >> mot;)
            mots.push_back(mot);
        const pid_t pid = fork();
        if (pid == 0) {
            if (int rien = open("/dev/null", O_WRONLY); rien >= 0) {
                dup2(rien, STDOUT_FILENO);
                dup2(rien, STDERR_FILENO);
            }
            std::vector<char*> argv;
            for (std::string& mot : mots)
                argv.push_back(mot.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }

    long PidDe(Window fenetre) {
        Atom type = None;
        int format = 0;
        unsigned long n = 0, reste = 0;
        unsigned char* donnees = nullptr;
        long pid = -1;
        if (XGetWindowProperty(d_, fenetre, pid_, 0, 1, False, XA_CARDINAL, &type, &format, &n,
                               &reste, &donnees) == Success &&
            donnees != nullptr && n == 1 && format == 32)
            pid = *reinterpret_cast<const long*>(donnees);
        if (donnees != nullptr)
            XFree(donnees);
        return pid;
    }

    static double MemoireKo(pid_t pid) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string ligne; std::getline(status, ligne);)
            if (ligne.rfind("VmRSS:", 0) == 0)
                return std::stod(ligne.substr(6));
        return 0;
    }

    Display* d_;
    Atom pid_ = None;
    int evenementDamage_ = 0;
};

struct Resume {
    double mediane, q1, q3;
};

Resume Resumer(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto rang = [&](double q) {
        return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)];
    };
    return {rang(0.5), rang(0.25), rang(0.75)};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <rounds> <program> <floor> [<floor> ...]\n", argv[0]);
        return 2;
    }
    const int tours = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> commandes(argv + 2, argv + argc);
    Ecran ecran;
    for (const std::string& c : commandes)
        ecran.Mesurer(c); // warms the file cache for all alike
    std::vector<std::vector<Mesure>> mesures(commandes.size());
    for (int t = 0; t < tours; ++t)
        for (std::size_t k = 0; k < commandes.size(); ++k)
            mesures[k].push_back(ecran.Mesurer(commandes[k]));

    const auto Absolu = [&](std::size_t k, double Mesure::*champ) {
        std::vector<double> v;
        for (const Mesure& m : mesures[k])
            v.push_back(m.*champ);
        return Resumer(v).mediane;
    };
    const auto Rapport = [&](std::size_t k, double Mesure::*champ) {
        std::vector<double> v;
        for (int t = 0; t < tours; ++t)
            v.push_back(mesures[0][t].*champ / (mesures[k][t].*champ));
        return Resumer(v);
    };
    std::printf("On the X server, medians of %d rounds taken in turn:\n", tours);
    for (std::size_t k = 0; k < commandes.size(); ++k)
        std::printf("  %-44s mapped %6.1f ms  drawn %6.1f ms  %6.1f MiB\n", commandes[k].c_str(),
                    Absolu(k, &Mesure::affichee), Absolu(k, &Mesure::dessinee),
                    Absolu(k, &Mesure::memoireKo) / 1024);
    for (std::size_t k = 1; k < commandes.size(); ++k) {
        const Resume a = Rapport(k, &Mesure::affichee), d = Rapport(k, &Mesure::dessinee),
                     m = Rapport(k, &Mesure::memoireKo);
        std::printf("Against %s (median of the paired ratios, quartiles):\n", commandes[k].c_str());
        std::printf(
            "  mapped %.2fx (%.2f-%.2f)  drawn %.2fx (%.2f-%.2f)  memory %.2fx (%.2f-%.2f)\n",
            a.mediane, a.q1, a.q3, d.mediane, d.q1, d.q3, m.mediane, m.q1, m.q3);
    }
    return 0;
}
