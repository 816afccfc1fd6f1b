#!/usr/bin/env bash
# Regenerates every clip in content/sounds from the recipes in this folder.
#
# Run it from the source tree: bash content/sounds/recipes/make-sounds.sh [name...]
# With names (e.g. "shot" or "in_game_music") only those clips are made.
# The authoring tools are listed in tools/packages-authoring.txt; a player's build
# only ever reads the committed .ogg files.
#
# Every step is repeatable: sox runs without dither and with fixed noise seeds,
# fluidsynth renders offline, and each Ogg stream gets a serial derived from its name,
# so the same tools give the same bytes.
set -euo pipefail

recipes=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sounds=$(dirname "$recipes")
root=$(cd "$sounds/../.." && pwd)
readonly recipes sounds root

# The bake copies this folder into the build; regenerating there would only
# overwrite a copy, so refuse anywhere but the source tree.
if [[ ! -f $root/CMakeLists.txt || ! -f $root/tools/packages-authoring.txt ]]; then
    echo "make-sounds.sh: run me from the source tree (content/sounds/recipes)" >&2
    exit 1
fi

readonly soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
for tool in sox soxi abc2midi fluidsynth oggenc od awk; do
    command -v "$tool" >/dev/null || {
        echo "make-sounds.sh: missing $tool (see tools/packages-authoring.txt)" >&2
        exit 1
    }
done
[[ -f $soundfont ]] || { echo "make-sounds.sh: missing $soundfont" >&2; exit 1; }

readonly rate=44100
readonly fx_loudness_lufs=-14    # loudest 400 ms window of an effect
readonly music_loudness_lufs=-20 # whole loop, gated
readonly peak_ceiling_db=-1.5    # leaves room for the encoder's overshoot
readonly fx_quality=5
readonly music_quality=4
# Music is written at 120 beats a minute in 4/4: one bar is exactly two seconds.
readonly bar_samples=$((2 * rate))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox without dither (-D) and with seeded noise (-R), writing 32-bit float so that
# nothing is rounded between steps.
sx() { sox -D -R -V2 "$@"; }
readonly f32=(-r "$rate" -e floating-point -b 32)

# new OUT EFFECTS...: a mono layer made from nothing.
new() {
    local out=$1
    shift
    sx -n "${f32[@]}" -c 1 "$out" "$@"
}

