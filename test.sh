#!/bin/sh
# Installs what is missing, builds Scriboline into build/ and runs every test
# headless. Exits non-zero when anything fails.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

sh scripts/install-packages.sh

jobs=$(nproc)
# Keep the generator of an existing build folder; a new one uses Ninja.
# Warnings are errors here, as in CI.
if [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DSCRIBOLINE_WERROR=ON
else
    cmake -S . -B build -G Ninja -DSCRIBOLINE_WERROR=ON
fi
cmake --build build -j "$jobs"

cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$jobs"
