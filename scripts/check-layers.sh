#!/usr/bin/env bash
# Fails when a source file of the program includes a file of a layer above
# its own. The layers, bottom up:
#   platform/core -> records -> engines -> play -> dialogs and shell,
# with platform/gui usable by play and above. It reads the source files
# (*.h, *.cpp, *.inc) git tracks and those it does not track yet, so that it
# can run before a commit; a file the ignore rules leave out stays out, and a
# tracked file no longer on disk is skipped. A file it cannot read (a link to
# nothing or to a folder, a folder in a file's place, a name holding a line
# break) fails the check. It reads both forms of include:
# every "..." one, and every <...> one whose path starts with one of the
# program's own top folders (platform, records, engines, play, dialogs, shell,
# tests, tools, bench); the two forms meet the same rules, and the system's
# and Qt's headers (<vector>, <QString>, <gtest/gtest.h>) stay allowed. An
# include names its file from the repository root (or, in the "..." form
# without a folder, a file beside the includer); one that climbs with ".." is
# refused everywhere. Also refused: an include from one kind's folder into
# another kind's (play/sudoku into play/kakuro, dialogs/sudoku into
# dialogs/kakuro, engines/latin into engines/sums; shared code lives in the
# layer's shared folder), an include from a layer's shared part (whatever lies
# outside its kinds' folders: engines/ beside latin and sums, play/shared,
# dialogs/ itself) into one of its kinds' folders, two folders of one layer
# that include each other (shell and dialogs), a tool or benchmark that
# includes a test file, and an engine's inside (engines/<family>/detail/)
# included from outside that engine's folder and its tests. Tests may include
# anything else.
# With a folder as its argument it checks the git tree there instead of this
# repository (its own test does so).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Each file goes on as a line of its own, "F" and its name (so a name holding
# a line break cannot); the next step reads it by that name alone and hands
# on its include lines numbered ("12:#include ..."), so that no character of
# a name (a colon, say) is taken for part of a line. A file that cannot be
# read is named where that is found, and a line "U" fails the check. The
# list is taken whole first: when git cannot give it, the check stops there
# with git's own message.
list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp' '*.inc' >"$list"
while IFS= read -r -d '' f; do
  # A tracked file no longer on disk (not even as a link) is skipped.
  if [ ! -e "$f" ] && [ ! -L "$f" ]; then continue; fi
  if [[ $f == *$'\n'* ]]; then
    printf '%s: cannot be read: its name holds a line break\n' "$f" >&2
    echo U
  elif [ ! -f "$f" ]; then
    printf '%s: cannot be read: not a file (a folder, or a link to nothing or to a folder)\n' "$f" >&2
    echo U
  else
    printf 'F%s\n' "$f"
  fi
