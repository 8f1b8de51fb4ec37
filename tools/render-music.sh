#!/bin/sh
# Renders the scores in assets/music to seamless, equally loud Ogg loops.
#
#   tools/render-music.sh                 every score
#   tools/render-music.sh brisel galine   these dolls only
#
# Debian packages: abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools
# Set SOUNDFONT if FluidR3_GM.sf2 is elsewhere. A score keeps to one tempo.
set -eu
export LC_ALL=C

music=$(cd "$(dirname "$0")/../assets/music" && pwd)
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
rate=44100
loudness=-22 # dB RMS, after the weighting in `level`
ceiling=-1.5 # dB peak, which leaves room for the encoder's overshoot

[ -r "$soundfont" ] || { echo "no sound font at $soundfont" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM

# The length of a MIDI file in samples, to the nearest quaver (240 ticks).
loop_length() {
    mftext "$1" | awk -F '[= ]+' -v rate=$rate '
        /Tempo/ { crotchet = $NF / 1e6 }
        /end of track/ && $2 > ticks { ticks = $2 }
        END { printf "%.0f", int(ticks / 240 + 0.5) / 2 * crotchet * rate }'
}

# The gain in dB that brings a file to the common loudness. Like the ear, the
# measure discounts deep bass and favours treble. Fails if the file would clip.
level() {
    rms=$(sox "$1" -n highpass 60 treble 4 1500 stats 2>&1 | awk '/^RMS lev/ { print $4 }')
    peak=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev/ { print $4 }')
    awk "BEGIN { gain = $loudness - ($rms); print gain; exit ($peak + gain > $ceiling) }"
}

render() {
    abc2midi "$1" -o "$tmp/score.mid" >"$tmp/log"
    if grep -E '^(Error|Warning)' "$tmp/log" >&2; then exit 1; fi
    fluidsynth -niq -r $rate -g 0.3 -O s32 -C 0 \
        -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 \
        -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
        -F "$tmp/take.wav" "$soundfont" "$tmp/score.mid"

    # Whatever rings on after the last bar is mixed into the first.
    length=$(loop_length "$tmp/score.mid")
    sox "$tmp/take.wav" "$tmp/clean.wav" highpass 35
    sox "$tmp/clean.wav" "$tmp/tail.wav" trim "${length}s" fade 0 -0 0.5
    sox -m -v 1 "$tmp/clean.wav" -v 1 "$tmp/tail.wav" "$tmp/loop.wav" trim 0 "${length}s"

    gain=$(level "$tmp/loop.wav") || { echo "$1: too peaky; soften its accents" >&2; exit 1; }
    sox -R "$tmp/loop.wav" -b 16 "$tmp/level.wav" gain "$gain"
    # A fixed serial number makes the same score give the same bytes.
    oggenc -Q -q 1.5 --serial 1 -o "${1%.abc}.ogg" "$tmp/level.wav"
    echo "${1%.abc}.ogg"
}

if [ $# -eq 0 ]; then
    for score in "$music"/*_music.abc; do render "$score"; done
else
    for doll; do render "$music/${doll}_music.abc"; done
fi
