#!/usr/bin/env bash
# Builds everything and runs every test; then builds the headless libraries with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, runs their tests again and runs each fuzz target
# a bounded time. Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/ensure-packages.sh
# The render test draws every window in Chinese too: it needs the fonts that show those texts.
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" locales
# Number formats must not follow the user's locale: the tests check that under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "== no decimal-comma locale: its tests are skipped"
fi

jobs=$(nproc)

echo "== build: everything, warnings as errors (build/)"
# Line tables only (-g1): backtraces keep their file and line, and the build takes a third less time.
cmake -S . -B build -G Ninja -DVR70M_WERROR=ON -DVR70M_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build -j "$jobs"

echo "== tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs"

# A benchmark whose work fails reports an error rather than a time: each runs once, briefly (one
# iteration where a benchmark fixes its count), so one that no longer works is caught here (its times
# are not judged).
echo "== benchmarks, one short run each"
for bench in build/bin/*_bench; do
    if ! out=$(QT_QPA_PLATFORM=offscreen VR70M_BENCH_SMOKE=1 "$bench" --benchmark_min_time=0.01 2>&1) || grep -q "ERROR OCCURRED" <<<"$out"; then
        echo "$out"
        echo "== $bench failed"
        exit 1
    fi
done

# One clang configuration serves the sanitizers and the fuzzers, so the headless libraries are compiled
# once for both: the tests run under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz
# targets link the same libraries (built with coverage feedback for the fuzzer).
echo "== build: headless libraries, their tests and the fuzz targets with clang and sanitizers (build-sanitize/)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DVR70M_WITH_GUI=OFF -DVR70M_SANITIZE=ON -DVR70M_BUILD_FUZZ=ON \
    -DVR70M_WERROR=ON
cmake --build build-sanitize -j "$jobs"

echo "== tests with sanitizers (build-sanitize/)"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== fuzzing, a fixed number of runs from a generated seed corpus"
rm -rf build-sanitize/corpus && mkdir -p build-sanitize/corpus build-sanitize/artifacts
build-sanitize/bin/rdt_seed_corpus build-sanitize/corpus
build-sanitize/bin/rdt_load_fuzz -runs=4000 -max_total_time=60 -seed=1 -max_len=500000 -artifact_prefix=build-sanitize/artifacts/ \
    build-sanitize/corpus
build-sanitize/bin/link_reply_fuzz -runs=20000 -max_total_time=30 -seed=1 -artifact_prefix=build-sanitize/artifacts/
# List import: seeded with the list files of a full codeplug in the encodings spreadsheets save, and
# without length control, so whole files with real headers reach the setters and the merge.
rm -rf build-sanitize/list-corpus && mkdir -p build-sanitize/list-corpus
build-sanitize/bin/list_seed_corpus build-sanitize/list-corpus
build-sanitize/bin/list_import_fuzz -runs=8000 -max_total_time=60 -seed=1 -max_len=262144 -len_control=0 \
    -artifact_prefix=build-sanitize/artifacts/ build-sanitize/list-corpus
# New inputs go to the first folder; the checked-in seeds (inputs that once failed) are only read.
rm -rf build-sanitize/image-corpus && mkdir -p build-sanitize/image-corpus
build-sanitize/bin/image_read_fuzz -runs=1500 -max_total_time=45 -seed=1 -max_len=4096 -len_control=0 -artifact_prefix=build-sanitize/artifacts/ \
    build-sanitize/image-corpus fuzz/seeds/image_read
# The other parsers of outside bytes, each from seeds of real files: the picture read's block replies,
# the embedded information area, ".LST" index files and settings files; then picture files through
# the decode and the conversion.
rm -rf build-sanitize/parser-corpus && mkdir -p build-sanitize/parser-corpus
build-sanitize/bin/parser_seed_corpus build-sanitize/parser-corpus .
for target in picture-reply:picture_reply_fuzz embedded-info:embedded_info_fuzz list-set:list_set_index_fuzz \
              ini:ini_file_fuzz; do
    build-sanitize/bin/${target#*:} -runs=4000 -max_total_time=30 -seed=1 -max_len=65536 \
        -artifact_prefix=build-sanitize/artifacts/ build-sanitize/parser-corpus/${target%%:*}
done
if [ -x build-sanitize/bin/picture_file_fuzz ]; then
    rm -rf build-sanitize/picture-corpus && mkdir -p build-sanitize/picture-corpus
    QT_QPA_PLATFORM=offscreen build-sanitize/bin/picture_seed_corpus build-sanitize/picture-corpus
    ASAN_OPTIONS=detect_leaks=0 build-sanitize/bin/picture_file_fuzz -runs=2000 -max_total_time=45 -seed=1 \
        -max_len=65536 -artifact_prefix=build-sanitize/artifacts/ build-sanitize/picture-corpus
fi

echo "== all tests passed"
