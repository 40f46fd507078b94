#!/usr/bin/env python3
"""Writes the game's sounds, synthesised from sine tones: the background music loop and the
short cues of the game's moments (a sale, a purchase, a reward, an unlock, a reveal) as Ogg
Vorbis (encoded by oggenc, Debian's vorbis-tools), and the interface's click as a 16-bit mono
WAV file, in assets/Audio/.

    python3 tools/make_sounds.py            # writes into assets/Audio/
    python3 tools/make_sounds.py --out DIR  # writes into DIR

The output is the same on every run (no randomness, no clock, a fixed stream serial), so the
committed files are what this script writes.
"""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 16000  # the music is soft and round; the game resamples to the device's rate
OGG_QUALITY = 5  # on oggenc's scale: the music at a tenth of its WAV's size, not a sample shorter
MUSIC_RATE = RATE
CLICK_RATE = 22050  # a click and the cues need their highs

# A major-key loop of eight bars at 112 beats a minute: chords, a bass and a light melody.
TEMPO = 112.0
BEAT = 60.0 / TEMPO
BARS = 8
BEATS_PER_BAR = 4
LOOP_SECONDS = BARS * BEATS_PER_BAR * BEAT

# Semitones above A4 (440 Hz) of the notes used.
NOTE = {
    "C3": -21, "D3": -19, "E3": -17, "F3": -16, "G3": -14, "A3": -12, "B3": -10,
    "C4": -9, "D4": -7, "E4": -5, "F4": -4, "G4": -2, "A4": 0, "B4": 2,
    "C5": 3, "D5": 5, "E5": 7, "G5": 10, "A5": 12,
    "C6": 15, "D6": 17, "E6": 19, "G6": 22, "A6": 24, "B6": 26, "C7": 27, "E7": 31,
}

CHORDS = [  # one a bar: bass root, then the arpeggio's notes
    ("C3", ["C4", "E4", "G4", "E4"]),
    ("A3", ["A3", "C4", "E4", "C4"]),
    ("F3", ["F3", "A3", "C4", "A3"]),
    ("G3", ["G3", "B3", "D4", "B3"]),
    ("C3", ["C4", "E4", "G4", "E4"]),
    ("A3", ["A3", "C4", "E4", "C4"]),
    ("D3", ["D4", "F4", "A4", "F4"]),
    ("G3", ["G3", "B3", "D4", "G4"]),
]

