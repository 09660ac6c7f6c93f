# The two commands of the README: `make run` and `make test`.
BUILD ?= build
PROGRAMME := $(BUILD)/bin/factorisation

.PHONY: run test deps build bench

deps:
	@bash scripts/dependances.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --parallel

run: build
	@if [ -x $(PROGRAMME) ]; then $(PROGRAMME); else echo "The window is not built yet."; fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure --parallel 2

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DFACTORISATION_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench --parallel
	bash bench/run.sh $(BUILD)-bench