# mix OUT IN GAIN [IN GAIN]...: sums layers (shorter ones end in silence).
mix() {
    local out=$1
    shift
    local args=()
    while (($#)); do
        args+=(-v "$2" "$1")
        shift 2
    done
    if ((${#args[@]} == 2)); then
        sx "${args[@]}" "${f32[@]}" "$out"
    else
        sx -m "${args[@]}" "${f32[@]}" "$out"
    fi
}

# The loudness weighting filter of ITU-R BS.1770 (a high shelf and a high pass),
# designed for this sample rate.
kweighting() {
    awk -v r="$rate" 'BEGIN {
        pi = atan2(0, -1)
        f0 = 1681.974450955533; G = 3.999843853973347; Q = 0.7071752369554196
        K = sin(pi * f0 / r) / cos(pi * f0 / r); Vh = exp(G / 20 * log(10))
        Vb = exp(0.4996667741545416 * log(Vh)); a0 = 1 + K / Q + K * K
        printf "biquad %.15g %.15g %.15g 1 %.15g %.15g ", (Vh + Vb * K / Q + K * K) / a0,
            2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0, 2 * (K * K - 1) / a0,
            (1 - K / Q + K * K) / a0
        f0 = 38.13547087613982; Q = 0.5003270373253953
        K = sin(pi * f0 / r) / cos(pi * f0 / r); a0 = 1 + K / Q + K * K
        printf "biquad 1 -2 1 1 %.15g %.15g\n", 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0
    }'
}
read -ra kweight <<<"$(kweighting)"

# loudness FILE: prints "integrated max-momentary" in LUFS. Blocks are 400 ms with a
# 100 ms hop; the integrated figure uses the absolute (-70) and relative (-10) gates.
# A clip shorter than a block is measured as if followed by silence.
loudness() {
    local file=$1 channels
    channels=$(soxi -c "$file")
    sox -V1 "$file" -t raw -e floating-point -b 32 - "${kweight[@]}" pad 0 0.4 |
        od -An -v -tf4 -w$((4 * channels)) |
        awk -v hop=$((rate / 10)) '
            { for (i = 1; i <= NF; i++) e += $i * $i
              if (++n == hop) { E[k++] = e; e = 0; n = 0 } }
            END {
                if (n > 0) E[k++] = e
                top = -200; blocks = 0; sum = 0
                for (j = 0; j + 3 < k; j++) {
                    s = (E[j] + E[j + 1] + E[j + 2] + E[j + 3]) / (4 * hop)
                    l = s > 0 ? -0.691 + 10 * log(s) / log(10) : -200
                    if (l > top) top = l
                    if (l > -70) { B[blocks++] = s; sum += s }
                }
                if (blocks == 0) { printf "-200 %.2f\n", top; exit }
                gate = -0.691 + 10 * log(sum / blocks) / log(10) - 10
                sum = 0; kept = 0
                for (j = 0; j < blocks; j++)
                    if (-0.691 + 10 * log(B[j]) / log(10) > gate) { sum += B[j]; kept++ }
                printf "%.2f %.2f\n", -0.691 + 10 * log(sum / kept) / log(10), top
            }'
}

peak_db() {
    sox -V1 "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}

# encode NAME WAV KIND: brings the clip (KIND "fx" or "music") to its loudness and
# writes NAME.ogg beside this folder.
encode() {
    local name=$1 wav=$2 kind=$3 clean="$work/$1.clean.wav" final="$work/$1.final.wav"
    local measured peak gain target quality serial
    # The high pass only keeps offsets and rumble below hearing out of the file.
    sx "$wav" "${f32[@]}" "$clean" highpass 20
    measured=$(loudness "$clean")
    peak=$(peak_db "$clean")
    if [[ $kind == music ]]; then
        target=$music_loudness_lufs quality=$music_quality
        measured=${measured% *}
    else
        target=$fx_loudness_lufs quality=$fx_quality
        measured=${measured#* }
    fi
    gain=$(awk -v t="$target" -v m="$measured" -v p="$peak" -v c="$peak_ceiling_db" \
        'BEGIN { g = t - m; if (p + g > c) g = c - p; printf "%.2f", g }')
    sx "$clean" "${f32[@]}" "$final" gain "$gain"
    # Each stream's serial comes from its name so the file does not change between runs.
    serial=$(printf '%s' "$name" | cksum | awk '{ print $1 % 2147483647 }')
    oggenc -Q -q "$quality" -s "$serial" -o "$work/$name.ogg" "$final" 2>/dev/null
    peak=$(peak_db "$work/$name.ogg")
    if awk -v p="$peak" 'BEGIN { exit !(p > -0.3) }'; then
        echo "make-sounds.sh: $name decodes with a peak of $peak dBFS" >&2
        exit 1
    fi
    mv "$work/$name.ogg" "$sounds/$name.ogg"
    measured=$(loudness "$final")
    [[ $kind == music ]] && measured=${measured% *} || measured=${measured#* }
    printf '%-34s %6.2f s  %6s LUFS  peak %6s dBFS\n' "$name.ogg" \
        "$(soxi -D "$sounds/$name.ogg")" "$measured" "$peak"
}

# render_abc ABC MID WAV: MIDI through the General MIDI soundfont, dry (the room is
# added afterwards by sox so that it can wrap around a loop).
render_abc() {
    local abc=$1 mid=$2 wav=$3
    abc2midi "$abc" -o "$mid" >/dev/null
    fluidsynth -n -i -q -R 0 -C 0 -r "$rate" -g 0.6 -O float -T wav -F "$wav.raw.wav" \
        "$soundfont" "$mid" >/dev/null
    # fluidsynth's float header lacks an extension that sox warns about; rewrite it.
    sox -V1 "$wav.raw.wav" "${f32[@]}" "$wav"
}

# ---------------------------------------------------------------------------
# Music. Each tune is written as one repeat (|: ... :|), so abc2midi plays it
# twice; the second pass already carries the first pass's ringing notes and
# room, which is exactly what the loop point hears. Cutting out that pass gives
# a clip that loops without a seam.

music() {
    local name=$1 bars=$2 abc="$recipes/$1.abc" wav="$work/$1"
    render_abc "$abc" "$wav.mid" "$wav.dry.wav"
    local length=$((bars * bar_samples))
    sx "$wav.dry.wav" "${f32[@]}" "$wav.wav" \
        highpass 30 reverb 30 55 60 90 12 -4 trim "${length}s" "${length}s"
    encode "$name" "$wav.wav" music
}

make_master_scene_background_music() { music master_scene_background_music 40; }
make_main_screen_background_music() { music main_screen_background_music 24; }
make_in_game_music() { music in_game_music 24; }

# ---------------------------------------------------------------------------
# Jingles: short tunes on the same instruments, folded to mono.

# jingle NAME LENGTH FADE: renders NAME.abc, keeps LENGTH seconds, the last FADE fading.
jingle() {
    local name=$1 length=$2 fade=$3 wav="$work/$1"
    render_abc "$recipes/$name.abc" "$wav.mid" "$wav.dry.wav"
    sx "$wav.dry.wav" "${f32[@]}" "$wav.wav" remix 1,2 highpass 40 \
        reverb 35 50 50 100 8 -6 trim 0 "$length" fade t 0.002 "$length" "$fade"
}

make_win_popup() {
    jingle win_popup 2.1 0.5
    encode win_popup "$work/win_popup.wav" fx
}

make_level_completed() {
    jingle level_completed 1.55 0.4
    encode level_completed "$work/level_completed.wav" fx
}

make_lost_level() {
    jingle lost_level 1.6 0.45
    encode lost_level "$work/lost_level.wav" fx
}

make_open_gift() {
    local w=$work/gift
    jingle open_gift 1.1 0.35
    # The wrapping tears open just before the bells: a quick rising rustle.
    new "$w.rustle.wav" synth 0.16 whitenoise sinc -1500 synth 0.16 sine amod 900/4200 \
        highpass 600 fade q 0.03 0.16 0.1
    mix "$w.wav" "$w.rustle.wav" 0.35 "$work/open_gift.wav" 1
    encode open_gift "$w.wav" fx
}

# ---------------------------------------------------------------------------
# Effects, made from tones and noise. A fade of type "l" is an exponential decay
# reaching -100 dB at its end, the way struck and popped things die away. Noise that
# goes into a wide filter is made 10 dB down so that the filter has room to overshoot;
# noise swept through a narrow band (a low pass, then amplitude modulation by a sine
# that sets the band's centre) is made at full level, since the band keeps little of it.

# chime OUT HZ LENGTH DELAY [RATIO]: a small struck bell. Its upper partial sits at
# RATIO times the note (2.76 by default, the overtone of a free metal bar) and dies
# away three times faster, so the strike is bright and the ring is pure.
chime() {
    local out=$1 hz=$2 length=$3 delay=$4 ratio=${5:-2.76} upper short
    upper=$(awk -v f="$hz" -v r="$ratio" 'BEGIN { printf "%.2f", f * r }')
    short=$(awk -v l="$length" 'BEGIN { printf "%.4f", l / 3 }')
    new "$out.1.wav" synth "$length" sine "$hz" fade q 0.002 fade l 0 "$length" "$length"
    new "$out.2.wav" synth "$short" sine "$upper" fade q 0.001 fade l 0 "$short" "$short"
    mix "$out.bar.wav" "$out.1.wav" 0.8 "$out.2.wav" 0.2
    sx "$out.bar.wav" "${f32[@]}" "$out" pad "$delay"
}

# room OUT IN LENGTH FADE REVERB-ARGS...: puts IN in a small room and cuts it to
# LENGTH seconds, the last FADE of them fading out. The first 0.7 ms fade in, so that
# a sharp attack does not start the file with a step.
room() {
    local out=$1 in=$2 length=$3 fade=$4
    shift 4
    sx "$in" "${f32[@]}" "$out.wet.wav" pad 0 "$length" reverb "$@"
    sx "$out.wet.wav" "${f32[@]}" "$out" trim 0 "$length" fade q 0.0007 "$length" "$fade"
}

# squeeze OUT IN: a fast limiter with a millisecond of look-ahead. Struck sounds
# spend their energy in the first few milliseconds; holding those down lets the
# body of the sound reach the same loudness as the sustained effects.
squeeze() {
    sx "$2" "${f32[@]}" "$1" gain -n -1 compand 0.0003,0.02 3:-90,-90,-20,-20,0,-16 0 -90 0.001
}

make_normal_bubble_exploding() {
    local w=$work/pop
    # A bright "plip": as the skin breaks, the air inside rings up fast from a round
    # body to a glassy tone that dies away within a fifth of a second. The sweep is
    # padded in a pass of its own, so that it decays like a longer sound, then cut back.
    new "$w.sweep.wav" synth 0.07 sine 950/2500 pad 0 0.43
    sx "$w.sweep.wav" "${f32[@]}" "$w.chirp.wav" fade q 0.001 fade l 0 0.5 0.5 trim 0 0.07 \
        fade h 0 0.07 0.025
    new "$w.tail.wav" synth 0.14 sine 2500/2900 fade q 0.02 fade l 0 0.14 0.14 pad 0.045 0
    new "$w.low.wav" synth 0.07 sine 320/640 fade q 0.002 fade l 0 0.07 0.07
    # The snap of the skin itself, crisp but rounded off before the very top.
    new "$w.snap.wav" synth 0.03 whitenoise gain -10 sinc 2200-9000 fade l 0 0.03 0.03
    mix "$w.mix.wav" "$w.chirp.wav" 0.7 "$w.tail.wav" 0.3 "$w.low.wav" 0.3 "$w.snap.wav" 0.6
    squeeze "$w.dry.wav" "$w.mix.wav"
    room "$w.wav" "$w.dry.wav" 0.2 0.06 20 50 20 100 0 -10
    encode normal_bubble_exploding "$w.wav" fx
}

make_key_bubble_exploding() {
    local w=$work/key
    new "$w.pop.wav" synth 0.16 sine 460/1300 fade h 0.002 0.16 0.15
    new "$w.snap.wav" synth 0.025 whitenoise gain -10 sinc 1500-7000 fade l 0 0.025 0.025
    # A lock coming undone: three small bells climbing a major chord.
    chime "$w.bell0.wav" 1046.50 0.45 0.05
    chime "$w.bell1.wav" 1318.51 0.45 0.11
    chime "$w.bell2.wav" 1567.98 0.5 0.17
    mix "$w.dry.wav" "$w.pop.wav" 0.45 "$w.snap.wav" 0.6 "$w.bell0.wav" 0.24 \
        "$w.bell1.wav" 0.24 "$w.bell2.wav" 0.28
    room "$w.wav" "$w.dry.wav" 0.65 0.2 40 40 30 100 0 -8
    encode key_bubble_exploding "$w.wav" fx
}

make_bomb_creating() {
    local w=$work/bombmake
    # Something gathering: a warbling rise...
    new "$w.rise.wav" synth 0.34 triangle 190/760 tremolo 11 60 lowpass 2500 \
        fade q 0.05 0.34 0.06
    # ...that lands with a round "plop" and leaves a lit fuse fizzing.
    new "$w.plop.wav" synth 0.14 sine 360/170 fade q 0.002 fade l 0 0.14 0.14 pad 0.32
    new "$w.fuse.wav" synth 0.3 whitenoise gain -10 sinc 3000-8000 tremolo 37 70 \
        fade q 0.02 0.3 0.22 pad 0.34
    mix "$w.dry.wav" "$w.rise.wav" 0.5 "$w.plop.wav" 0.55 "$w.fuse.wav" 0.45
    room "$w.wav" "$w.dry.wav" 0.66 0.12 30 50 30 100 0 -10
    encode bomb_creating "$w.wav" fx
}

make_bomb_exploding() {
    local w=$work/boom
    # Weight from a falling sine, the blast from low and middle noise, and a little
    # crackle; all of it kept under 6 kHz so that it is full rather than harsh.
    new "$w.thump.wav" synth 0.5 sine 110/40 fade q 0.004 fade l 0 0.5 0.5
    new "$w.rumble.wav" synth 1.6 brownnoise gain -10 highpass 35 lowpass 700 \
        fade q 0.003 fade l 0 1.6 1.6 trim 0 0.8
    new "$w.blast.wav" synth 0.9 pinknoise gain -10 sinc 150-2500 \
        fade q 0.002 fade l 0 0.9 0.9 trim 0 0.4 fade t 0 0.4 0.1
    new "$w.crack.wav" synth 0.2 whitenoise gain -10 sinc 1800-6000 tremolo 45 80 \
        fade q 0.001 fade l 0 0.2 0.2
    # The body is squeezed so that it stays big for a moment; the thump and the crackle
    # go on top untouched and give the blast its punch.
    mix "$w.body.wav" "$w.rumble.wav" 1.6 "$w.blast.wav" 1.4
    squeeze "$w.body.squeezed.wav" "$w.body.wav"
    mix "$w.squeezed.wav" "$w.body.squeezed.wav" 1 "$w.thump.wav" 0.3 "$w.crack.wav" 0.25
    room "$w.wav" "$w.squeezed.wav" 0.75 0.2 30 60 40 100 0 -10
    encode bomb_exploding "$w.wav" fx
}

make_shot() {
    local w=$work/shot
    # A soft "fwip": a band of air swept upwards, with a faint tone in it.
    new "$w.air.wav" synth 0.14 whitenoise sinc -700 synth 0.14 sine amod 700/3200 \
        highpass 500 fade q 0.012 0.14 0.11
    new "$w.tone.wav" synth 0.09 sine 380/900 fade h 0.004 0.09 0.07
    mix "$w.mix.wav" "$w.air.wav" 4.5 "$w.tone.wav" 0.2
    squeeze "$w.dry.wav" "$w.mix.wav"
    room "$w.wav" "$w.dry.wav" 0.18 0.05 20 50 20 100 0 -10
    encode shot "$w.wav" fx
}

make_line_boost() {
    local w=$work/line
    # A whoosh along the row: air sweeping up and back down, swelling in the middle,
    # with a thin whistle riding on top.
    new "$w.up.wav" synth 0.34 whitenoise sinc -1400 synth 0.34 sine amod 400/3800 \
        highpass 250 fade q 0.2 0.34 0.06
    new "$w.down.wav" synth 0.4 whitenoise sinc -1400 synth 0.4 sine amod 3800/700 \
        highpass 250 fade q 0.05 0.4 0.35 pad 0.29
    new "$w.zing.wav" synth 0.5 sine 1200/2400 fade q 0.2 0.5 0.3 pad 0.1
    mix "$w.dry.wav" "$w.up.wav" 0.6 "$w.down.wav" 0.6 "$w.zing.wav" 0.06
    room "$w.wav" "$w.dry.wav" 0.75 0.1 30 50 40 100 0 -8
    encode line_boost "$w.wav" fx
}

make_column_boost() {
    local w=$work/column
    # A zap down the column: a falling buzzy tone and a crackle, rounded off above 5 kHz.
    # (The saw is made rising and turned round: sox's falling sawtooth sweep is broken.)
    new "$w.zap.wav" synth 0.42 sawtooth 140/1200 reverse gain -6 tremolo 32 60 sinc -5000 \
        fade q 0.003 fade l 0 0.42 0.41
    new "$w.sine.wav" synth 0.42 sine 2400/280 fade q 0.002 fade l 0 0.42 0.41
    new "$w.crackle.wav" synth 0.3 whitenoise gain -10 sinc 2000-6000 tremolo 70 90 \
        fade q 0.002 fade l 0 0.3 0.3
    mix "$w.mix.wav" "$w.zap.wav" 0.35 "$w.sine.wav" 0.35 "$w.crackle.wav" 0.5
    squeeze "$w.squeezed.wav" "$w.mix.wav"
    room "$w.wav" "$w.squeezed.wav" 0.55 0.12 30 50 40 100 0 -8
    encode column_boost "$w.wav" fx
}

make_hummer_boost() {
    local w=$work/hammer
    # A wooden mallet coming down: the knock of the head, a low thud under it and the
    # click of contact; then the mallet bounces once and the struck bubble pops.
    new "$w.thud.wav" synth 0.6 sine 160/60 fade q 0.002 fade l 0 0.6 0.6 trim 0 0.35
    new "$w.knock.wav" synth 0.35 sine 440 synth 0.35 sine mix 1180 \
        fade q 0.001 fade l 0 0.35 0.35 trim 0 0.2
    new "$w.wood.wav" synth 0.2 pinknoise gain -10 sinc 300-1800 \
        fade q 0.001 fade l 0 0.2 0.2 trim 0 0.12
    new "$w.click.wav" synth 0.03 whitenoise gain -10 sinc 1500-5000 fade l 0 0.03 0.03
    sx "$w.knock.wav" "${f32[@]}" "$w.bounce.wav" pad 0.13
    new "$w.pop.wav" synth 0.16 sine 520/1500 fade h 0.002 0.16 0.15 pad 0.07
    mix "$w.mix.wav" "$w.thud.wav" 0.35 "$w.knock.wav" 0.6 "$w.wood.wav" 1.2 \
        "$w.click.wav" 0.3 "$w.bounce.wav" 0.22 "$w.pop.wav" 0.3
    squeeze "$w.squeezed.wav" "$w.mix.wav"
    room "$w.wav" "$w.squeezed.wav" 0.5 0.12 20 60 20 100 0 -10
    encode hummer_boost "$w.wav" fx
}

make_reached_power_up() {
    local w=$work/power
    # A shimmering climb that lands on a bright arpeggio.
    new "$w.climb.wav" synth 0.45 triangle 330/1320 gain -6 tremolo 16 50 sinc -4000 \
        fade q 0.03 0.45 0.1
    chime "$w.ting0.wav" 1046.50 0.5 0.40
    chime "$w.ting1.wav" 1318.51 0.5 0.445
    chime "$w.ting2.wav" 1567.98 0.5 0.49
    chime "$w.ting3.wav" 2093.00 0.55 0.535
    mix "$w.dry.wav" "$w.climb.wav" 0.3 "$w.ting0.wav" 0.22 "$w.ting1.wav" 0.22 \
        "$w.ting2.wav" 0.22 "$w.ting3.wav" 0.22
    room "$w.wav" "$w.dry.wav" 0.95 0.25 40 50 50 100 0 -6
    encode reached_power_up "$w.wav" fx
}

make_a_2_b_coins() {
    local w=$work/coins
    # The two-note coin (B5 then E6) on a soft bell rather than a buzzer, with a few
    # sparkles above it.
    chime "$w.low.wav" 987.77 0.09 0 2
    chime "$w.high.wav" 1318.51 0.38 0.07 2
    chime "$w.spark1.wav" 4186.01 0.12 0.12 2
    chime "$w.spark2.wav" 5274.04 0.12 0.19 2
    chime "$w.spark3.wav" 6271.93 0.12 0.25 2
    mix "$w.mix.wav" "$w.low.wav" 0.4 "$w.high.wav" 0.45 "$w.spark1.wav" 0.06 \
        "$w.spark2.wav" 0.05 "$w.spark3.wav" 0.04
    squeeze "$w.squeezed.wav" "$w.mix.wav"
    room "$w.wav" "$w.squeezed.wav" 0.5 0.12 30 40 30 100 0 -10
    encode a_2_b_coins "$w.wav" fx
}

readonly all=(
    main_screen_background_music bomb_exploding bomb_creating
    key_bubble_exploding lost_level normal_bubble_exploding
    win_popup level_completed in_game_music reached_power_up
    a_2_b_coins open_gift master_scene_background_music shot
    column_boost line_boost hummer_boost
)

names=("$@")
((${#names[@]})) || names=("${all[@]}")
for name in "${names[@]}"; do
    if ! declare -F "make_$name" >/dev/null; then
        echo "make-sounds.sh: no recipe for $name" >&2
        exit 1
    fi
    "make_$name"
done
