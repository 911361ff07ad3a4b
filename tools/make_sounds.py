#!/usr/bin/env python3
"""Synthesises the game's sounds and music with sox into assets/Audio/<id>.ogg.

Usage: make_sounds.py [ID ...]   (all of them by default; the files are committed)

A score is a list of (start in seconds, gain, sox effects). sox renders each entry, and they are mixed here.
"""
import functools
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 44100
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "Audio"
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]

# ---- Instruments. A pitch is in semitones from middle C.


def hertz(pitch):
    return round(261.626 * 2 ** (pitch / 12), 2)


def struck(wave, frequency, seconds, attack=0.003):
    """The two fades make a decay that is fast at first and ends on zero."""
    tail = round(seconds - attack, 4)
    return f"synth {seconds} {wave} {frequency} gain -6 fade t {attack} {seconds} {tail} fade t 0 {seconds} {tail}"


def bell(at, pitch, gain=1.0, seconds=0.6):
    return [(at, gain, struck("sine", hertz(pitch), seconds)),
            (at, gain * 0.25, struck("sine", hertz(pitch + 12), seconds * 0.6)),
            (at, gain * 0.08, struck("sine", hertz(pitch + 19), seconds * 0.3))]


def marimba(at, pitch, gain=1.0, seconds=0.35):
    return [(at, gain, struck("sine", hertz(pitch), seconds)),
            (at, gain * 0.2, struck("sine", hertz(pitch + 24), 0.06))]


def reed(at, pitch, gain=1.0, seconds=0.3):
    return [(at, gain, struck("triangle", hertz(pitch), seconds, 0.012) + " lowpass 3000")]


def pad(at, pitch, gain, seconds):
    swell = f"fade h {seconds * 0.3:.3f} {seconds:.3f} {seconds * 0.5:.3f}"
    return [(at, gain, f"synth {seconds:.3f} triangle {hertz(pitch)} gain -6 lowpass 900 {swell}")]


def glide(at, start_hertz, end_hertz, seconds, gain=1.0):
    return [(at, gain, struck("sine", f"{start_hertz}/{end_hertz}", seconds))]


def noise(at, centre_hertz, seconds, gain=1.0):
    return [(at, gain, struck("whitenoise", "", seconds, 0.002) + f" bandpass {centre_hertz} 1.2q")]


def run(instrument, pitches, step, at=0.0, **options):
    return [part for i, pitch in enumerate(pitches) for part in instrument(at + i * step, pitch, **options)]


def rattle(count, step):
    """Capsules knocking together; the odd multipliers keep the pattern from repeating."""
    return [part for i in range(count) for part in
            marimba(i * step + i * 7 % 5 * 0.009, 7 + i * 5 % 12, 0.5 + i * 3 % 4 * 0.15, 0.07)
            + noise(i * step, 2500, 0.04, 0.7)]


def meow():
    voice = "synth 0.6 sawtooth 560 gain -12 bend 0.02,450,0.16 0.06,-650,0.32 fade h 0.06 0.58 0.25"
    return [(0, 1.0, voice + " bandpass 2400 2q fade h 0 0.4 0.3"), (0, 0.9, voice + " bandpass 1000 2q lowpass 2500")]


# ---- Sounds: id -> (peak level, score). Those that come in bursts are quiet, because ten may overlap.

