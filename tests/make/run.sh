#!/usr/bin/env bash
# `make run` on a built tree starts the game at once: the packages are checked
# only when their list changed since the last check, and only the game and
# its files are built (tests and benchmarks wait for `make test`).
# Runs make as a dry run against a scratch build folder: nothing is executed.
set -u
source_dir="$1"
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "$1"; echo "--- make -n $2:"; echo "$3"; exit 1; }
plan() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -n -C "$source_dir" "$1" BUILD="$build" JOBS=1; }

out=$(plan run)
grep -q 'install-deps.sh' <<<"$out" || fail "a tree never checked does not check the packages" run "$out"

touch "$build/deps.stamp"
out=$(plan run)
grep -q 'install-deps.sh' <<<"$out" && fail "the packages are checked again with their list unchanged" run "$out"
grep -qE -- "cmake --build $build -j 1 --target torvask\$" <<<"$out" || fail "run builds more than the game" run "$out"

out=$(plan test)
grep -qx "cmake --build $build -j 1" <<<"$out" || fail "test does not build every target" test "$out"

touch -d '2000-01-01' "$build/deps.stamp"
out=$(plan run)
grep -q 'install-deps.sh' <<<"$out" || fail "a changed package list is not checked" run "$out"
echo "ok"
