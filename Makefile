# The two everyday commands: `make run` starts VELDRIS in a window, `make test` runs every test.
# Both install what is missing first, so a Debian machine with git and make is enough.
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test bench deps build clean scenarios-update deb fuzz fuzz-build soak

deps:
	@tools/ensure-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target veldris

# Pictures are saved in pictures/ of the checkout, never among the sources.
PICTURES ?= pictures

run: build
	mkdir -p $(PICTURES)
	cd $(PICTURES) && $(abspath $(BUILD))/app/veldris $(ARGS)

test:
	@tools/ensure-deps.sh --with-window-test
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The fuzz targets (clang, libFuzzer, ASan, UBSan), each for FUZZ_SECONDS. New inputs go to
# $(FUZZ_BUILD)/found/<target>, inputs that break a target to $(FUZZ_BUILD)/crashes/; copy a
# mended crash into fuzz/corpus/<target>/ so that the tests keep it mended.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= $(shell cat $(FUZZ_BUILD)/fuzz-targets.txt 2>/dev/null)

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVELDRIS_FUZZ=ON -DVELDRIS_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@mkdir -p $(FUZZ_BUILD)/crashes
	@for target in $$(cat $(FUZZ_BUILD)/fuzz-targets.txt); do \
	  echo "--- $$target for $(FUZZ_SECONDS) s"; \
	  mkdir -p $(FUZZ_BUILD)/found/$$target; \
	  $(abspath $(FUZZ_BUILD))/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZ_BUILD))/crashes/$$target- \
	    $(abspath $(FUZZ_BUILD))/found/$$target $(abspath fuzz/corpus)/$$target || exit 1; \
	done

# The long soak: a million random keys through the program, then a fifth as many again with saves
# failing now and then at a step picked at random. The short forms run with the tests (50,000
# keys, and every step of every save of each kind of file failed in turn).
SOAK_KEYS ?= 1000000
soak:
	@tools/ensure-deps.sh
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target veldris_soak_tests
	VELDRIS_SOAK_KEYS=$(SOAK_KEYS) ASAN_OPTIONS=detect_leaks=1 $(TEST_BUILD)/tests/veldris_soak_tests

# Writes every scenario's model from the program as it is now, then shows what changed.
scenarios-update: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target veldris_scenarios_tests
	VELDRIS_SCENARIOS_UPDATE=1 $(TEST_BUILD)/tests/veldris_scenarios_tests --gtest_brief=1
	@echo "--- changed models:"
	@git --no-pager diff --stat -- tests/scenarios
	@git status --short --untracked-files=all -- tests/scenarios | grep '^??' || true
	@git --no-pager diff -- 'tests/scenarios/*/model/*.txt'

# A Debian package of the release build: installs with `apt install ./veldris_*.deb`.
deb: deps
	@tools/ensure-deps.sh --with-packaging
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DVELDRIS_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack
	@ls $(BUILD)/veldris_*.deb

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELDRIS_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target veldris_benchmarks
	$(BENCH_BUILD)/bench/veldris_benchmarks

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD)
