#!/usr/bin/env bash
# Installs what building, testing and packaging the suite needs, where it is missing
# (Debian). The programs alone need only a C++17 compiler and CMake.
set -euo pipefail

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v tmux >/dev/null || need+=(tmux)
command -v python3 >/dev/null || need+=(python3)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
# The Debian package: its dependencies (dpkg-shlibdeps, file) and its check.
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v file >/dev/null || need+=(file)
command -v lintian >/dev/null || need+=(lintian)

# The web page and its browser tests: Emscripten (its optimiser needs node-acorn),
# Chromium, the page's font, and Node.js with npm for xterm.js and playwright-core.
# Without them the programs and the other tests still build and run.
web=()
command -v em++ >/dev/null || web+=(emscripten)
[ -f /usr/share/nodejs/acorn/package.json ] || web+=(node-acorn)
command -v chromium >/dev/null || web+=(chromium)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || web+=(fonts-dejavu-core)
command -v node >/dev/null || web+=(nodejs)
command -v npm >/dev/null || web+=(npm)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#need[@]} -gt 0 ] || [ ${#web[@]} -gt 0 ]; then
  echo "Installing: ${need[*]} ${web[*]}"
  $sudo apt-get update -qq
fi
if [ ${#need[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
if [ ${#web[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${web[@]}" ||
    echo "Could not install ${web[*]}: the web page and its browser tests are left out." >&2
fi

# xterm.js and playwright-core at the versions of package-lock.json (no browser
# download: the tests drive the system's Chromium).
cd "$(dirname "$0")/.."
if command -v npm >/dev/null &&
  { [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; }; then
  npm ci --no-audit --no-fund --loglevel=error ||
    echo "npm ci failed: the web page and its browser tests are left out." >&2
fi
