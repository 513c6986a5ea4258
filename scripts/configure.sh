#!/usr/bin/env bash
# scripts/configure.sh DIR -DNAME=VALUE...: sets up the Ninja build in DIR with these
# settings. Runs CMake only when DIR is new or one of them differs, so that a later
# `sudo make install` leaves the build folder as it is.
set -euo pipefail
dir=$1
shift
cache=$dir/CMakeCache.txt
if [ -f "$dir/build.ninja" ] && [ -f "$cache" ]; then
  current=1
  for flag in "$@"; do
    setting=${flag#-D}
    grep -qx "${setting%%=*}:[A-Z]*=${setting#*=}" "$cache" || current=0
  done
  [ $current -eq 1 ] && exit 0
fi
exec cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
