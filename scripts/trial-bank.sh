# Starting and stopping the trial's test bank; sourced by scripts/run (and by its test).
#
# trial_bank_start <test_bank> <gateway name> <web port> <certificates> <state folder>
#   starts the bank in the background (its pid in trial_bank_pid) and returns once its gateway's socket
#   is there, which the bank makes last, when everything else listens. A bank that ends before then
#   is reported, naming the port when the port was taken, and the function fails.
# trial_bank_stop
#   ends the bank, waits for it, and leaves no socket behind.
# trial_lock <trial folder>
#   holds the folder for this run (until the shell ends); fails, saying so, when another run holds it.
# trial_banner <edition> <URL scheme> <web port> <activation key> <trial folder>
#   what the user needs to know before the client opens.

trial_bank_pid=
trial_bank_socket=

trial_lock() {
  local folder=$1
  mkdir -p "$folder"
  exec 9>"$folder/.lock"
  if ! flock -n 9; then
    echo "Another trial run is using $folder; end it first." >&2
    return 1
  fi
}

trial_bank_start() {
  local program=$1 gateway=$2 port=$3 certificates=$4 state=$5
  trial_bank_socket="${TMPDIR:-/tmp}/$gateway"
  "$program" --sms-gateway "$gateway" --web-port "$port" --certificates "$certificates" --state "$state" &
  trial_bank_pid=$!
  local status
  for _ in $(seq 1 600); do
    [ -S "$trial_bank_socket" ] && return 0
    if ! kill -0 "$trial_bank_pid" 2>/dev/null; then
      status=0
      wait "$trial_bank_pid" || status=$?
      trial_bank_pid=
      if [ "$status" = 3 ]; then
        echo "The trial's web-service port $port is taken (by another trial run, or another program)." >&2
        echo "Choose another port, for example: HALVORA_TRIAL_WEB_PORT=$((port + 1)) scripts/run" >&2
      else
        echo "The test bank did not start (exit status $status); its messages are above." >&2
      fi
      return 1
    fi
    sleep 0.05
  done
  echo "The test bank did not open its SMS gateway within 30 s." >&2
  trial_bank_stop
  return 1
}

trial_bank_stop() {
  if [ -n "$trial_bank_pid" ]; then
    kill "$trial_bank_pid" 2>/dev/null || true
    wait "$trial_bank_pid" 2>/dev/null || true
    trial_bank_pid=
  fi
  # The bank removes its socket when it ends; a bank that was killed outright leaves it.
  [ -z "$trial_bank_socket" ] || rm -f "$trial_bank_socket"
}

trial_banner() {
  local edition=$1 scheme=$2 port=$3 key=$4 folder=$5
  cat <<EOF
Trial run of the $edition edition against the test bank, by SMS or by web service on port $port.
For the web service choose it on the send-type screen and enter the address localhost:$port (sorbel),
or the address 127.0.0.1 and the port $port (tarvin); see the README for the editions whose web
service a $scheme build reaches. An activation by mobile number takes the activation key $key.
The trial goes on where it stopped; to start afresh (first run, a bank that knows no client):
  rm -rf $folder
EOF
}
