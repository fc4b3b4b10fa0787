#!/usr/bin/env python3
"""Renders one sound recipe (assets/Sounds/**/*.toml) to a 16-bit WAV file.

A recipe is a tiny score for the instruments of Instruments.toml:

    tempo = 600            # beats a minute
    peak = 0.4             # the loudest sample of the result, 0 to 1
    room = 0.1             # how much reverberation to add
    bar = 4                # beats between two "|"; a bar of another length is an error
    loop = true            # music: stereo, and what rings past the end is heard at the start
    phrases = { Hook = "C5:1 E5 G5:2 |" }
    voices = [{ instrument = "marimba", notes = "$Hook - C4+E4+G4:3 |", gain = 0.8 }]

A note is a pitch ("F#4"), a slide ("C4>G4"), a chord ("C4+E4") or a rest ("-"). ":2" sets the length in
beats for that note and those after it. A voice may also have `start` (beats of silence before it), `strum`
(seconds between the notes of a chord) and `times` (how often its notes are played).

Every note fades in and out, so nothing can click, and the mix is scaled to `peak`, so nothing can clip.
The same recipe always gives the same file.

The game plays every clip at full volume, so the peaks are what balance one sound against another. Set them for how
loud a sound is heard, not by number: a bare whistle sounds far louder than a chord that reaches the same peak. From
the loudest down: the level-up fanfare; rewards and purchases; birds and boosters; the quick sounds of the board and
of the buttons; and the music, below every effect.
"""

import argparse
import array
import functools
import itertools
import math
import operator
import pathlib
import random
import re
import sys
import tomllib
import wave
from dataclasses import dataclass

RATE = 32000
HIGHEST_OVERTONE = 9000  # Hz. What lies above only makes a sound harsh.
SILENCE = 0.001  # A tail this far below the peak is cut off.
FADE_OUT_SECONDS = 0.02
ROOM_SECONDS = 1.3  # The reverberation takes this long to fall by 60 dB.
ROOM_ECHOES = (947, 1129, 1289, 1451)  # Samples. Primes, so that the echoes never line up.
ROOM_SMEARS = (241, 313)  # Samples, for the left and the right channel. The difference makes music sound wide.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frames(seconds):
    return round(seconds * RATE)


def frequency(pitch):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f'"{pitch}" is not a pitch such as C4, F#5 or Bb3')
    letter, accidental, octave = match.groups()
    semitone = SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def add_at(mix, start, samples):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def fade(samples, fade_in, fade_out):
    """Shapes both ends with half a cosine, which starts and ends without a corner."""
    for length, position in ((fade_in, lambda i: i), (fade_out, lambda i: -1 - i)):
        for i in range(min(length, len(samples))):
            samples[position(i)] *= 0.5 - 0.5 * math.cos(math.pi * i / length)
    return samples


@dataclass(eq=False)
class Instrument:
    """The fields are explained in Instruments.toml."""

    attack: float
    release: float
    overtones: list = ()
    noise: list = ()
    vibrato: list = (0, 0)

    @functools.cache
    def play(self, note, seconds, gain):
        steps = self.phase_steps(note, seconds)
        phases = list(itertools.accumulate(steps))
        samples = [0.0] * len(steps)
        for ratio, level, decay in self.overtones:
            if ratio * max(steps) * RATE / math.tau < HIGHEST_OVERTONE:
                levels = self.dying_away(gain * level, decay)
                samples = [s + a * math.sin(ratio * p) for s, a, p in zip(samples, levels, phases)]
        if self.noise:
            level, decay, width = self.noise
            levels = self.dying_away(gain * level, decay)
            samples = [s + a * n for s, a, n in zip(samples, levels, self.hiss(steps, width, seed=note))]
        return fade(samples, frames(self.attack), frames(self.release))

    def phase_steps(self, note, seconds):
        """The note's pitch at every sample, in radians a sample."""
        first, _, last = note.partition(">")
        start, slide = frequency(first) * math.tau / RATE, frequency(last or first) / frequency(first)
        held, count = frames(seconds), frames(seconds + self.release)
        steps = [start * slide ** min(i / held, 1) for i in range(count)] if last else [start] * count
        speed, depth = self.vibrato
        if depth:
            steps = [step * (1 + depth * math.sin(math.tau * speed * i / RATE)) for i, step in enumerate(steps)]
        return steps

    @staticmethod
    def dying_away(level, decay):
        return itertools.accumulate(itertools.repeat(math.exp(-1 / (decay * RATE))), operator.mul, initial=level)

    @staticmethod
    def hiss(steps, width, seed):
        """Noise through a resonator that follows the pitch."""
        generator = random.Random(seed)
        low = band = 0.0
        for step in steps:
            band += step * (generator.uniform(-1, 1) - low - width * band)
            low += step * band
            yield low


