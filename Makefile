# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing:
# `make run` only what building and running take, `make test` the test tools as well.
SHELL := /bin/bash
BUILD_APP := build/app
BUILD_TEST := build/test
BUILD_DEV := build/dev
NINJA_JOBS ?= $(shell nproc)

.PHONY: deps test-deps web native native-test run dev devapi test lint lint-es lint-types lint-format-ts lint-format-cpp test-native test-web test-browser test-e2e test-fuzz bench format clean

# The C++ sources the formatter keeps in shape, and the page, service, test and benchmark sources.
CPP_SOURCES = find src tests bench \( -name '*.cpp' -o -name '*.hpp' \) -print0
TS_SOURCES = '**/*.{ts,tsx,js,mjs}'

deps: node_modules/.installed
	@bash scripts/install-deps.sh

test-deps: deps
	@bash scripts/install-deps.sh --test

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
# an updater key of its own. Warnings fail it, so the program's build stays warning-free.
native-test: test-deps web
	cmake -S . -B $(BUILD_TEST) -G Ninja -DQUORVANE_AUTOMATION=ON -DQUORVANE_WERROR=ON \
	  -DQUORVANE_UPDATER_PUBKEY=$$(node scripts/test-updater-key.mjs) \
	  -DQUORVANE_SERVICE_ORIGIN=http://127.0.0.1:8787 \
	  -DQUORVANE_UPDATE_ENDPOINT=http://127.0.0.1:8787/latest.json \
	  -DQUORVANE_MICROSOFT_AUTH_BASE=http://localhost:8787/microsoft/oauth2/v2.0 \
	  -DQUORVANE_MICROSOFT_GRAPH_BASE=http://localhost:8787/microsoft/graph/v1.0 \
	  -DQUORVANE_MICROSOFT_RETURN=http://localhost:8787/import/microsoft \
	  -DQUORVANE_MICROSOFT_CLIENT_ID=quorvane-test-client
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

# Lint first: a lint or type error fails in seconds, before the native build.
test: test-deps
	$(MAKE) --no-print-directory lint
	$(MAKE) --no-print-directory native-test
	$(MAKE) --no-print-directory test-native test-web test-browser test-e2e test-fuzz

# ESLint (with the rule that keeps the page layers apart) over the pages, the stand-in service, the
# tests and the benchmarks; the type check; and the formatting of both languages, checked without
# changing it (`make format` applies it). The four run side by side, each one's output together.
lint: test-deps
	@$(MAKE) --no-print-directory -j $(NINJA_JOBS) --output-sync=target lint-es lint-types lint-format-ts lint-format-cpp

lint-es:
	npx eslint web devapi tests bench

lint-types:
	npx tsc -p tsconfig.json --noEmit

lint-format-ts:
	npx prettier --check --log-level warn $(TS_SOURCES)

lint-format-cpp:
	$(CPP_SOURCES) | xargs -0 clang-format --dry-run --Werror

test-native:
	ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(NINJA_JOBS)

# The page and service unit tests (the type check is part of lint).
test-web:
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

# Prettier (.prettierrc.json) for the TypeScript, clang-format (.clang-format) for the C++.
format: deps
	npx prettier --write --log-level warn $(TS_SOURCES)
	$(CPP_SOURCES) | xargs -0 clang-format -i

clean:
	rm -rf build web/dist
