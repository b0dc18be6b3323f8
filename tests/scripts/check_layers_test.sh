#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small git trees, one case each: the
# program's own headers included in the <...> form meet the same rules as in
# the "..." form, and the system's and Qt's headers stay allowed; a file not
# yet added to git is read, one the ignore rules leave out is not, a tracked
# file gone from the work tree is skipped, and one that cannot be read fails
# the check; a colon in a name is part of the name, and no character of an
# include's name is run.
# Arguments: the script, and the folder to make the trees in.
set -euo pipefail
# The trees are repositories of their own, whatever git run this one is in.
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE
script=$1
mkdir -p "$2"
work=$(mktemp -d "$2/check-layers.XXXXXX")
trap 'rm -rf "$work"' EXIT

# verdict | what the script must say | file | its lines [| file | its lines]
# A file is added to git unless its name starts with "?" (written after the
# add, so left untracked) or "-" (added, then removed from the work tree); one
# whose name starts with "@" is a link to the path given as its lines. Names
# take printf's escapes ("\n" is a line break).
cases=(
  'refused|play/hexagon/HexView.cpp:1: include <play/kakuro/KakuroBoard.h> reaches from play/hexagon into play/kakuro|play/hexagon/HexView.cpp|#include <play/kakuro/KakuroBoard.h>'
  'refused|play/hexagon/HexView.cpp:1: include "play/kakuro/KakuroBoard.h" reaches from play/hexagon into play/kakuro|play/hexagon/HexView.cpp|#include "play/kakuro/KakuroBoard.h"'
  'refused|engines/latin/Grid.cpp:2: include <play/sudoku/SudokuBoard.h> is above the layer of engines|engines/latin/Grid.cpp|#include <vector>\n#include <play/sudoku/SudokuBoard.h>'
  'refused|records/Board.h:1: include <platform/gui/Window.h> is above the layer of records|records/Board.h|#  include<platform/gui/Window.h>'
  'refused|play/sudoku/View.cpp:1: include <play/../shell/Kinds.h> climbs with ..|play/sudoku/View.cpp|#include <play/../shell/Kinds.h>'
  'refused|play/sudoku/View.cpp:1: include <engines/latin/detail/Steps.h> is inside another engine|play/sudoku/View.cpp|#include <engines/latin/detail/Steps.h>'
  'refused|tools/sudoku/Writer.cpp:1: include <tests/support/TestEnv.h> is a test file|tools/sudoku/Writer.cpp|#include <tests/support/TestEnv.h>'
  'refused|shell and dialogs include each other: shell/Main.cpp:1|shell/Main.cpp|#include <dialogs/PrintDialog.h>|dialogs/PrintDialog.cpp|#include "shell/Kinds.h"'
  'allowed|Layers: no include climbs.|play/hexagon/HexView.cpp|#include <vector>\n#include <QString>\n#include <gtest/gtest.h>\n#include <sys/stat.h>|records/Board.h|#include <QtCore/QString>\n#include <string>'
  'allowed|Layers: no include climbs.|play/hexagon/HexView.cpp|#include <play/shared/BoardPlay.h>\n#include <engines/sums/SumRules.h>\n#include <platform/gui/Window.h>|engines/latin/detail/Steps.cpp|#include <engines/latin/detail/Steps.h>'
  # Which files it reads.
  'refused|play/hexagon/Extra.cpp:1: include "play/kakuro/Kakuro.h" reaches from play/hexagon into play/kakuro|?play/hexagon/Extra.cpp|#include "play/kakuro/Kakuro.h"|play/hexagon/HexView.cpp|#include "play/shared/BoardPlay.h"'
  'allowed|Layers: no include climbs.|.gitignore|/play/hexagon/Scratch*.cpp\n*.local.h|?play/hexagon/Scratch1.cpp|#include "play/kakuro/Kakuro.h"|?records/Board.local.h|#include "shell/Kinds.h"|play/hexagon/HexView.cpp|#include "play/shared/BoardPlay.h"'
  'allowed|Layers: no include climbs.|-play/hexagon/Gone.cpp|#include "play/shared/BoardPlay.h"|play/hexagon/HexView.cpp|#include "play/shared/BoardPlay.h"'
  'allowed|Layers: no include climbs.|records/Board.h|#pragma once|-records/Gone.h|#include <vector>'
  # A colon in a name is part of the name, not the end of it.
  'allowed|Layers: no include climbs.|play/shared/Odd:1.h|#include <vector>\n#include "play/shared/BoardPlay.h"'
  'refused|play/shared/Odd:1.h:2: include "shell/wndMain.h" is above the layer of play|play/shared/Odd:1.h|#include <vector>\n#include "shell/wndMain.h"'
  # A file it cannot read fails the check, where a file gone is skipped.
  'refused|play/shared/Link.h: cannot be read|@play/shared/Link.h|Gone.h|play/hexagon/HexView.cpp|#include "play/shared/BoardPlay.h"'
  'refused|play/shared/Here.h: cannot be read|@play/shared/Here.h|.|play/hexagon/HexView.cpp|#include "play/shared/BoardPlay.h"'
  'refused|Lines.h: cannot be read: its name holds a line break|play/shared/Two\nLines.h|#include <vector>|play/hexagon/HexView.cpp|#include "play/shared/BoardPlay.h"'
  # An include beside its file names that file, whatever characters it
  # holds: none of them is run.
  'refused|play/shared/Y.h:1: include "$(echo X).h" names no file beside it|play/shared/X.h|#pragma once|play/shared/Y.h|#include "$(echo X).h"'
  "allowed|Layers: no include climbs.|play/shared/It's.h|#pragma once|play/shared/Y.h|#include \"It's.h\""
  # Only an include that starts its line (after blanks) counts: one behind
  # "//" does not, one indented within "#if" does.
  'allowed|Layers: no include climbs.|play/shared/X.h|// #include "shell/wndMain.h"'
  'refused|play/shared/X.h:2: include "shell/wndMain.h" is above the layer of play|play/shared/X.h|#if 1\n  #include "shell/wndMain.h"\n#endif'
  # A layer's shared part serves its kinds and does not include them.
  'refused|engines/Attempts.cpp:1: include "engines/latin/LatinCommon.h" reaches from engines into engines/latin|engines/Attempts.cpp|#include "engines/latin/LatinCommon.h"'
  'refused|engines/EngineHooks.h:2: include <engines/sums/SumEngine.h> reaches from engines into engines/sums|engines/EngineHooks.h|#include "engines/Attempts.h"\n#include <engines/sums/SumEngine.h>'
  'refused|play/shared/X.h:1: include "play/kakuro/KakuroBoard.h" reaches from play/shared into play/kakuro|play/shared/X.h|#include "play/kakuro/KakuroBoard.h"'
  'refused|dialogs/X.cpp:1: include "dialogs/sudoku/SudokuMaker.h" reaches from dialogs into dialogs/sudoku|dialogs/X.cpp|#include "dialogs/sudoku/SudokuMaker.h"'
  'allowed|Layers: no include climbs.|play/shared/X.h|#include "engines/sums/SumRules.h"|shell/X.cpp|#include "play/kakuro/Kakuro.h"|play/kakuro/X.cpp|#include "play/shared/BoardPlay.h"|engines/latin/X.cpp|#include "engines/Attempts.h"|dialogs/sudoku/X.cpp|#include "dialogs/MakerParts.h"\n#include "play/sudoku/SudokuBoard.h"|tests/engines/X.cpp|#include "engines/latin/LatinCommon.h"\n#include "play/kakuro/Kakuro.h"'
)

