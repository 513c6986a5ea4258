#!/usr/bin/env bash
# scripts/install-deps.sh GROUP...: installs what the groups need, where it is missing
# (Debian, apt-get and npm). scripts/install-deps.sh --check GROUP...: installs
# nothing; exit status 0 when every package the groups require is there (the web
# group's are optional).
#   build    compiler, CMake and Ninja: building and running the programs
#   unit     what the test build needs: GoogleTest, Benchmark, tmux, Python
#   test     every test: the unit group, the fuzz targets (clang, libFuzzer), and the
#            package and web groups
#   package  the Debian package: its dependencies (dpkg-shlibdeps, file) and its check
#   web      the web page and its browser tests: Emscripten (its optimiser needs
#            node-acorn), Chromium, the page's font, Node.js with npm for xterm.js and
#            playwright-core; where they cannot be installed the rest still works
#   fuzz     the fuzz targets: clang and its libFuzzer runtime
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi

need=() # packages every group asked for must have
web=()  # packages that may fail to install
missing() { # missing PACKAGE TEST...: PACKAGE when the test fails
  local package=$1
  shift
  "$@" >/dev/null 2>&1 || echo "$package"
}
have() { command -v "$1"; }
exists() { [ -f "$1" ]; }

add_group() {
  case $1 in
    build)
      need+=($(missing cmake have cmake) $(missing ninja-build have ninja) $(missing g++ have g++))
      ;;
    unit)
      add_group build
      need+=($(missing tmux have tmux) $(missing python3 have python3)
        $(missing libgtest-dev exists /usr/include/gtest/gtest.h)
        $(missing libbenchmark-dev exists /usr/include/benchmark/benchmark.h))
      ;;
    test)
      add_group unit
      add_group fuzz
      add_group package
      add_group web
      ;;
    package)
      add_group build
      need+=($(missing dpkg-dev have dpkg-shlibdeps) $(missing file have file)
        $(missing lintian have lintian))
      ;;
    fuzz)
      add_group build
      need+=($(missing clang have clang++)
        $(missing libclang-rt-14-dev dpkg -s libclang-rt-14-dev))
      ;;
    web)
      add_group build
      web+=($(missing emscripten have em++) $(missing node-acorn exists /usr/share/nodejs/acorn/package.json)
        $(missing chromium have chromium)
        $(missing fonts-dejavu-core exists /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf)
        $(missing nodejs have node) $(missing npm have npm))
      npm_wanted=1
      ;;
    *)
      echo "install-deps.sh: unknown group $1 (build, unit, test, package, web, fuzz)" >&2
      exit 2
      ;;
  esac
}

npm_wanted=0
[ $# -gt 0 ] || set -- build
for group in "$@"; do add_group "$group"; done
# Each package once.
mapfile -t need < <(printf '%s\n' "${need[@]}" | sort -u | sed '/^$/d')
mapfile -t web < <(printf '%s\n' "${web[@]}" | sort -u | sed '/^$/d')
npm_stale() {
  [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]
}

if [ $check -eq 1 ]; then
  [ ${#need[@]} -eq 0 ]
  exit
fi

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
if [ $npm_wanted -eq 1 ] && command -v npm >/dev/null && npm_stale; then
  npm ci --no-audit --no-fund --loglevel=error ||
    echo "npm ci failed: the web page and its browser tests are left out." >&2
fi
