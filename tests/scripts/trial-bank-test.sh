#!/usr/bin/env bash
# The trial's bank as scripts/run starts it: its banner, a clean end, and a port that is taken.
#     trial-bank-test.sh <test_bank> <source folder> <certificates folder>
set -uo pipefail
program=$1 source=$2 certificates=$3
work=$(mktemp -d)
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
holder=
cleanup() { [ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# shellcheck source=/dev/null
. "$source/scripts/trial-bank.sh"

# A port nothing listens on now.
free_port() {
  local port
  for _ in $(seq 1 200); do
    port=$((20000 + RANDOM % 20000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
  return 1
}

# The banner names the activation key the bank expects, and how to start afresh.
banner=$(trial_banner kestrin https 8443 7N4K2QX "$work/trial")
grep -q "activation key 7N4K2QX" <<<"$banner" || fail "banner without the activation key: $banner"
grep -q "rm -rf $work/trial" <<<"$banner" || fail "banner without how to start afresh: $banner"

# One run at a time holds the trial's folder.
( trial_lock "$work/trial" && exec sleep 30 ) &
locker=$!
for _ in $(seq 1 100); do [ -e "$work/trial/.lock" ] && break; sleep 0.05; done
sleep 0.2
if ( trial_lock "$work/trial" ) 2>"$work/out"; then fail "a second run took the trial's folder"; fi
grep -q "Another trial run is using $work/trial" "$work/out" || fail "no word on the other run: $(cat "$work/out")"
kill "$locker" 2>/dev/null; wait "$locker" 2>/dev/null
( trial_lock "$work/trial" ) || fail "the folder stays held after the other run ended"

# Started, it listens; stopped, it leaves no socket in the temporary folder, also when the bank ends
# by its own on a signal (nobody removing the socket after it).
port=$(free_port)
if trial_bank_start "$program" "trial-test-$$" "$port" "$certificates" "$work/state" >"$work/out" 2>&1; then
  [ -S "$TMPDIR/trial-test-$$" ] || fail "no socket while the bank runs"
  pid=$trial_bank_pid
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null
  [ -e "$TMPDIR/trial-test-$$" ] && fail "the bank ended on SIGTERM and left its socket"
  trial_bank_pid=
  trial_bank_stop
else
  fail "the bank did not start: $(cat "$work/out")"
fi
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"

# A port already taken (here by another bank): a prompt message naming the port and how to choose
# another, and no socket of the refused bank.
port=$(free_port)
"$program" --sms-gateway "holder-$$" --web-port "$port" --certificates "$certificates" >"$work/holder" 2>&1 &
holder=$!
for _ in $(seq 1 600); do [ -S "$TMPDIR/holder-$$" ] && break; sleep 0.05; done
[ -S "$TMPDIR/holder-$$" ] || fail "the bank holding the port did not start: $(cat "$work/holder")"
started=$SECONDS
if trial_bank_start "$program" "trial-taken-$$" "$port" "$certificates" "$work/state" >"$work/out" 2>&1; then
  fail "the bank started on a taken port"
  trial_bank_stop
fi
grep -q "port $port is taken" "$work/out" || fail "no message naming port $port: $(cat "$work/out")"
grep -q "HALVORA_TRIAL_WEB_PORT=" "$work/out" || fail "no word on choosing another port: $(cat "$work/out")"
[ $((SECONDS - started)) -lt 20 ] || fail "the taken port took $((SECONDS - started)) s to report"
[ -e "$TMPDIR/trial-taken-$$" ] && fail "the refused bank left its socket"
kill -TERM "$holder"
wait "$holder" 2>/dev/null
holder=
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"

[ "$failures" = 0 ] && echo "trial bank: all checks passed"
exit "$failures"