SOUNDS = {
    "button_clicked": (0.3, glide(0, 520, 880, 0.08)),
    "touch_buttonMainGame": (0.35, run(marimba, [7, 12], 0.05, seconds=0.15)),
    "fish_raise": (0.22, run(bell, [23, 28], 0.06, seconds=0.3)),
    "Collect_reward_daily": (0.55, run(bell, [12, 16, 19, 24, 28], 0.08, seconds=0.8)),
    "finish_level": (0.5, run(reed, [7, 12, 16, 19], 0.12) + run(bell, [12, 16, 19, 24], 0, 0.52, gain=0.5, seconds=1)),
    "popup_collect_item": (0.45, glide(0, 300, 700, 0.1) + run(bell, [19, 24], 0.09, 0.08)),
    "spin_wheel": (0.3, [part for i in range(28) for part in marimba(0.045 * i + 0.0022 * i * i, 17, 1, 0.05)]),
    "sticker_collect_popup": (0.5, run(bell, [7, 12, 16, 19, 24], 0.06) + run(bell, [24, 28, 31], 0, 0.36, gain=0.45)),
    "sticker_drop": (0.45, glide(0, 620, 240, 0.16) + glide(0.22, 480, 260, 0.1, 0.55) + glide(0.36, 420, 280, 0.07, 0.3)),
    "sticker_shaking": (0.35, rattle(48, 0.075)),
    "sticker_shake_playground": (0.25, rattle(3, 0.05)),
    "firework": (0.5, glide(0, 170, 50, 0.3) + noise(0, 900, 0.5, 2.5)
                 + run(bell, [31, 36, 28, 33, 38, 31], 0.09, 0.15, gain=0.2, seconds=0.3)),
    "meow": (0.45, meow()),
    "show_game_over": (0.45, run(reed, [12, 7, 4], 0.17) + run(reed, [0, -12], 0, 0.54, gain=0.8, seconds=0.8)),
    "count_down": (0.35, bell(0, 16, seconds=0.22)),
    "sudoku_tap_empty_box": (0.25, marimba(0, 4, seconds=0.1)),
    "sudoku_tap_number": (0.3, marimba(0, 14, seconds=0.18)),
    "sudoku_tap_wrong": (0.4, run(reed, [-2, -6], 0.11, seconds=0.2)),
    # A pencil set down on paper, and lifted off it.
    "Sudoku/pencil_on": (0.3, noise(0, 3200, 0.06, 0.8) + glide(0.01, 520, 700, 0.08, 0.6)),
    "Sudoku/pencil_off": (0.3, noise(0, 2400, 0.05, 0.6) + glide(0.01, 700, 480, 0.08, 0.6)),
    "bouncing_out_of_ring": (0.45, glide(0, 700, 150, 0.5)),
    "blast_touch_block": (0.3, glide(0, 380, 640, 0.09)),
    "blast_release_block": (0.3, glide(0, 560, 320, 0.12)),
    "blast_put_block_on_board": (0.45, glide(0, 300, 150, 0.11) + noise(0, 1400, 0.03, 0.8)),
    # A mini-game's own clips, which it plays itself rather than through the audio player, sit in its folder.
    "G2048/merge_tile": (0.3, glide(0, 420, 760, 0.07) + marimba(0.05, 19, 0.6, 0.12)),
    "G2048/game_over": (0.45, run(reed, [7, 3, 0], 0.14, seconds=0.25)),
    "FlappyBird/fly": (0.3, noise(0, 1800, 0.09, 0.8) + glide(0, 420, 620, 0.07, 0.5)),
    "FlappyBird/scored": (0.35, run(bell, [24, 31], 0.07, seconds=0.25)),
    "FlappyBird/death": (0.45, noise(0, 600, 0.12, 1.5) + glide(0.02, 520, 140, 0.35)),
    "CirclePong/bounce": (0.35, noise(0, 2600, 0.03, 0.7) + marimba(0, 17, 0.8, 0.12)),
    "CirclePong/game_over": (0.45, run(reed, [4, 2, -1], 0.13, seconds=0.25)),
    "StackJump/jump": (0.3, glide(0, 330, 700, 0.12) + noise(0, 2200, 0.05, 0.5)),
    "StackJump/landing": (0.35, noise(0, 500, 0.07, 1.2) + glide(0, 220, 160, 0.06, 0.6)),
    "StackJump/collision": (0.45, noise(0, 900, 0.1, 1.5) + glide(0, 300, 120, 0.2)),
    "StackJump/death": (0.45, run(reed, [7, 4, 0, -5], 0.12, seconds=0.22)),
    "StackJump/coin": (0.35, run(bell, [28, 33], 0.06, seconds=0.2)),
    "StackJump/click": (0.3, marimba(0, 19, 0.8, 0.06)),
    "StackJump/buy": (0.35, run(bell, [19, 24, 28], 0.06, seconds=0.25)),
    "blast_clear_row_cow": (0.5, run(marimba, [12, 14, 16, 19, 21, 24, 28], 0.04) + noise(0, 5000, 0.35, 0.25)),
}

# ---- Music: id -> (beats a minute, key, lead, the chord of each bar, melody).
# Chords and notes are degrees of the major scale (8 and 9 above the octave); a bar is eight half-beats, '.' a rest.

