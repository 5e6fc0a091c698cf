# SPDX-License-Identifier: MIT
# What the package tests share: a scratch folder removed at the end, and failing with a reason.
# Sourced with the folder's name: `source steps.sh NAME` makes $work, kalvimorena_NAME.XXXXXX.

work=$(mktemp -d "${TMPDIR:-/tmp}/kalvimorena_$1.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a step, showing its output only when it fails.
quietly() {
  local log="$work/step.log"
  "$@" >"$log" 2>&1 || {
    cat "$log" >&2
    fail "$*"
  }
}
