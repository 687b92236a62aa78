# The two everyday commands: `make run` starts VELDRIS in a window, `make test` runs every test.
# Both install what is missing first, so a Debian machine with git and make is enough.
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test bench deps build clean scenarios-update deb docs web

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
	cd web/test && npm ci --no-audit --no-fund
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# Writes every scenario's model from the program as it is now, then shows what changed.
scenarios-update: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIS_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target veldris_scenarios_tests
	VELDRIS_SCENARIOS_UPDATE=1 $(TEST_BUILD)/tests/veldris_scenarios_tests --gtest_brief=1
	@echo "--- changed models:"
	@git --no-pager diff --stat -- tests/scenarios
	@git status --short --untracked-files=all -- tests/scenarios | grep '^??' || true
	@git --no-pager diff -- 'tests/scenarios/*/model/*.txt'

# The web page: web/dist/ holds index.html, veldris.js and veldris.wasm for any static file server
# (`python3 -m http.server -d web/dist`, then http://localhost:8000/). Debian's emscripten finds
# its JavaScript parser among Debian's node modules.
# Its libraries are cached in Debian's shared cache, or (not as root) in the user's own.
WEB_DIST ?= web/dist
WEB_ENV = NODE_PATH=/usr/share/nodejs $(if $(filter 0,$(shell id -u)),,EM_CACHE=$(HOME)/.cache/emscripten)
web:
	@tools/ensure-deps.sh --with-web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target veldris
	mkdir -p $(WEB_DIST)
	cp web/index.html $(WEB_BUILD)/app/veldris.js $(WEB_BUILD)/app/veldris.wasm $(WEB_DIST)/

# The README's pictures, made again from the key scripts in docs/shots/.
docs: build
	tools/make-docs.sh $(BUILD)/app/veldris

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
