# The two commands of the README; everything else is CMake.
JOBS ?= $(shell nproc)
RUN_ARGS ?= play
PREFIX ?= /usr/local

.PHONY: run test fuzz deps build-game build-release build-debug bench check install package web-deps web serve-web

deps:
	@bash scripts/install-deps

# The game alone: no test or benchmark is built before it starts.
build-game: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target cocoa-factory

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

run: build-game
	./build/release/cocoa-factory $(RUN_ARGS)

# The page (build/web/page): the game in a phone's browser (docs/web.md).
web-deps: deps
	@bash scripts/install-web-deps

web: web-deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# This machine only; LAN=1 for a phone on the same network.
serve-web: web
	python3 web/serve.py build/web/page $(if $(PORT),--port $(PORT)) $(if $(LAN),--lan)

test: build-debug web
	ctest --preset debug -j $(JOBS)
	bash scripts/run-fuzzers

fuzz: deps
	bash scripts/run-fuzzers

check: build-game
	./build/release/cocoa-factory check

# DESTDIR is honoured too, for staged installs.
install: build-game
	cmake --install build/release --prefix $(PREFIX)

package: build-game
	cd build/release && cpack -G DEB

bench: build-release
	bash scripts/run-benchmarks

# docs/performance.md from one run of the benchmarks.
bench-report: build-release
	bash scripts/bench-report
