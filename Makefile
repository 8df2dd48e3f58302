# The two commands of the README: `make run` starts the program, `make test` runs every suite.
# `make run ARGS=...` hands the program ARGS (taken from the environment, as make passes a variable
# of its command line): a path that names a file as it stands is one argument, blanks and all;
# otherwise ARGS is read as the shell reads words, so that quotes group them.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

PREFIX ?= /usr/local
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
# Seconds each fuzz target runs for (`make fuzz FUZZ_SECONDS=600` for a longer hunt).
FUZZ_SECONDS ?= 60

# The folder's name is checked before a preset is read: under some names CMake cannot even find the
# presets file, and would say only that. (The check is read from its standard input: CMake cannot
# open a file by a path that holds a \, which it takes for a /.)
CHECK_PATH = cmake -P /dev/stdin <scripts/check-path.cmake

.PHONY: deps configure build run test test-sanitize fuzz bench install package clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@$(CHECK_PATH)
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Quorvane is a desktop program and needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set."; \
	  echo "On a machine without a display, run it on a virtual one: xvfb-run -a make run"; \
	  exit 1; \
	fi
	@program='$(BUILD_DIR)/bin/quorvane'; \
	if [ -n "$$ARGS" ] && [ -e "$$ARGS" ]; then exec "$$program" "$$ARGS"; fi; \
	eval "exec \"\$$program\" $$ARGS"

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
# The suppressions' path is quoted for the sanitizers, which read a blank or a comma as a separator.
test-sanitize: deps
	@$(CHECK_PATH)
	@cmake --preset sanitize >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
	  LSAN_OPTIONS="suppressions='$(CURDIR)/scripts/lsan-suppressions.txt':print_suppressions=0" \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 1200

# Every fuzz target (libFuzzer, clang) for FUZZ_SECONDS each, all at once, from the seed corpus.
fuzz: deps
	@$(CHECK_PATH)
	@cmake --preset fuzz >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@./scripts/fuzz.sh run $(FUZZ_DIR) $(FUZZ_SECONDS)

# Each benchmark program in turn (the build folder also holds their *_autogen folders, which are no programs).
bench: build
	@status=0; for b in $(BUILD_DIR)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || { echo "$$b failed" >&2; status=1; }; fi; \
	done; exit $$status

# Installs into $(PREFIX) (under $(DESTDIR) when set), then tells the desktop of the new file types
# and menu entry when installing for real.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then \
	  command -v update-mime-database >/dev/null && update-mime-database $(PREFIX)/share/mime || true; \
	  command -v update-desktop-database >/dev/null && update-desktop-database $(PREFIX)/share/applications || true; \
	fi

# The Debian package and, beside it, the source archive it is built from.
package: build
	cd $(BUILD_DIR) && cpack && cpack --config CPackSourceConfig.cmake

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
