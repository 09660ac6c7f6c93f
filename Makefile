# The README's commands. `make run` and `make test` install what is missing,
# build and then start the program or run every test. Each command installs
# only what it needs (scripts/dependances.sh names the packages of each).
BUILD ?= build
WEB ?= build-web
PROGRAMME := $(BUILD)/bin/factorisation
FUZZ_SECONDES ?= 60
JOBS ?= $(shell nproc)
DEPENDANCES := bash scripts/dependances.sh
# Every option stated on each configuration, so that one build folder serves
# `make run` and `make test` in turn.
CONFIGURER = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DFACTORISATION_FENETRE=ON

.PHONY: run test build web package check fuzz bench bench-demarrage bench-construire bench-web ecoute

# The program alone: no tests, no page.
build:
	$(DEPENDANCES) programme
	$(CONFIGURER) -DBUILD_TESTING=OFF -DFACTORISATION_PAGE=OFF
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	$(PROGRAMME)

# The program, its tests and the page in one build, then every test, the
# page's in its three engines included; then each page test that an engine
# skipped, with the reason (ctest shows its file as skipped).
test:
	$(DEPENDANCES) test
	$(CONFIGURER) -DBUILD_TESTING=ON -DFACTORISATION_PAGE=ON
	cmake --build $(BUILD) --parallel $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --parallel 2
	@grep -h '^skipped in ' $(BUILD)/Testing/Temporary/LastTest.log || true

# The exercise as one self-contained web page, $(WEB)/factorisation.html; needs no Qt.
web:
	$(DEPENDANCES) page
	cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DFACTORISATION_FENETRE=OFF \
	    -DFACTORISATION_PAGE=ON -DBUILD_TESTING=OFF
	cmake --build $(WEB) --parallel $(JOBS)

# The Debian package, $(BUILD)/factorisation_<version>_<architecture>.deb.
package:
	$(DEPENDANCES) paquet
	$(CONFIGURER) -DBUILD_TESTING=OFF -DFACTORISATION_PAGE=OFF
	cmake --build $(BUILD) --parallel $(JOBS)
	cd $(BUILD) && cpack -G DEB

# Every test built with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer.
check:
	$(DEPENDANCES) check
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DFACTORISATION_SANITIZE=ON
	cmake --build $(BUILD)-asan --parallel $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --test-dir $(BUILD)-asan --output-on-failure --parallel 2

# Each fuzz target for FUZZ_SECONDES, from a copy of the committed seeds.
fuzz:
	$(DEPENDANCES) fuzz
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DFACTORISATION_FUZZ=ON -DFACTORISATION_FENETRE=OFF -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-fuzz --parallel $(JOBS)
	bash tests/fuzz/lancer.sh $(BUILD)-fuzz $(FUZZ_SECONDES)

# The list generator's speed, and the window's start-up, offscreen then on a
# virtual X server.
bench: bench-construire
	bash bench/run.sh $(BUILD)-bench

# The window's start-up alone, as a pupil waits for it: mapped, then drawn.
bench-demarrage: bench-construire
	bash bench/demarrage.sh $(BUILD)-bench

bench-construire:
	$(DEPENDANCES) bench
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DFACTORISATION_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench --parallel $(JOBS)

# One round played by ear with Orca, on the program and on the page in
# Chromium and Firefox ESR, with the keys alone: prints what Orca said and
# wrote for a braille display at each key and fails when what must be heard is
# missing or said twice, or not shown (tests/ecoute/attendu.tsv). ORCA_DISPLAY:
# the virtual X server, :44 by default.
ecoute:
	$(DEPENDANCES) ecoute
	$(CONFIGURER) -DBUILD_TESTING=OFF -DFACTORISATION_PAGE=ON
	cmake --build $(BUILD) --parallel $(JOBS)
	bash tests/ecoute/ecoute.sh $(BUILD)

# The page's size and its time to the first list, against a floor page, in
# Chromium, Firefox ESR and WebKitGTK.
bench-web: web
	$(DEPENDANCES) bench-web
	node bench/page.mjs $(abspath $(WEB))/factorisation.html
