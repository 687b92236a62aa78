# The two everyday commands: `make run` starts VELDRIS in a window, `make test` runs every test.
# Both install what is missing first, so a Debian machine with git and make is enough.
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test check bench deps build clean scenarios-update deb docs web fuzz fuzz-build soak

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

# The web page is built and its browser test's modules installed first, so that the page is
# tested in Chromium beside everything else.
test:
	@tools/ensure-deps.sh --with-window-test --with-web --with-web-test
	$(MAKE) web
	cd host/web/test && npm ci --no-audit --no-fund
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON -DVELDRIS_REQUIRE_TEST_TOOLS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The quick loop while working: the native tests and the scenarios (the tests labelled "check"),
# built with the sanitizers in the same folder as `make test`, without the web page, the
# browser, the package, the window under Xvfb and the fuzz corpora.
check: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON -DVELDRIS_REQUIRE_TEST_TOOLS=OFF
	cmake --build $(TEST_BUILD) -j $(JOBS) --target veldris_check
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) -L check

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

# The web page: host/web/dist/ holds index.html, veldris.js and veldris.wasm for any static file
# server (`python3 -m http.server -d host/web/dist`, then http://localhost:8000/). Debian's emscripten finds
# its JavaScript parser among Debian's node modules.
# Its libraries are cached in Debian's shared cache, or (not as root) in the user's own.
# The page's icons are the desktop's, drawn by the icon generator of the native build.
WEB_DIST ?= host/web/dist
WEB_ENV = NODE_PATH=/usr/share/nodejs $(if $(filter 0,$(shell id -u)),,EM_CACHE=$(HOME)/.cache/emscripten)
WEB_PAGE = index.html PageLook.css PageFolder.js PageControls.js PageServiceWorker.js manifest.webmanifest
web:
	@tools/ensure-deps.sh --with-web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target veldris
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target veldris_icongen
	mkdir -p $(WEB_DIST)
	cp $(addprefix host/web/,$(WEB_PAGE)) $(WEB_BUILD)/host/veldris.js $(WEB_BUILD)/host/veldris.wasm $(WEB_DIST)/
	$(BUILD)/data/veldris_icongen $(WEB_DIST)/icon-192.png 192
	$(BUILD)/data/veldris_icongen $(WEB_DIST)/icon-512.png 512
	$(BUILD)/data/veldris_icongen $(WEB_DIST)/icon.svg svg

# The README's pictures, made again from the key scripts in docs/shots/; the pictures of the web
# page are photographed in Chromium by the page's test.
docs: build web
	@tools/ensure-deps.sh --with-web-test
	tools/make-docs.sh $(BUILD)/app/veldris
	cd host/web/test && npm ci --no-audit --no-fund
	node host/web/test/page-test.js --dist $(WEB_DIST) --veldris $(BUILD)/app/veldris --shots docs/images

# A Debian package of the release build: installs with `apt install ./veldris_*.deb`.
deb: deps
	@tools/ensure-deps.sh --with-packaging
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DVELDRIS_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack
	@ls $(BUILD)/veldris_*.deb

# The fill benchmarks also measure OpenCV's fill when libopencv-dev is installed
# (tools/ensure-deps.sh --with-opencv-bench installs it); BENCH_ARGS go to the benchmark program.
OPENCV_BENCH ?= $(shell pkg-config --exists opencv4 2>/dev/null && echo ON || echo OFF)
BENCH_ARGS ?=

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELDRIS_BENCH=ON -DVELDRIS_OPENCV_BENCH=$(OPENCV_BENCH)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target veldris_benchmarks
	$(BENCH_BUILD)/bench/veldris_benchmarks $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(WEB_BUILD) $(WEB_DIST)
