# Builds the suite with CMake and Ninja. `make run` starts ZORBIX, `make test` runs every test.
BUILD ?= build
RELEASE_BUILD ?= build-release
SAN_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=

# The project's own builds: every test, warnings as errors.
CONFIGURE = scripts/configure.sh
CMAKE_FLAGS = -DBUILD_TESTING=ON -DZORBIX_WERROR=ON

.PHONY: all run test release-test sanitize-test bench install package format clean deps web web-run \
  web-speed

# The default build also registers the browser tests of the web page in $(WEB_BUILD).
all: deps
	@$(CONFIGURE) $(BUILD) $(CMAKE_FLAGS) -DZORBIX_WEB_BUILD_DIR=$(CURDIR)/$(WEB_BUILD)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps.sh

run: all
	$(BUILD)/out/zorbix

# Where Emscripten and xterm.js are installed, the web page is built for the browser tests first.
test: all
	@if command -v em++ >/dev/null && [ -f node_modules/@xterm/xterm/lib/xterm.js ]; then \
	  $(MAKE) --no-print-directory web; fi
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The web page: a static folder $(WEB_BUILD)/out/ for any web server.
web: all
	@scripts/build-web.sh $(WEB_BUILD) $(CURDIR)/$(BUILD)/out

# Serves the web page on 127.0.0.1 with Python's server.
web-run: web
	python3 scripts/serve-web.py $(WEB_BUILD)/out $(WEB_PORT)

# Page load, key-to-screen time and program sizes of the web page, in Chromium.
web-speed: web
	ZORBIX_WEB_DIR=$(CURDIR)/$(WEB_BUILD)/out node tests/web/measure_speed.mjs

# Every test on the optimised build that packagers make.
release-test: deps
	@$(CONFIGURE) $(RELEASE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: deps
	@$(CONFIGURE) $(SAN_BUILD) $(CMAKE_FLAGS) -DZORBIX_SANITIZE=ON -DZORBIX_BENCHMARKS=OFF \
	  -DZORBIX_E2E=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/bin/render_benchmark
	$(BUILD)/bin/row_simulation_benchmark

# Programs and lesson files into PREFIX/lib/zorbix, the zorbix command into PREFIX/bin.
# Folders are created readable for everyone, whatever the caller's umask.
install: all
	umask 022 && DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, installing to /usr: $(BUILD)/package/zorbix_<version>_<arch>.deb.
package: all
	umask 022 && cmake --build $(BUILD) --target package

format:
	find platform kit main tools data arithmetic teacher quantities divisors powers fractions \
	  probability divisorclasses sumgame \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(SAN_BUILD) $(WEB_BUILD)