# (beat from the loop's start, note, length in beats): a tune on the pentatonic scale.
MELODY = [
    (0, "E5", 1), (1, "G5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5),
    (4, "E5", 1), (5, "C5", 1), (6, "D5", 2),
    (8, "C5", 1), (9, "D5", 1), (10, "E5", 1.5), (11.5, "D5", 0.5),
    (12, "B4", 2), (14, "D5", 2),
    (16, "E5", 1), (17, "G5", 1), (18, "A5", 1), (19, "C5", 1),
    (20, "E5", 1.5), (21.5, "D5", 0.5), (22, "C5", 2),
    (24, "A4", 1), (25, "C5", 1), (26, "D5", 2),
    (28, "G4", 1), (29, "B4", 1), (30, "D5", 2),
]


def frequency(note):
    return 440.0 * 2.0 ** (NOTE[note] / 12.0)


def add_tone(buffer, rate, start, seconds, freq, volume, partials, decay, attack=0.005):
    """Adds a plucked tone into a looping buffer: what runs past the end wraps to the start."""
    n = len(buffer)
    # Partials above half the rate would fold back as harsh tones.
    partials = [(m, w) for m, w in partials if freq * m < rate / 2]
    first = int(round(start * rate))
    count = int(seconds * rate)
    for i in range(count):
        t = i / rate
        envelope = min(1.0, t / attack) * math.exp(-t * decay)
        # A short fade at the very end, so the tone never stops on a step.
        left = seconds - t
        if left < 0.02:
            envelope *= left / 0.02
        value = 0.0
        for multiple, weight in partials:
            value += weight * math.sin(2.0 * math.pi * freq * multiple * t)
        buffer[(first + i) % n] += volume * envelope * value


def music():
    buffer = [0.0] * int(round(LOOP_SECONDS * MUSIC_RATE))
    marimba = [(1, 1.0), (4, 0.12), (10, 0.03)]
    bass = [(1, 1.0), (2, 0.35), (3, 0.1)]
    bell = [(1, 1.0), (2, 0.25), (3, 0.08), (5.4, 0.04)]
    for bar, (root, arpeggio) in enumerate(CHORDS):
        bar_start = bar * BEATS_PER_BAR * BEAT
        for beat in (0, 2):
            add_tone(buffer, MUSIC_RATE, bar_start + beat * BEAT, 1.6 * BEAT,
                     frequency(root) / 2, 0.30, bass, 2.5)
        for step in range(8):  # eighth notes, the arpeggio twice a bar
            add_tone(buffer, MUSIC_RATE, bar_start + step * BEAT / 2, 0.9,
                     frequency(arpeggio[step % 4]), 0.13, marimba, 5.0)
    for beat, note, length in MELODY:
        add_tone(buffer, MUSIC_RATE, beat * BEAT, max(length * BEAT, 0.4) + 0.5,
                 frequency(note), 0.16, bell, 2.2)
    return buffer


def click():
    seconds = 0.06
    buffer = [0.0] * int(seconds * CLICK_RATE)
    # A bright blip falling in pitch, with a soft knock under it.
    for i in range(len(buffer)):
        t = i / CLICK_RATE
        pitch = 1900.0 - 9000.0 * t
        blip = math.sin(2.0 * math.pi * pitch * t) * math.exp(-t * 90.0)
        knock = math.sin(2.0 * math.pi * 320.0 * t) * math.exp(-t * 60.0)
        fade = min(1.0, (seconds - t) / 0.01)
        buffer[i] = (0.55 * blip + 0.35 * knock) * min(1.0, t / 0.001) * fade
    return buffer


BELL = [(1, 1.0), (2, 0.3), (3, 0.1), (5.4, 0.05)]
COIN = [(1, 1.0), (2.76, 0.35), (5.4, 0.12)]


def cue(seconds, notes, partials, decay):
    """A short sound of (start, note, volume) tones, each rung like a bell."""
    buffer = [0.0] * int(seconds * CLICK_RATE)
    for start, note, volume in notes:
        add_tone(buffer, CLICK_RATE, start, seconds - start, frequency(note), volume, partials, decay)
    return buffer


def sale():
    # Two coins landing on the counter.
    return cue(0.45, [(0.0, "E6", 0.5), (0.07, "B6", 0.6)], COIN, 11.0)


def purchase():
    # A quick step up: something was bought.
    return cue(0.35, [(0.0, "C5", 0.5), (0.06, "G5", 0.6), (0.12, "C6", 0.35)], BELL, 12.0)


def reward():
    # A small fanfare climbing a major chord.
    notes = [(0.0, "C5", 0.45), (0.09, "E5", 0.45), (0.18, "G5", 0.5), (0.27, "C6", 0.6),
             (0.27, "E6", 0.25)]
    return cue(1.1, notes, BELL, 4.0)


def unlock():
    # A lock springing open, then a bright chime.
    buffer = cue(0.8, [(0.08, "G5", 0.5), (0.16, "D6", 0.6), (0.16, "G6", 0.2)], BELL, 6.0)
    for i in range(int(0.06 * CLICK_RATE)):
        t = i / CLICK_RATE
        buffer[i] += 0.5 * math.sin(2.0 * math.pi * (500.0 + 6000.0 * t) * t) * math.exp(-t * 50.0)
    return buffer


def reveal():
    # A sparkle running up over a soft chord: something new on the map.
    run = ["C6", "E6", "G6", "A6", "C7", "E7"]
    notes = [(0.07 * i, note, 0.25) for i, note in enumerate(run)]
    notes += [(0.0, "C5", 0.3), (0.0, "E5", 0.25), (0.0, "G5", 0.25)]
    return cue(1.6, notes, BELL, 2.5)


def write_wav(path, rate, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak) * 32767.0
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


def write_ogg(path, rate, samples):
    """Ogg Vorbis through oggenc, from the WAV that write_wav makes; a fixed stream serial
    keeps the file the same on every run."""
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "sound.wav")
        write_wav(wav, rate, samples)
        subprocess.run(["oggenc", "--quiet", "--quality", str(OGG_QUALITY), "--serial", "1",
                        "--output", path, wav], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "Audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if not shutil.which("oggenc"):
        sys.exit("make_sounds: oggenc is missing (apt-get install vorbis-tools)")
    # The music is named after the scene object that switches it on.
    write_ogg(os.path.join(args.out, "背景音乐.ogg"), MUSIC_RATE, music())
    # The click is too short to gain from compression; the cues are not.
    write_wav(os.path.join(args.out, "click.wav"), CLICK_RATE, click())
    for name, sound in (("sale", sale), ("purchase", purchase), ("reward", reward),
                        ("unlock", unlock), ("reveal", reveal)):
        write_ogg(os.path.join(args.out, name + ".ogg"), CLICK_RATE, sound())

if __name__ == "__main__":
    main()
