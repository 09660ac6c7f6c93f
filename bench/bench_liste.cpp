// Speed of the list generator with the program's random source, against its
// floor: drawing the same number of random values alone, through the same
// interface. Prints lists per second and the ratio of the two.
#include "exercise/Liste.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Counts the values drawn, to know how many draws a list takes on average.
class HasardCompte final : public jeu::Hasard {
public:
    explicit HasardCompte(jeu::Hasard& source) : source_(source) {}
    double Tirer() override {
        ++tires;
        return source_.Tirer();
    }
    long long tires = 0;

private:
    jeu::Hasard& source_;
};

double TiragesParListe() {
    jeu::HasardProgramme programme;
    programme.Semer(1);
    HasardCompte compte(programme);
    const int listes = 100000;
    for (int n = 0; n < listes; ++n)
        jeu::TirerTermes(compte);
    return static_cast<double>(compte.tires) / listes;
}

const double tiragesParListe = TiragesParListe();

void TirerTermes(benchmark::State& state) {
    jeu::HasardProgramme programme;
    programme.Semer(42);
    jeu::Hasard& hasard = programme;
    for (auto _ : state) {
        jeu::TirerTermes(hasard);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["tirages/liste"] = tiragesParListe;
}
BENCHMARK(TirerTermes)->MinTime(0.5);

// The same number of draws per iteration as a list takes on average.
void TiragesSeuls(benchmark::State& state) {
    jeu::HasardProgramme programme;
    programme.Semer(42);
    jeu::Hasard& hasard = programme;
    const long long parIteration = std::llround(tiragesParListe * 1000);
    double somme = 0;
    long long fait = 0;
    for (auto _ : state) {
        // Draws of 1000 lists' worth, kept in whole numbers per iteration.
        for (long long k = 0; k < parIteration; ++k)
            somme += hasard.Tirer();
        fait += 1000;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(fait);
}
BENCHMARK(TiragesSeuls)->MinTime(0.5);

// Keeps each benchmark's items per second to print their ratio at the end.
class Releve : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end())
                parSeconde[run.run_name.function_name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> parSeconde;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Releve releve;
    benchmark::RunSpecifiedBenchmarks(&releve);
    const double listes = releve.parSeconde["TirerTermes"];
    const double plancher = releve.parSeconde["TiragesSeuls"];
    if (listes > 0 && plancher > 0) {
        std::printf("\nTirerTermes: %.0f lists/s, %.1f draws per list\n", listes, tiragesParListe);
        std::printf("Ratio against the draws alone: %.2fx (aim: within 2x)\n", plancher / listes);
    }
    benchmark::Shutdown();
}
