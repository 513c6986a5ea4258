# Builds the suite with CMake and Ninja. `make run` starts ZORBIX, `make test` runs every test.
BUILD ?= build
RELEASE_BUILD ?= build-release
SAN_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 25
# The project's own builds: every test, warnings as errors.
CONFIGURE = scripts/configure.sh
CMAKE_FLAGS = -DBUILD_TESTING=ON -DZORBIX_WERROR=ON
# The tests are part of the default build once their tools are installed (make test
# installs them); asked when a recipe runs, after the tools have been installed.
TESTING = $(shell scripts/install-deps.sh --check unit >/dev/null 2>&1 && echo ON || echo OFF)
FUZZ_TARGETS = key_decoder lesson_file

.PHONY: all run test release-test sanitize-test bench install package format clean deps test-deps \
  web web-run web-speed fuzz

# The default build also registers the browser tests of the web page in $(WEB_BUILD).
all: deps
	@$(CONFIGURE) $(BUILD) -DBUILD_TESTING=$(TESTING) -DZORBIX_WERROR=ON \
	  -DZORBIX_WEB_BUILD_DIR=$(CURDIR)/$(WEB_BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# What building and running need; each other target installs the tools it needs.
deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

run: all
	$(BUILD)/out/zorbix

# Where Emscripten and xterm.js are installed, the web page is built for the browser tests first.
test: test-deps
	@$(MAKE) --no-print-directory all
	@if command -v em++ >/dev/null && [ -f node_modules/@xterm/xterm/lib/xterm.js ]; then \
	  $(MAKE) --no-print-directory web; fi
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The web page: a static folder $(WEB_BUILD)/out/ for any web server.
web:
	@scripts/install-deps.sh web
	@$(MAKE) --no-print-directory all
	@CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) scripts/build-web.sh $(WEB_BUILD) $(CURDIR)/$(BUILD)/out

# Serves the web page on 127.0.0.1 with Python's server.
web-run: web
	python3 scripts/serve-web.py $(WEB_BUILD)/out $(WEB_PORT)

# Page load, key-to-screen time and program sizes of the web page, in Chromium.
web-speed: web
	ZORBIX_WEB_DIR=$(CURDIR)/$(WEB_BUILD)/out node tests/web/measure_speed.mjs

# Every test on the optimised build that packagers make.
release-test: test-deps
	@$(CONFIGURE) $(RELEASE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: test-deps
	@$(CONFIGURE) $(SAN_BUILD) $(CMAKE_FLAGS) -DZORBIX_SANITIZE=ON -DZORBIX_BENCHMARKS=OFF \
	  -DZORBIX_E2E=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: test-deps
	@$(MAKE) --no-print-directory all
	$(BUILD)/bin/render_benchmark
	$(BUILD)/bin/row_simulation_benchmark

# The fuzz targets (clang's libFuzzer) in $(FUZZ_BUILD), each run for FUZZ_SECONDS from the
# corpus in tests/fuzz/corpus/ (what they find new stays in $(FUZZ_BUILD)/corpus/).
fuzz:
	@scripts/install-deps.sh fuzz
	@$(CONFIGURE) $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DZORBIX_FUZZ=ON -DBUILD_TESTING=OFF \
	  -DZORBIX_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZ_TARGETS))
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Programs and lesson files into PREFIX/lib/zorbix, the zorbix command into PREFIX/bin.
# Folders are created readable for everyone, whatever the caller's umask.
install: all
	umask 022 && DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, installing to /usr: $(BUILD)/package/zorbix_<version>_<arch>.deb.
package:
	@scripts/install-deps.sh package
	@$(MAKE) --no-print-directory all
	umask 022 && cmake --build $(BUILD) --target package

format:
	find platform kit main tools data arithmetic teacher quantities divisors powers fractions \
	  probability divisorclasses sumgame tests/fuzz \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(SAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
