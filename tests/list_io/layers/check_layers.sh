#!/usr/bin/env bash
# Usage: check_layers.sh FOLDER LAYER...
# The folders of FOLDER (src/list_io) are layers, lowest first: a file may include its own folder and
# those below it, never one above. The files beside the folders and those of ui/ stand above every
# layer. Prints each include that points up, and each folder the order leaves out, and then fails.
set -euo pipefail
root=$(realpath "$1")
shift
declare -A rank
position=0
for layer in "$@"; do
    rank[$layer]=$position
    position=$((position + 1))
done
rank[.]=$#
rank[ui]=$#

# The layer of a path inside the folder (in $layer): its first folder, "." for a file beside the folders.
layer_of() {
    if [[ $1 == */* ]]; then layer=${1%%/*}; else layer=.; fi
}

status=0
for dir in "$root"/*/; do
    folder=$(basename "$dir")
    if [[ -z "${rank[$folder]+set}" ]]; then
        echo "$folder/: a folder the layer order does not name"
        status=1
    fi
done
while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    layer_of "$relative"
    own=$layer
    [[ -n "${rank[$own]+set}" ]] || continue
    while IFS= read -r included; do
        # Written from src/ ("list_io/merge/x.h") or beside the file ("../merge/x.h").
        if [[ $included == list_io/* ]]; then
            target=${included#list_io/}
        elif [[ -e ${file%/*}/$included ]]; then
            target=$(realpath --relative-to="$root" "${file%/*}/$included")
            [[ $target != ../* ]] || continue
        else
            continue
        fi
        layer_of "$target"
        if [[ -n "${rank[$layer]+set}" ]] && ((rank[$layer] > rank[$own])); then
            echo "$relative: includes $included, which lies above $own/"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
exit $status
