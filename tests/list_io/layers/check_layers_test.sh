#!/usr/bin/env bash
# The layer check on a small tree whose wrong includes are known: it fails and lists exactly those.
set -uo pipefail
here=$(dirname "$0")
if out=$(bash "$here/check_layers.sh" "$here/fixture" low high); then
    echo "the check passed a tree with includes that point up:"
    echo "$out"
    exit 1
fi
diff <(echo "$out") "$here/fixture.expected"