# The path in the current case's tree of a name from the table.
path() { printf '%s/%b' "$tree" "$1"; }

# Writes a file of the current case's tree: its name, its lines.
write() {
  mkdir -p "$(dirname "$(path "$1")")"
  printf '%b\n' "$2" >"$(path "$1")"
}

failures=0
n=0
for row in "${cases[@]}"; do
  n=$((n + 1))
  IFS='|' read -r -a field <<<"$row"
  verdict=${field[0]} said=${field[1]}
  tree=$work/case$n
  mkdir -p "$tree"
  git -C "$tree" init -q
  for ((i = 2; i < ${#field[@]}; i += 2)); do
    case ${field[i]} in
      '?'*) ;;
      @*)
        mkdir -p "$(dirname "$(path "${field[i]#@}")")"
        ln -s "${field[i + 1]}" "$(path "${field[i]#@}")"
        ;;
      *) write "${field[i]#-}" "${field[i + 1]}" ;;
    esac
  done
  git -C "$tree" add -A
  for ((i = 2; i < ${#field[@]}; i += 2)); do
    case ${field[i]} in
      '?'*) write "${field[i]#?}" "${field[i + 1]}" ;;
      -*) rm "$(path "${field[i]#-}")" ;;
    esac
  done
  status=0
  out=$(bash "$script" "$tree" 2>&1) || status=$?
  if [ "$verdict" = refused ]; then want=1; else want=0; fi
  # A refused tree must not be called clean besides.
  if [ "$status" -ne "$want" ] || [[ $out != *"$said"* ]] ||
    { [ "$verdict" = refused ] && [[ $out == *'no include climbs'* ]]; }; then
    printf 'case %d (%s, expected %s with "%s"): exit %d, said:\n%s\n\n' \
      "$n" "${field[2]}" "$verdict" "$said" "$status" "$out" >&2
    failures=$((failures + 1))
  fi
done
# A folder git gives no list of fails, and is not called clean.
n=$((n + 1))
mkdir -p "$work/no-git/play/shared"
printf '#include "shell/wndMain.h"\n' >"$work/no-git/play/shared/X.h"
status=0
out=$(GIT_CEILING_DIRECTORIES=$work bash "$script" "$work/no-git" 2>&1) || status=$?
if [ "$status" -eq 0 ] || [[ $out == *'no include climbs'* ]] || [[ $out != *'not a git repository'* ]]; then
  printf 'case %d (no git tree, expected a failure with git'"'"'s message): exit %d, said:\n%s\n\n' "$n" "$status" "$out" >&2
  failures=$((failures + 1))
fi

if ((failures)); then
  echo "$failures of $n cases went wrong." >&2
  exit 1
fi
echo "All $n cases as expected."