MUSIC = {
    "maingame_bg_music": (100, 0, marimba, "16451645",
                          "3.5.8.5. 6.8.6.3. 4.6.8.6. 5...2.3. 3.589.8. 6.5.3.5. 6.4.6.8. 7.5.2..."),
    "first_experience_background": (84, 5, bell, "14151451",
                                    "1.3.5... 6.4.6... 5.3.1.3. 2...5... 3.5.8... 8.6.4.6. 5.4.2.5. 1......."),
    "sudoku_background": (80, -2, bell, "13461425",
                          "5...3... 7...5.3. 6...8... 6.5.3... 3...5.8. 6...4... 4.3.2.4. 5......."),
    "2048_background": (96, 2, marimba, "64156425",
                        "6.3.6.8. 8.6.4... 5.3.5.8. 7.5.2... 6.368.6. 4.468.9. 6.4.2.4. 5.7.9..."),
    "flappy_bird_background": (132, 5, reed, "11451645",
                               "1.35.53. 8.5.3.5. 4.68.64. 5.2.5... 1.35.58. 6.8.6.3. 4.46.68. 7.5.2.5."),
    "pillow_background": (116, 7, marimba, "15641545",
                          "1.1.3.5. 2.2.5... 3.3.6.3. 4.6.4... 5.3.1.3. 5.2.5.7. 6.4.1.4. 2.3.2..."),
    "bouncing_background": (124, -3, reed, "66456415",
                            "6..6.3.6 8..8.6.3 4..4.6.8 7.5.7.9. 6..6.8.6 4..6.8.6 5..3.5.8 7...5..."),
    "kivo_blast_background": (108, 3, bell, "14251425",
                              "5.53.5.. 6.64.6.. 4.42.4.6 5...7... 8.85.3.. 4.68.6.. 6.4.2.4. 2.5.7..."),
}
MUSIC_PEAK = 0.5


def arrange(tempo, key, lead, chords, melody):
    """Gives the score and the length of the loop."""
    def pitch(degree):
        octave, step = divmod(degree - 1, 7)
        return key + 12 * octave + (0, 2, 4, 5, 7, 9, 11)[step]

    beat = 60 / tempo
    score = []
    for bar, (chord, notes) in enumerate(zip(map(int, chords), melody.split(), strict=True)):
        at = bar * 4 * beat
        score += run(reed, [pitch(chord) - 24, pitch(chord + 4) - 24], 2 * beat, at, gain=0.7, seconds=0.8)
        for degree in (chord, chord + 2, chord + 4):
            score += pad(at, pitch(degree) - 12, 0.1, 4.6 * beat)
            score += run(marimba, [pitch(degree)] * 2, 2 * beat, at + beat, gain=0.14, seconds=0.2)
        for i, note in enumerate(notes):
            start = at + i * beat / 2
            if note != ".":
                score += lead(start, pitch(int(note)) + 12, 0.6, 0.55)
                score += lead(start + 0.75 * beat, pitch(int(note)) + 12, 0.1, 0.55)  # its echo
            if i % 2 and tempo >= 100:
                score += noise(start, 7000, 0.04, 0.12)
    return score, len(chords) * 4 * beat


@functools.cache
def render(effects):
    command = ["sox", "-R", "-V1", "-r", str(RATE), "-n", *RAW, "-", *effects.split()]
    return array("f", subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)


def write(audio_id, peak, score, loop_seconds=None):
    parts = [(round(at * RATE), gain, render(effects)) for at, gain, effects in score]
    length = round(loop_seconds * RATE) if loop_seconds else max(start + len(samples) for start, _, samples in parts)
    mix = [0.0] * length
    for start, gain, samples in parts:
        # What rings past the end of a loop sounds at its beginning, which hides the seam.
        for i, sample in enumerate(samples, start):
            mix[i % length] += gain * sample
    scale = peak / max(map(abs, mix))
    target = OUTPUT / f"{audio_id}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    command = ["sox", "-R", *RAW, "-", "-C", "2", "--comment", "", str(target)]
    subprocess.run(command, check=True, input=array("f", (sample * scale for sample in mix)).tobytes())


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for audio_id in sys.argv[1:] or [*SOUNDS, *MUSIC]:
        if audio_id in SOUNDS:
            write(audio_id, *SOUNDS[audio_id])
        elif audio_id in MUSIC:
            write(audio_id, MUSIC_PEAK, *arrange(*MUSIC[audio_id]))
        else:
            sys.exit(f"There is no sound or music '{audio_id}'")


if __name__ == "__main__":
    main()
