#!/usr/bin/env bash
# scripts/build-web.sh DIR LESSONS: builds the web page into DIR/out with Emscripten
# (Debian's emscripten; its optimiser needs node-acorn from /usr/share/nodejs). The
# lesson files come from LESSONS, the output folder of a native build; xterm.js from
# the npm folder that scripts/install-deps.sh fills.
set -euo pipefail
dir=$1
lessons=$2
if ! command -v em++ >/dev/null; then
  echo "The web page needs Emscripten (Debian: apt-get install emscripten node-acorn)." >&2
  exit 1
fi
if [ ! -f node_modules/@xterm/xterm/lib/xterm.js ]; then
  echo "The web page needs xterm.js: npm ci" >&2
  exit 1
fi
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
toolchain=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake
scripts/configure.sh "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DBUILD_TESTING=OFF -DZORBIX_WERROR=ON -DZORBIX_LESSON_DIR="$lessons"
cmake --build "$dir"
echo "Web page: $dir/out/"