def read_notes(text, recipe):
    """Returns the (beat, chord, length in beats) of every note, and the length of them all."""
    text = re.sub(r"\$(\w+)", lambda name: recipe["phrases"][name[1]], text)
    notes, beat, bar_start, length = [], 0.0, 0.0, 1.0
    for word in text.split():
        if word == "|":
            if not math.isclose(beat - bar_start, recipe["bar"]):
                raise ValueError(f"the bar at beat {bar_start:g} has {beat - bar_start:g} beats, not {recipe['bar']}")
            bar_start = beat
            continue
        chord, _, new_length = word.partition(":")
        length = float(new_length or length)
        if chord != "-":
            notes.append((beat, chord.split("+"), length))
        beat += length
    return notes, beat


def perform(recipe, instruments):
    """Returns the mix of all voices, and the length of the score in samples (the last notes ring on beyond it)."""
    beat_seconds = 60 / recipe["tempo"]
    mix, score_beats = [], 0
    for voice in recipe["voices"]:
        instrument, start = instruments[voice["instrument"]], voice.get("start", 0)
        notes, beats = read_notes(" ".join([voice["notes"]] * voice.get("times", 1)), recipe)
        score_beats = max(score_beats, start + beats)
        for beat, chord, length in notes:
            for string, note in enumerate(chord):
                at = (start + beat) * beat_seconds + string * voice.get("strum", 0)
                add_at(mix, frames(at), instrument.play(note, length * beat_seconds, voice.get("gain", 1)))
    return mix, frames(score_beats * beat_seconds)


def echo(samples, delay, feedback):
    """The samples delayed again and again, quieter each time. Works a delay's length at a time, for speed."""
    result = [0.0] * delay
    for start in range(0, len(samples) - delay, delay):
        result += [s + feedback * r for s, r in zip(samples[start : start + delay], result[-delay:])]
    return result[: len(samples)]


def reverberate(dry, amount, smears):
    """Returns one channel for each smear."""
    dry = dry + [0.0] * frames(ROOM_SECONDS)
    echoes = [echo(dry, delay, 0.001 ** (delay / frames(ROOM_SECONDS))) for delay in ROOM_ECHOES]
    wet = list(map(sum, zip(*echoes)))
    share = amount / len(echoes)
    return [
        [d + share * (0.75 * late - 0.5 * now) for d, now, late in zip(dry, wet, echo(wet, smear, 0.5))]
        for smear in smears
    ]


def wrap_around(samples, length):
    loop = samples[:length] + [0.0] * (length - len(samples))
    add_at(loop, 0, samples[length:])
    return loop


def trim(samples):
    floor = SILENCE * max(map(abs, samples))
    end = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return fade(samples[: end + 1], 0, frames(FADE_OUT_SECONDS))


def render(recipe, instruments):
    """Returns one list of samples for each channel."""
    mix, length = perform(recipe, instruments)
    room = recipe.get("room", 0)
    if recipe.get("loop"):
        return [wrap_around(channel, length) for channel in reverberate(mix, room, ROOM_SMEARS)]
    return [trim(channel) for channel in reverberate(mix, room, ROOM_SMEARS[:1])]


def write_wav(path, channels, peak):
    scale = 32767 * peak / max(max(map(abs, channel)) for channel in channels)
    samples = array.array("h", [round(scale * sample) for frame in zip(*channels) for sample in frame])
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    for name in ("instruments", "recipe", "output"):
        parser.add_argument(name, type=pathlib.Path)
    paths = parser.parse_args()
    instruments = {name: Instrument(**fields) for name, fields in tomllib.loads(paths.instruments.read_text()).items()}
    try:
        recipe = tomllib.loads(paths.recipe.read_text())
        write_wav(paths.output, render(recipe, instruments), recipe["peak"])
    except KeyError as name:
        sys.exit(f"{paths.recipe}: {name} is not defined")
    except ValueError as error:
        sys.exit(f"{paths.recipe}: {error}")


if __name__ == "__main__":
    main()
