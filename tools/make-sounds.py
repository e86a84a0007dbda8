#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/sounds/ (22.05 kHz, mono, 16-bit WAV).

Regenerate after changing a sound:  python3 tools/make-sounds.py [output-folder]
The output is deterministic (noise comes from a seeded generator), so unchanged sounds
give byte-identical files. Python standard library only.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def note(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((steps[pitch] + 12 * (octave - 4)) / 12)


class Phase:
    """A running oscillator phase, so a gliding pitch stays continuous."""

    def __init__(self):
        self.value = 0.0

    def step(self, freq):
        self.value = (self.value + TAU * freq / RATE) % TAU
        return self.value


def fade(i, n, attack, release):
    """Linear attack and release (in frames) around an otherwise flat envelope."""
    a = min(1.0, i / attack) if attack else 1.0
    r = min(1.0, (n - 1 - i) / release) if release else 1.0
    return max(0.0, min(a, r))


def pick():
    n = frames(0.08)
    osc = Phase()
    return [0.5 * math.sin(osc.step(880 + 440 * i / n)) * math.exp(-5 * i / n) * fade(i, n, 40, 60)
            for i in range(n)]


def step():
    n = frames(0.12)
    osc, noise, low = Phase(), random.Random(11), 0.0
    out = []
    for i in range(n):
        t = i / n
        low += 0.08 * (noise.uniform(-1, 1) - low)  # muffled scuff under the thump
        thump = math.sin(osc.step(95 - 45 * t))
        out.append((0.6 * thump + 0.5 * low) * math.exp(-7 * t) * fade(i, n, 30, 200))
    return out


def cry():
    # Two "wah" bursts: a voice-like tone with vibrato and a pitch that rises then sinks.
    out = []
    for length, base in ((0.45, 470), (0.5, 430)):
        n = frames(length)
        osc = Phase()
        for i in range(n):
            t = i / n
            contour = base * (1 + 0.25 * math.sin(math.pi * t))
            freq = contour * (1 + 0.03 * math.sin(TAU * 6.5 * i / RATE))
            p = osc.step(freq)
            voice = math.sin(p) + 0.5 * math.sin(2 * p) + 0.25 * math.sin(3 * p)
            swell = math.sin(math.pi * t) ** 0.6
            out.append(0.3 * voice * swell * fade(i, n, 200, 400))
        out.extend([0.0] * frames(0.04))
    return out


def success():
    out = []
    for name in ("C5", "E5", "G5", "C6"):
        n = frames(0.125)
        osc = Phase()
        for i in range(n):
            p = osc.step(note(name))
            tone = math.sin(p) + 0.2 * math.sin(2 * p)
            out.append(0.4 * tone * math.exp(-3 * i / n) * fade(i, n, 60, 300))
    return out


def fail():
    n = frames(0.5)
    osc = Phase()
    out = []
    for i in range(n):
        t = i / n
        p = osc.step(440 * 2 ** (-t))  # one octave down
        soft_square = math.tanh(3 * math.sin(p)) / math.tanh(3)
        out.append(0.3 * soft_square * (1 - 0.6 * t) * fade(i, n, 100, 1500))
    return out


def click():
    n = frames(0.025)
    osc, noise = Phase(), random.Random(5)
    return [(0.4 * math.sin(osc.step(2400)) + 0.25 * noise.uniform(-1, 1)) * math.exp(-12 * i / n)
            * fade(i, n, 8, 40) for i in range(n)]


def splash():
    n = frames(0.4)
    noise, smooth = random.Random(23), 0.0
    out = []
    for i in range(n):
        t = i / n
        # The burst gets duller as it dies away, like water settling.
        smooth += (0.7 - 0.6 * t) * (noise.uniform(-1, 1) - smooth)
        out.append(0.6 * smooth * math.exp(-5 * t) * fade(i, n, 80, 400))
    return out


# A lullaby in 3/4 at 84 beats a minute: four phrases of four bars over I-vi-IV-V and
# I-IV-V-I, a soft bell melody above a plucked bass and a broken chord. Each row is one bar:
# (chord root, chord quality) and the melody as (note, beats); "-" is a rest.
MUSIC_BEAT = 60.0 / 84
MUSIC_BARS = (
    (("C3", "maj"), (("E5", 2), ("G5", 1))),
    (("A2", "min"), (("A5", 2), ("G5", 1))),
    (("F2", "maj"), (("F5", 1), ("E5", 1), ("D5", 1))),
    (("G2", "maj"), (("D5", 2), ("-", 1))),
    (("C3", "maj"), (("E5", 2), ("G5", 1))),
    (("A2", "min"), (("C6", 2), ("B5", 1))),
    (("F2", "maj"), (("A5", 1), ("G5", 1), ("F5", 1))),
    (("G2", "maj"), (("G5", 3),)),
    (("F2", "maj"), (("A5", 2), ("F5", 1))),
    (("C3", "maj"), (("G5", 2), ("E5", 1))),
    (("D3", "min"), (("F5", 1), ("E5", 1), ("D5", 1))),
    (("G2", "maj"), (("B4", 2), ("D5", 1))),
    (("C3", "maj"), (("C5", 1), ("E5", 1), ("G5", 1))),
    (("F2", "maj"), (("A5", 2), ("G5", 1))),
    (("G2", "maj"), (("F5", 1), ("D5", 1), ("B4", 1))),
    (("C3", "maj"), (("C5", 3),)),
)
CHORD_STEPS = {"maj": (0, 4, 7), "min": (0, 3, 7)}


def transposed(name, semitones):
    return note(name) * 2 ** (semitones / 12)


def add_tone(out, start, length, freq, volume, decay, overtone):
    """A plucked tone: quick attack, exponential decay, ended softly inside its slot so
    nothing rings over the loop's seam."""
    osc = Phase()
    for i in range(min(length, len(out) - start)):
        p = osc.step(freq)
        tone = math.sin(p) + overtone * math.sin(2 * p)
        out[start + i] += volume * tone * math.exp(-decay * i / RATE) * fade(i, length, 80, 900)


def music():
    beat = frames(MUSIC_BEAT)
    out = [0.0] * (beat * 3 * len(MUSIC_BARS))
    for bar, ((root, quality), melody) in enumerate(MUSIC_BARS):
        at = bar * 3 * beat
        steps = CHORD_STEPS[quality]
        add_tone(out, at, 3 * beat, note(root), 0.16, 1.2, 0.3)
        for k, step in enumerate((steps[1], steps[2], steps[1] + 12)):
            add_tone(out, at + k * beat, beat, transposed(root, 12 + step), 0.07, 2.5, 0.2)
        for name, beats in melody:
            if name != "-":
                add_tone(out, at, beats * beat, note(name), 0.2, 1.8, 0.12)
            at += beats * beat
    return out


SOUNDS = {
    "pick": pick, "step": step, "cry": cry, "success": success, "fail": fail,
    "click": click, "splash": splash, "music": music,
}


def write(path, samples):
    data = struct.pack("<%dh" % len(samples),
                       *(int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        write(folder / (name + ".wav"), samples)
        print("%-8s %5.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
