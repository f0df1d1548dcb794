# Sourced by the scripts that run the game under a sound server as a desktop
# session has it: start_sound_server FOLDER CONDITION starts one in its own
# runtime folder below FOLDER, stop_sound_server ends it, spans_ms and
# wav_spans_ms measure the sounds of a recording and of a WAV file. CONDITION is none (no
# server: the game finds no device), dummy (SDL's dummy driver), pulseaudio or
# pipewire (PipeWire, WirePlumber and pipewire-pulse on the session bus, a
# private one of their own where none is named); both servers get a null sink
# as the default sink. A server that does not come up in time fails the script
# at once, saying what it waited for.
sound_servers=
sound_wait=${sound_wait:-90}

# Waits up to $1 seconds for the command to succeed, or fails saying that $2
# did not happen, with the servers' logs.
sound_wait_for() {
  local limit=$1 what=$2
  shift 2
  local end=$((SECONDS + limit))
  until "$@"; do
    if [ $SECONDS -ge $end ]; then
      echo "FAIL: $what within $limit s"
      tail -n 20 "$sound_folder"/*.log 2>/dev/null || true
      exit 1
    fi
    sleep 0.05
  done
}

sound_server_answers() { pactl info >/dev/null 2>&1; }
null_sink_listed() { pactl list short sinks 2>/dev/null | grep -q nullsink; }
session_bus_answers() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetId >/dev/null 2>&1
}

start_sound_server() {
  local folder=$1 condition=$2
  sound_folder=$folder
  export XDG_RUNTIME_DIR=$folder/runtime-$condition
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # No server ever starts by itself.
  printf 'autospawn = no\n' >"$folder/client.conf"
  export PULSE_CLIENTCONFIG=$folder/client.conf
  unset PULSE_SERVER PIPEWIRE_REMOTE SDL_AUDIODRIVER
  case $condition in
  none | dummy)
    export PULSE_SERVER=unix:$folder/no-sound-server PIPEWIRE_REMOTE=no-sound-server
    if [ "$condition" = dummy ]; then export SDL_AUDIODRIVER=dummy; fi
    return ;;
  pulseaudio)
    pulseaudio --daemonize=no --exit-idle-time=-1 -n \
      --load=module-native-protocol-unix --log-target=stderr 2>"$folder/pulseaudio.log" &
    sound_servers=$! ;;
  pipewire)
    if ! session_bus_answers; then
      dbus-daemon --session --nofork --print-address=3 3>"$folder/bus" 2>/dev/null &
      sound_servers=$!
      sound_wait_for "$sound_wait" "the session bus did not name its address" test -s "$folder/bus"
      export DBUS_SESSION_BUS_ADDRESS
      DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus")
      sound_wait_for "$sound_wait" "the session bus did not answer" session_bus_answers
    fi
    pipewire 2>"$folder/pipewire.log" &
    sound_servers="$sound_servers $!"
    sound_wait_for "$sound_wait" "PipeWire did not open its socket" \
      test -S "$XDG_RUNTIME_DIR/pipewire-0"
    wireplumber 2>"$folder/wireplumber.log" &
    sound_servers="$sound_servers $!"
    pipewire-pulse 2>"$folder/pipewire-pulse.log" &
    sound_servers="$sound_servers $!" ;;
  *) echo "unknown sound condition $condition" >&2; return 1 ;;
  esac
  if declare -F at_exit >/dev/null; then at_exit stop_sound_server; fi
  local server=PulseAudio
  [ "$condition" = pulseaudio ] || server="PipeWire's pulse server"
  # Asked before its socket is there, a client makes the server's folder of the
  # runtime folder itself, and pipewire-pulse then refuses to start.
  sound_wait_for "$sound_wait" "$server did not open its socket" \
    test -S "$XDG_RUNTIME_DIR/pulse/native"
  sound_wait_for "$sound_wait" "$server did not answer" sound_server_answers
  sound_wait_for "$sound_wait" "$server did not take the null sink" \
    pactl load-module module-null-sink sink_name=nullsink
  sound_wait_for "$sound_wait" "$server did not list the null sink" null_sink_listed
  sound_wait_for "$sound_wait" "$server did not make the null sink its default" \
    pactl set-default-sink nullsink
}

stop_sound_server() {
  if [ -n "$sound_servers" ]; then
    # A server stopped with SIGSTOP would never see its SIGTERM.
    # shellcheck disable=SC2086
    kill -CONT $sound_servers 2>/dev/null || true
    # shellcheck disable=SC2086
    kill $sound_servers 2>/dev/null || true
    # shellcheck disable=SC2086
    wait $sound_servers 2>/dev/null || true
  fi
  sound_servers=
}

# The span of each sound in a recording (FILE from byte OFFSET), from its first
# to its last sample above a fortieth of full scale, in milliseconds, one line
# each; sounds are at least 100 ms apart. 22050 samples per second, mono, 16 bits.
spans_ms() {
  od -An -v -td2 -w2 -j "$2" "$1" | awk '
    function end_sound() { if (first) printf "%d\n", (last - first + 1) / 22.05; first = 0 }
    { v = $1 < 0 ? -$1 : $1 }
    v > 800 { if (first && NR - last > 2205) end_sound(); if (!first) first = NR; last = NR }
    END { end_sound() }'
}
# What a sink played last is still on its way to its recorder: whether half a
# second more of the monitor (22050 two-byte samples a second) has been
# recorded into FILE than the BYTES it held.
recorded_half_a_second_beyond() { [ "$(stat -c %s "$1")" -ge $(($2 + 22050)) ]; }
# The same of a WAV file's samples, which follow its "data" tag and length.
wav_spans_ms() {
  spans_ms "$1" $(($(grep -obUa data "$1" | head -n 1 | cut -d: -f1) + 8))
}
