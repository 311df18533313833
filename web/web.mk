# Included by the Makefile at the top of the repository, and run from there.
# The browser edition: `make web` builds build/web/, a folder any static web server can serve
# (the page, the game and the checker as WebAssembly modules, xterm.js); `make web-serve` serves
# it on localhost; `make web-test` plays it in headless Chromium; `make web-bench` measures the
# page's load time and transfer. Emscripten's compiler needs NODE_PATH for Debian's JS modules.
WEB_BUILD ?= build/web-cmake
WEB_OUT ?= build/web
WEB_PORT ?= 8080
WEB_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: web web-packages web-npm web-serve web-test web-test-packages web-bench

web-packages:
	scripts/ensure-packages cmake emscripten nodejs
	@command -v npm >/dev/null || { echo "make web: npm is missing (Node.js with npm)"; exit 1; }

web/node_modules/.installed: web/package.json web/package-lock.json
	cd web && npm ci --ignore-scripts --no-audit --no-fund
	touch $@

web-npm: web-packages web/node_modules/.installed

web: web-npm
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel -DVRDOL_TESTS=OFF \
	  -DVRDOL_WERROR=$(WERROR)
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target vrdol vrdol-check
	rm -rf $(WEB_OUT)
	mkdir -p $(WEB_OUT)/xterm
	cp web/index.html web/page.css web/page.js web/run.js web/keys.js web/checker.js $(WEB_OUT)/
	cp $(WEB_BUILD)/vrdol.js $(WEB_BUILD)/vrdol.wasm $(WEB_BUILD)/vrdol-check.js \
	  $(WEB_BUILD)/vrdol-check.wasm $(WEB_OUT)/
	cp web/node_modules/@xterm/xterm/lib/xterm.mjs web/node_modules/@xterm/xterm/css/xterm.css \
	  web/node_modules/@xterm/xterm/LICENSE $(WEB_OUT)/xterm/

web-serve: web
	scripts/ensure-packages python3
	@echo "Vrdol in the browser: http://localhost:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_OUT)

web-test-packages:
	scripts/ensure-packages chromium python3

# The command-line checker of $(BUILD) is the one whose words the page must show.
web-test: web web-test-packages test-packages $(BUILD)/vrdol-check
	node web/tests/web_test.mjs $(WEB_OUT) $(BUILD)/web-test $(BUILD)/vrdol-check

web-bench: web web-test-packages
	node web/tests/load_bench.mjs $(WEB_OUT)
