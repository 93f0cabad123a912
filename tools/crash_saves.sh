#!/bin/sh
# Crash test of the saves: plays the first launch (the reader picks English:
# the language is saved and the volume preferences are written) and kills the
# storybook at each write-related call into its data folder in turn, then
# checks that every file holds its old or its new content and that a restart
# finds the language or none, no damaged file and no stray temporary file.
#   tools/crash_saves.sh [BUILD_DIR]     (default build/)
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
APP="$BUILD/app/storybook"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/storybook-crash.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cc -shared -fPIC -O1 -o "$WORK/kill_at_write.so" "$ROOT/tools/crash/kill_at_write.c" -ldl

# The reader's first choice: pick English and reach the stage list.
cat >"$WORK/choose.json" <<'JSON'
{"steps": [{"frames": 2}, {"wait": 0.8},
  {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
  {"waitUntil": {"scene": "StageSelect"}, "timeout": 3}, {"wait": 0.5}]}
JSON
# A restart: a few frames, and the scene it opens.
cat >"$WORK/restart.json" <<'JSON'
{"steps": [{"frames": 3}]}
JSON

# The state before the run: a music volume set earlier, nothing else.
fresh() {
  rm -rf "$WORK/data"
  mkdir -p "$WORK/data"
  printf '{\n  "Musica": 20\n}\n' >"$WORK/data/preferences.json"
}

play() {
  CRASH_DIR="$WORK/data" CRASH_KILL_AT="$1" LD_PRELOAD="$WORK/kill_at_write.so" \
    "$APP" --headless --data-dir "$WORK/data" --assets "$BUILD/assets" \
    --script "$WORK/choose.json" --screenshots "$WORK/shots" >"$WORK/run.log" 2>&1
}

# What the data folder holds: "language=<n|none> prefs=<ok|...>", with the
# reason when a file is neither its old nor its new content.
inspect() {
  python3 - "$WORK/data" <<'PY'
import json, os, sys
folder = sys.argv[1]
out = []
lang = os.path.join(folder, "SysLanguage.dat")
if os.path.exists(lang):
    data = open(lang, "rb").read()
    # The value is the Int32 just before the closing record.
    out.append("language=%d" % int.from_bytes(data[-5:-1], "little", signed=True)
               if len(data) > 5 and data[-1] == 0x0B else "language=DAMAGED")
else:
    out.append("language=none")
try:
    prefs = json.load(open(os.path.join(folder, "preferences.json")))
    bad = [k for k, v in prefs.items() if not isinstance(v, int)]
    out.append("prefs=ok" if prefs.get("Musica") == 20 and not bad else "prefs=CHANGED")
except Exception as e:
    out.append("prefs=DAMAGED")
# Anything but the files the app keeps is stray: temporary files of a cut
# short save, a write check, or a name nobody expected.
kept = {"preferences.json", "SysLanguage.dat", "PlayerData.dat"}
stray = [n for n in os.listdir(folder) if n not in kept]
out.append("stray=" + (",".join(sorted(stray)) if stray else "none"))
print(" ".join(out))
PY
}

# The calls the whole run makes, listed once.
fresh
CRASH_DIR="$WORK/data" CRASH_KILL_AT=0 LD_PRELOAD="$WORK/kill_at_write.so" \
  "$APP" --headless --data-dir "$WORK/data" --assets "$BUILD/assets" \
  --script "$WORK/choose.json" --screenshots "$WORK/shots" >"$WORK/calls.log" 2>&1 || {
  echo "crash test: the uninterrupted run failed" >&2
  cat "$WORK/calls.log" >&2
  exit 1
}
grep '^crash-call ' "$WORK/calls.log" >"$WORK/calls" || true
total=$(wc -l <"$WORK/calls")
echo "crash test: $total write-related calls into the data folder; killing at each"
printf '%-4s %-8s %-34s %-40s %s\n' "n" "call" "file" "after the kill" "after a restart"
failed=0
n=1
while [ "$n" -le "$total" ]; do
  line=$(sed -n "${n}p" "$WORK/calls")
  call=$(echo "$line" | cut -d' ' -f3)
  file=$(basename "$(echo "$line" | cut -d' ' -f4-)")
  fresh
  status=0
  play "$n" || status=$?
  if [ "$status" -ne 137 ]; then
    echo "crash test: call $n did not kill the run (status $status)" >&2
    failed=1
  fi
  killed=$(inspect)
  "$APP" --headless --data-dir "$WORK/data" --assets "$BUILD/assets" \
    --script "$WORK/restart.json" --screenshots "$WORK/shots" >"$WORK/restart.log" 2>&1 || true
  restarted=$(inspect)
  printf '%-4s %-8s %-34s %-40s %s\n' "$n" "$call" "$file" "$killed" "$restarted"
  case "$killed $restarted" in
    *DAMAGED* | *CHANGED* | *language=[013]*) failed=1 ;;
  esac
  case "$restarted" in
    *"stray=none"*) ;;
    *) failed=1 ;;
  esac
  n=$((n + 1))
done
if [ "$failed" -ne 0 ]; then
  echo "crash test: FAILED (see the table above)" >&2
  exit 1
fi
echo "crash test: every kill left the old or the new content and a clean folder after restart"
