# make run            install what is missing, build, start the IDE host with the package
# make test           install what is missing, build, run every test
# make test-sanitize  the same tests built with AddressSanitizer and UBSan
# make test-valgrind  the end-to-end scripts under valgrind's memcheck
# make bench          build and run the benchmarks
# make fuzz           build the fuzz targets with clang and run each for FUZZ_SECONDS,
#                     then many random sessions with timed frees

BUILD        ?= build
SANITIZE_DIR ?= build-sanitize
JOBS         ?= $(shell nproc)
SUDO         := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build and the tests need.
PACKAGES := build-essential cmake ninja-build pkg-config \
            libgtest-dev libgmock-dev libsdl2-dev libimgui-dev libstb-dev fonts-liberation2 \
            libfreetype-dev clang-format libsqlite3-dev libx11-dev libxfixes-dev \
            xvfb xdotool xclip imagemagick
BENCH_PACKAGES := libbenchmark-dev qt6-base-dev
FUZZ_PACKAGES  := clang-14 libclang-rt-14-dev cmake ninja-build

# The benchmarks: Release in a directory of their own, built only there.
BENCH_DIR  ?= build-bench
BENCH_ARGS ?=

# The fuzz build: its own directory, clang with libFuzzer (fuzz/README.md).
FUZZ_DIR     ?= build-fuzz
FUZZ_CXX     ?= clang++-14
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := form script pattern edit
# Random sessions with timed frees (tests/e2e/README.md) that make fuzz plays
# on the sanitized build, from FUZZ_SEED (the time by default).
FUZZ_SESSIONS ?= 1000

# $(call install-missing,<Debian packages>)
install-missing = missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

.PHONY: all deps bench-deps fuzz-deps build test test-sanitize test-valgrind run bench fuzz fuzz-sessions clean

all: build

deps:
	@$(call install-missing,$(PACKAGES))

bench-deps: deps
	@$(call install-missing,$(BENCH_PACKAGES))

fuzz-deps:
	@$(call install-missing,$(FUZZ_PACKAGES))

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(SANITIZE_DIR)/build.ninja:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON

test-sanitize: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Every end-to-end script played by an ide under memcheck: any error it
# reports, a leak included, fails (tests/e2e/RunScript.cmake); the reports
# are in $(BUILD)/tests/e2e/valgrind.
test-valgrind: build
	@$(call install-missing,valgrind)
	cd $(BUILD) && E2E_VALGRIND=1 ctest --output-on-failure -j $(JOBS) -R '^e2e\.'

# Prints Google Benchmark's report, then the table of figures, ratios and
# goals (kept in $(BENCH_DIR)/bench-table.txt); the costs on a real display
# are measured on an Xvfb the run starts. It builds the two programs run by
# hand beside it (docs/performance.md). BENCH_ARGS passes options, e.g.
# BENCH_ARGS=--sizes=10000,100000, --no-frames, --no-xvfb or --xvfb=N.
bench: bench-deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target viewer_bench treeview_bench vclimgui_bench
	$(BENCH_DIR)/bin/viewer_bench --table=$(BENCH_DIR)/bench-table.txt $(BENCH_ARGS)

$(FUZZ_DIR)/build.ninja:
	CXX=$(FUZZ_CXX) cmake -S fuzz -B $(FUZZ_DIR) -G Ninja

# Each target runs on a corpus of its own in $(FUZZ_DIR) seeded from
# fuzz/corpus/<target>; any finding is left in $(FUZZ_DIR)/findings/<target>/
# and fails the run.
fuzz: fuzz-deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/findings/$$t && \
	  echo "fuzz-$$t for $(FUZZ_SECONDS) s" && \
	  UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_DIR)/bin/fuzz-$$t $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t \
	    -dict=fuzz/$$t.dict -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
	    -artifact_prefix=$(FUZZ_DIR)/findings/$$t/ -print_final_stats=1 || exit 1; \
	done
	$(MAKE) fuzz-sessions

# A failing session's script and output stay in $(SANITIZE_DIR)/tests/e2e.
fuzz-sessions: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target ide Quorvane6 random_sessions
	seed=$${FUZZ_SEED:-$$(date +%s)}; echo "random sessions from seed $$seed"; \
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(SANITIZE_DIR)/bin/random_sessions \
	  --ide $(CURDIR)/$(SANITIZE_DIR)/bin/ide --workdir $(CURDIR)/$(SANITIZE_DIR)/tests/e2e \
	  --seed $$seed --sessions $(FUZZ_SESSIONS) --commands 120

# The IDE host in a window, with the package loaded. Without a display it
# says how to look at it in a screenshot instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ]; then \
	  $(BUILD)/bin/ide; \
	else \
	  echo "There is no display here (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset)."; \
	  echo "To see the IDE, have it draw offscreen and write a screenshot to ide.png:"; \
	  echo "  SDL_VIDEODRIVER=offscreen $(BUILD)/bin/ide --script host/screenshot.script"; \
	fi

clean:
	rm -rf $(BUILD) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR)
