#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; the
# packages named as arguments too.
set -euo pipefail
pkgs=(git g++ cmake ninja-build pkg-config qt6-base-dev libgl1-mesa-dev fonts-liberation fontconfig
      googletest libgtest-dev libbenchmark-dev xvfb xauth "$@")
# How long to wait for another package manager run (an automatic upgrade, a
# software centre) that holds the package locks, in seconds.
LOCK_WAIT=${LOCK_WAIT:-300}

# One query for all of them, so that a run with everything in place costs
# next to nothing.
installed=$'\n'$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${pkgs[@]}" 2>/dev/null || true)$'\n'
missing=()
for p in "${pkgs[@]}"; do
  [[ $installed == *$'\n'"$p installed"$'\n'* ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
deadline=$((SECONDS + LOCK_WAIT))

# Runs apt-get; while another run holds the package lists' or dpkg's lock,
# tries again every few seconds until the deadline (apt-get's own lock
# timeout covers dpkg's lock only, not the lists' lock that "update" takes).
apt_get() {
  local err status waited=""
  while :; do
    status=0
    { err=$($SUDO env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 "$@" 2>&1 1>&3 3>&-); } 3>&1 || status=$?
    if ((status != 0)) && grep -q "Could not get lock" <<<"$err"; then
      if ((SECONDS < deadline)); then
        [ -n "$waited" ] || echo "Waiting for another package manager to finish (giving up after $LOCK_WAIT s)…" >&2
        waited=1
        sleep 3
        continue
      fi
      echo "Another package manager still holds the package lock after $LOCK_WAIT s; try again when it has finished." >&2
    elif [ -n "$waited" ]; then
      echo "The other package manager has finished; going on." >&2
    fi
    [ -z "$err" ] || printf '%s\n' "$err" >&2
    return "$status"
  done
}

echo "Installing ${missing[*]}" >&2
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
