#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What bash offers for kalvimorena's command line, with the completion bash-completion loads
# from an installed tree:
#
#   complete.sh SHARE LINE
#
# SHARE is the tree's share/ folder, LINE what follows "kalvimorena " up to the cursor. The line
# is split into words as readline splits it (at blanks, and "=" a word of its own), and the
# completion's function called as readline calls it. Prints what it offers, one a line; fails
# when bash-completion finds no completion for kalvimorena under SHARE.
share=$1 line=$2

# Only the tree's completions, not the user's own.
export XDG_DATA_DIRS=$share BASH_COMPLETION_USER_DIR=/nonexistent
source /usr/share/bash-completion/bash_completion
__load_completion kalvimorena || {
  echo "bash-completion finds no completion for kalvimorena under $share" >&2
  exit 1
}
registered=$(complete -p kalvimorena)
[[ $registered =~ -F\ ([^ ]+) ]] || {
  echo "the completion for kalvimorena is no function: $registered" >&2
  exit 1
}
function=${BASH_REMATCH[1]}

COMP_LINE="kalvimorena $line"
COMP_POINT=${#COMP_LINE}
read -ra COMP_WORDS <<<"kalvimorena ${line//=/ = }"
[[ $line == *[\ =] ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
# compopt acts only while readline completes; here what is offered is all there is to see.
compopt() { :; }
"$function" kalvimorena "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
[ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}"
