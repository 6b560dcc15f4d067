"""A small synthesiser: instruments that turn a pitch and a length into samples, and a track to mix them on."""

import io
import math
import random
import re
import wave
from array import array
from functools import cache
from operator import add

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """Semitones above C-1, of a name such as "F#4" or "Bb2"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f'"{name}" is not a note')
    return SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def partials(*amplitudes, ratios=(1, 2, 3, 4, 5), mellowing=0.0):
    """A tone made of sines. With `mellowing`, the upper ones die away first, as on a struck bar or a string."""
    def oscillator(pitches):
        phase, top = 0.0, max(pitches)
        audible = [(amplitude, ratio) for amplitude, ratio in zip(amplitudes, ratios) if amplitude and ratio * top < RATE / 2]
        for index, pitch in enumerate(pitches):
            phase += math.tau * pitch / RATE
            dull = math.exp(-mellowing * index / len(pitches))
            yield sum(amplitude * dull ** (ratio - 1) * math.sin(phase * ratio) for amplitude, ratio in audible)
    return oscillator


def buzz(pitches):
    phase = 0.0
    for index, pitch in enumerate(pitches):
        phase += math.tau * pitch / RATE
        yield math.sin(phase + 3 * math.sin(phase * 1.41)) * (0.7 + 0.3 * math.sin(index / RATE * math.tau * 47))


def filtered_noise(damping, band):
    """Noise below, or around, the pitch."""
    def oscillator(pitches):
        dice, low, middle = random.Random(1), 0.0, 0.0
        for pitch in pitches:
            step = min(0.9, 2 * math.sin(math.pi * pitch / RATE))
            low += step * middle
            middle += step * (dice.uniform(-1, 1) - low - damping * middle)
            yield middle if band else low
    return oscillator


def struck(progress):
    return math.exp(-4 * progress) * (1 - progress)


def held(progress):
    return min(1, 12 * progress) * min(1, 5 * (1 - progress)) * (1 - 0.3 * progress)


def swelling(progress):
    return math.sin(math.pi * progress ** 0.7) ** 2


INSTRUMENTS = {
    "sine": (partials(1), struck),
    "pluck": (partials(1, 0.5, 0.3, 0.15, mellowing=4), struck),
    "wood": (partials(1, 0.35, ratios=(1, 3.93), mellowing=5), struck),
    "bell": (partials(1, 0.3, 0.2, ratios=(1, 2, 4.02), mellowing=1), struck),
    "metal": (partials(1, 0.8, 0.6, 0.4, ratios=(1, 1.51, 2.37, 3.19)), struck),
    "flute": (partials(1, 0.2, 0.08), held),
    "horn": (partials(1, 0.6, 0.4, 0.22, 0.1), held),
    "reed": (partials(1, 0, 0.35, 0, 0.15), held),
    "pad": (partials(1, 0.7, 0.25, ratios=(1, 1.004, 2.003)), swelling),
    "zap": (buzz, struck),
    "noise": (filtered_noise(1.1, band=False), struck),
    "hiss": (filtered_noise(0.9, band=True), struck),
    "wind": (filtered_noise(0.5, band=True), swelling),
}


@cache
def play(instrument, start_pitch, end_pitch, seconds, gain):
    """One note that peaks at `gain`, gliding between two pitches in hertz."""
    if instrument not in INSTRUMENTS:
        raise ValueError(f'"{instrument}" is not an instrument; there are: {", ".join(INSTRUMENTS)}')
    oscillator, envelope = INSTRUMENTS[instrument]
    count = round(seconds * RATE)
    attack = 0.003 * RATE  # Anything more sudden clicks.
    pitches = [start_pitch * (end_pitch / start_pitch) ** (index / count) for index in range(count)]
    samples = [value * envelope(index / count) * min(1, index / attack) for index, value in enumerate(oscillator(pitches))]
    scale = gain / max(map(abs, samples))
    return [sample * scale for sample in samples]


class Track:
    def __init__(self):
        self.samples = []

    def mix(self, samples, at_seconds):
        start = round(at_seconds * RATE)
        end = start + len(samples)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = map(add, self.samples[start:end], samples)

    def echo(self, seconds, gain):
        self.mix([sample * gain for sample in self.samples], seconds)

    def close_loop(self, seconds):
        """Makes it that long, with what rings on past the end heard at the start."""
        count = round(seconds * RATE)
        self.mix([], seconds)
        self.samples, overhang = self.samples[:count], self.samples[count:]
        self.mix(overhang, 0)

    def wav(self, loudness):
        """As a WAV file whose loudest tenth of a second has this root mean square, unless it would clip."""
        window = RATE // 10
        loudest = max(math.hypot(*self.samples[start:start + window]) for start in range(0, len(self.samples), window // 2))
        scale = 32767 * min(loudness * math.sqrt(window) / loudest, 0.8 / max(map(abs, self.samples)))
        data = io.BytesIO()
        with wave.open(data, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(array("h", [round(sample * scale) for sample in self.samples]).tobytes())
        return data.getvalue()