done <"$list" |
  # Hands on each file's "F" line, then its include lines.
  awk '
    $0 == "U" { print; next }
    {
      print
      file = substr($0, 2); n = 0
      while ((got = (getline text < file)) > 0) {
        ++n
        if (text ~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/) print n ":" text
      }
      close(file)
      if (got < 0) { printf "%s: cannot be read\n", file > "/dev/stderr"; print "U" }
    }' |
  awk '
    # The folder of a kind within its layer, or "" for a shared folder.
    function kindDir(path) {
      if (path ~ /^play\/(sudoku|kakuro|futoshiki|hexagon)\//) { d = path; sub(/^play\//, "", d); sub(/\/.*$/, "", d); return "play/" d }
      if (path ~ /^engines\/(latin|sums)\//) { d = path; sub(/^engines\//, "", d); sub(/\/.*$/, "", d); return "engines/" d }
      if (path ~ /^dialogs\/(sudoku|kakuro|futoshiki|hexagon)\//) { d = path; sub(/^dialogs\//, "", d); sub(/\/.*$/, "", d); return "dialogs/" d }
      return ""
    }
    function topDir(path) { t = path; sub(/\/.*$/, "", t); return t }
    function allowed(file) {
      if (file ~ /^platform\/core\//) return "platform/core"
      if (file ~ /^platform\/gui\//) return "platform/core platform/gui"
      if (file ~ /^records\//) return "platform/core records"
      if (file ~ /^engines\//) return "platform/core records engines"
      if (file ~ /^play\//) return "platform/core platform/gui records engines play"
      if (file ~ /^(dialogs|shell)\//) return "platform/core platform/gui records engines play dialogs shell"
      return ""
    }
    # A path as one word for the shell, whatever it holds ($, `, quotes):
    # in single quotes, each single quote of its own closed, escaped and
    # opened again.
    function Quoted(p,    q, n, bits, out, j) {
      q = sprintf("%c", 39)
      n = split(p, bits, q)
      out = bits[1]
      for (j = 2; j <= n; ++j) out = out q "\\" q q bits[j]
      return q out q
    }
    /^F/ { file = substr($0, 2); next }
    $0 == "U" { unread = 1; next }
    {
      line = $0; sub(/:.*$/, "", line)
      inc = substr($0, length(line) + 2)
      sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", inc)
      if (substr(inc, 1, 1) == "<") {
        # The angle form: only the headers of the program itself.
        sub(/^</, "", inc); sub(/>.*$/, "", inc)
        if (inc !~ /^(platform|records|engines|play|dialogs|shell|tests|tools|bench)\//) next
        shown = "<" inc ">"
      } else {
        sub(/^"/, "", inc); sub(/".*$/, "", inc)
        shown = "\"" inc "\""
      }
      layers = allowed(file)
      bad = ""
      if (inc ~ /\.\./) {
        bad = "climbs with .."
      } else if (layers != "") {
        if (inc !~ /\//) {
          dir = file; sub(/\/[^\/]*$/, "", dir)
          if (system("test -f " Quoted(dir "/" inc)) != 0) bad = "names no file beside it"
        } else {
          ok = 0
          n = split(layers, list, " ")
          for (i = 1; i <= n; ++i) if (index(inc, list[i] "/") == 1) ok = 1
          if (!ok) { top = file; sub(/\/.*$/, "", top); bad = "is above the layer of " top }
        }
      }
      if (bad == "" && inc ~ /\//) {
        from = kindDir(file); to = kindDir(inc)
        if (from != "" && to != "" && from != to && topDir(from) == topDir(to)) bad = "reaches from " from " into " to
        # The shared part of a layer serves all its kinds and includes none:
        # engines_common lies below each family, and within play and dialogs
        # (one library each) nothing but this check keeps it so.
        if (from == "" && to != "" && topDir(file) == topDir(to)) {
          dir = file; sub(/\/[^\/]*$/, "", dir)
          bad = "reaches from " dir " into " to
        }
        if (file ~ /^(tools|bench)\// && inc ~ /^tests\//) bad = "is a test file"
        if (inc ~ /^engines\/[^\/]+\/detail\//) {
          eng = inc; sub(/\/detail\/.*$/, "", eng)
          test = eng; sub(/^engines\//, "tests/engines/", test)
          if (index(file, eng "/") != 1 && index(file, test "/") != 1) bad = "is inside another engine"
        }
        ft = topDir(file); it = topDir(inc)
        if ((ft == "shell" || ft == "dialogs") && (it == "shell" || it == "dialogs") && ft != it) uses[ft "->" it] = uses[ft "->" it] file ":" line " "
      }
      if (bad != "") { printf "%s:%s: include %s %s\n", file, line, shown, bad > "/dev/stderr"; status = 1 }
    }
    END {
      if (("shell->dialogs" in uses) && ("dialogs->shell" in uses)) {
        printf "shell and dialogs include each other: %s and %s\n", uses["shell->dialogs"], uses["dialogs->shell"] > "/dev/stderr"
        status = 1
      }
      if (unread) print "Source files cannot be read (see above)." > "/dev/stderr"
      if (status) print "Includes climb a layer (see above)." > "/dev/stderr"
      if (unread || status) exit 1
      print "Layers: no include climbs."
    }'
