# Builds the suite with CMake and Ninja. `make run` starts ZORBIX, `make test` runs every test.
BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all run test sanitize-test bench format clean deps

all: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

run: all
	$(BUILD)/out/zorbix

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DZORBIX_SANITIZE=ON -DZORBIX_BENCHMARKS=OFF -DZORBIX_E2E=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/bin/render_benchmark

format:
	find platform kit main tools data arithmetic teacher quantities divisors powers fractions \
	  probability divisorclasses sumgame \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
