# The two commands of the README; everything else is CMake. Each target first installs the
# Debian packages it needs (scripts/install-deps, by group).
JOBS ?= $(shell nproc)
RUN_ARGS ?= play
PREFIX ?= /usr/local
DEPS = bash scripts/install-deps

.PHONY: run test fuzz build-game build-release build-debug bench bench-report check install package web-deps web serve-web

# The game alone: no test or benchmark is built before it starts.
build-game:
	@$(DEPS) run
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target cocoa-factory

build-release:
	@$(DEPS) run test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug:
	@$(DEPS) run test
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

run: build-game
	./build/release/cocoa-factory $(RUN_ARGS)

# The page (build/web/page): the game in a phone's browser (docs/web.md).
web-deps:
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

fuzz:
	@$(DEPS) run test
	bash scripts/run-fuzzers

check: build-game
	./build/release/cocoa-factory check

# DESTDIR is honoured too, for staged installs.
install: build-game
	cmake --install build/release --prefix $(PREFIX)

# build/package/cocoa-factory_<version>_<arch>.deb, built as Debian builds a game (its own
# tree: the game alone, under /usr, the binary in games/) and checked by lintian. CPack's
# archive library reads the assets' Chinese file names only under a UTF-8 locale, which a
# minimal system may leave unset.
package:
	@$(DEPS) run package
	cmake --preset package
	cmake --build --preset package -j $(JOBS) --target cocoa-factory
	rm -f build/package/cocoa-factory_*.deb
	cd build/package && LC_ALL=C.UTF-8 cpack -G DEB
	LC_ALL=C.UTF-8 lintian --fail-on error,warning build/package/cocoa-factory_*.deb

bench: build-release
	bash scripts/run-benchmarks

# docs/performance.md from one run of the benchmarks.
bench-report: build-release
	bash scripts/bench-report
