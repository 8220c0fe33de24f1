#!/bin/sh
# Installs what is missing, builds Scriboline into build/ (the program and
# what it loads, not the tests: ./test.sh builds those) and starts it in a
# classroom folder: the one given as first argument, or ~/Scriboline.
# A folder without any word list receives the shipped ones from data/;
# lists already there are never replaced.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

sh "$here/scripts/install-packages.sh"

if [ -f "$here/build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$here/build"
else
    cmake -S "$here" -B "$here/build" -G Ninja
fi
cmake --build "$here/build" -j "$(nproc)" --target scriboline_runtime

folder=${1:-${HOME:?HOME is not set}/Scriboline}
mkdir -p -- "$folder"

has_lists=no
for list in "$here"/data/Fichier*.txt; do
    if [ -e "$folder/$(basename "$list")" ]; then has_lists=yes; fi
done
if [ "$has_lists" = no ]; then
    for list in "$here"/data/Fichier*.txt; do
        [ -f "$list" ] && cp -n -- "$list" "$folder/"
    done
fi

cd -- "$folder"
exec "$here/build/scriboline"
