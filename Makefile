# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing.
SHELL := /bin/bash
BUILD_APP := build/app
BUILD_TEST := build/test
BUILD_DEV := build/dev
NINJA_JOBS ?= $(shell nproc)

.PHONY: deps web native native-test run dev devapi test lint test-native test-web test-browser test-e2e test-fuzz bench format clean

deps: node_modules/.installed
	@bash scripts/install-deps.sh

node_modules/.installed: package-lock.json
	@bash scripts/install-deps.sh
	npm ci --no-audit --no-fund
	@touch $@

web: deps
	npm run --silent build

# The program as people run it.
native: web
	cmake -S . -B $(BUILD_APP) -G Ninja -DQUORVANE_TESTS=OFF
	cmake --build $(BUILD_APP) -j $(NINJA_JOBS)

# The test build: automation handshake on, service and update origins on loopback stand-ins, and
# an updater key of its own.
native-test: web
	cmake -S . -B $(BUILD_TEST) -G Ninja -DQUORVANE_AUTOMATION=ON \
	  -DQUORVANE_UPDATER_PUBKEY=$$(node scripts/test-updater-key.mjs) \
	  -DQUORVANE_SERVICE_ORIGIN=http://127.0.0.1:8787 \
	  -DQUORVANE_UPDATE_ENDPOINT=http://127.0.0.1:8787/latest.json
	cmake --build $(BUILD_TEST) -j $(NINJA_JOBS)

run: native
	@bash scripts/run.sh $(BUILD_APP)/quorvane

# The pages from Vite's development server (hot reload), the shell built to load them from there.
dev: web
	cmake -S . -B $(BUILD_DEV) -G Ninja -DQUORVANE_TESTS=OFF -DQUORVANE_DEV_SERVER=ON
	cmake --build $(BUILD_DEV) -j $(NINJA_JOBS)
	@bash scripts/dev.sh $(BUILD_DEV)/quorvane

# The stand-in service on 127.0.0.1:8787, which the test build talks to (state kept in memory).
devapi: deps
	npm run --silent devapi

test: native-test
	$(MAKE) --no-print-directory lint test-native test-web test-browser test-e2e test-fuzz

# ESLint over the pages and the stand-in service, with the rule that keeps the page layers apart.
lint: deps
	npx eslint --no-error-on-unmatched-pattern web devapi

test-native:
	ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(NINJA_JOBS)

test-web:
	npx tsc -p tsconfig.json --noEmit
	npx vitest run

test-browser:
	bash tests/browser/run.sh

# Bounded runs of the fuzzers of outside bytes (clang's libFuzzer).
test-fuzz:
	bash tests/fuzz/run.sh

test-e2e:
	bash tests/e2e/run.sh $(BUILD_TEST)/quorvane

bench: native-test
	bash bench/run.sh $(BUILD_TEST)

format:
	find src tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf build web/dist
