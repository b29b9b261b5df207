# The two commands a newcomer needs: `make run` and `make test`. Each installs what is
# missing, configures and builds first.

JOBS ?= $(shell nproc)
# CI builds with warnings as errors; locally a warning should not stop a build.
WERROR ?= $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 60

.PHONY: run test deps build build-asan package benchmark bench-startup fuzz format clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default -DTUEFTELMOND_WERROR=$(WERROR)
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan -DTUEFTELMOND_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)

run: build
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || { echo "make run: no desktop to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)" >&2; exit 1; }
	build/default/Didoderuvod

test: build build-asan
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	scripts/run-fuzzer $(FUZZ_SECONDS)

# The Debian package, built by debhelper from a copy of the sources:
# build/package/tueftelmond_<version>_<arch>.deb
package:
	@scripts/install-deps --package
	scripts/build-package build/package $(JOBS)

benchmark: deps
	cmake --preset release
	cmake --build --preset release --target exchange_benchmark -j $(JOBS)
	build/release/bench/exchange_benchmark --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

bench-startup: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bench/startup.sh build/release 30

fuzz: deps
	scripts/run-fuzzer $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build

# ---- The Windows build: cross-built with MinGW-w64, tested under Wine ----
.PHONY: build-windows test-windows windows-package bench-windows

build-windows: deps
	cmake --preset windows -DTUEFTELMOND_WERROR=$(WERROR)
	cmake --build --preset windows -j $(JOBS)

# Each test has its own X display and Wine prefix, so they may run side by side.
test-windows: build-windows
	ctest --preset windows -j 3

# build/windows/package/: Tueftelmond-<version>-windows-x64.zip and Tueftelmond-<version>-setup.exe
windows-package: build-windows
	cpack --preset windows

# Start-up under a warm wineserver against the same 13 controls as plain Win32 ones and a
# minimal Win32 window, and the sizes.
bench-windows: build-windows
	bench/windows/startup.sh build/windows 30

test: test-windows

# ---- The browser page: built with Debian's emscripten, tested in Chromium and Firefox ----
.PHONY: web test-web bench-web

# build/web/Didoderuvod.html, one file that opens from disk or from any web server.
web: deps
	cmake --preset web -DTUEFTELMOND_WERROR=$(WERROR)
	cmake --build --preset web -j $(JOBS)

# Each browser has a profile folder and HOME of its own, so the tests may run side by side.
test-web: web
	ctest --preset web -j 3

# The page's size, and its time until the window stands against a static page of the same 13
# elements, with the split of its start, in headless Chromium.
bench-web: web
	bench/web/run.sh build/web 15

test: test-web
