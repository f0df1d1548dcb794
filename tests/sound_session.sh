# Sourced by the scripts that run the game under a sound server as a desktop
# session has it: start_sound_server FOLDER CONDITION starts one in its own
# runtime folder below FOLDER, stop_sound_server ends it, spans_ms and
# wav_spans_ms measure the sounds of a recording and of a WAV file. CONDITION is none (no
# server: the game finds no device), dummy (SDL's dummy driver), pulseaudio or
# pipewire (PipeWire, WirePlumber and pipewire-pulse on a private session
# bus); both servers get a null sink as the default sink.
sound_servers=

start_sound_server() {
  local folder=$1 condition=$2
  export XDG_RUNTIME_DIR=$folder/runtime-$condition
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # No server ever starts by itself.
  printf 'autospawn = no\n' >"$folder/client.conf"
  export PULSE_CLIENTCONFIG=$folder/client.conf
  unset PULSE_SERVER PIPEWIRE_REMOTE SDL_AUDIODRIVER DBUS_SESSION_BUS_ADDRESS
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
    dbus-daemon --session --nofork --print-address=3 3>"$folder/bus" 2>/dev/null &
    sound_servers=$!
    for _ in $(seq 100); do [ -s "$folder/bus" ] && break; sleep 0.05; done
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus")
    pipewire 2>"$folder/pipewire.log" &
    sound_servers="$sound_servers $!"
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.05; done
    wireplumber 2>"$folder/wireplumber.log" &
    sound_servers="$sound_servers $!"
    pipewire-pulse 2>"$folder/pipewire-pulse.log" &
    sound_servers="$sound_servers $!" ;;
  *) echo "unknown sound condition $condition" >&2; return 1 ;;
  esac
  for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pactl load-module module-null-sink sink_name=nullsink >/dev/null
  for _ in $(seq 100); do pactl list short sinks | grep -q nullsink && break; sleep 0.05; done
  pactl set-default-sink nullsink
}

stop_sound_server() {
  if [ -n "$sound_servers" ]; then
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
# The same of a WAV file's samples, which follow its "data" tag and length.
wav_spans_ms() {
  spans_ms "$1" $(($(grep -obUa data "$1" | head -n 1 | cut -d: -f1) + 8))
}
