# The README's commands. `make run` and `make test` install what is missing,
# build and then start the program or run every test.
BUILD ?= build
WEB ?= build-web
PAGE := $(abspath $(WEB))/factorisation.html
PROGRAMME := $(BUILD)/bin/factorisation
FUZZ_SECONDES ?= 60
JOBS ?= $(shell nproc)

.PHONY: run test deps build web package check fuzz bench bench-web

deps:
	@bash scripts/dependances.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	$(PROGRAMME)

test: build web
	ctest --test-dir $(BUILD) --output-on-failure --parallel 2
	PAGE_FACTORISATION=$(PAGE) node --test web/tests/*.test.mjs

# The exercise as one self-contained web page, $(WEB)/factorisation.html; needs no Qt.
web: deps
	cmake -S web -B $(WEB)
	cmake --build $(WEB) --parallel $(JOBS)

# The Debian package, $(BUILD)/factorisation_<version>_<architecture>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# Every test built with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer.
check: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DFACTORISATION_SANITIZE=ON
	cmake --build $(BUILD)-asan --parallel $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --test-dir $(BUILD)-asan --output-on-failure --parallel 2

# Each fuzz target for FUZZ_SECONDES, from a copy of the committed seeds.
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DFACTORISATION_FUZZ=ON -DFACTORISATION_FENETRE=OFF -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-fuzz --parallel $(JOBS)
	bash tests/fuzz/lancer.sh $(BUILD)-fuzz $(FUZZ_SECONDES)

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DFACTORISATION_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench --parallel $(JOBS)
	bash bench/run.sh $(BUILD)-bench

# The page's size and its time to the first list, against a floor page.
bench-web: web
	node bench/page.mjs $(PAGE)
