"""Turns the recipes of content/sound into WAV files. docs/sound.md describes them."""

import re

from sound.synth import Track, hertz, note_number, play

EFFECT_LOUDNESS = 0.10
TUNE_LOUDNESS = 0.085
STEPS_PER_BAR = 8
DRUMS = {
    "k": ("sine", 140, 45, 0.18, 0.8),
    "t": ("sine", 190, 110, 0.22, 0.5),
    "s": ("hiss", 2200, 1500, 0.14, 0.35),
    "h": ("hiss", 6000, 6000, 0.04, 0.12),
    "w": ("wood", 900, 880, 0.07, 0.22),
}


def pitch(text):
    return float(text) if text[0].isdigit() else hertz(note_number(text))


def effect(recipe):
    track = Track()
    for layer in recipe.split("|"):
        instrument, notes, seconds, *settings = layer.split()
        options = {"at": 0, "step": 0.08, "gain": 1}
        for name, value in (setting.split("=") for setting in settings):
            if name not in options:
                raise ValueError(f'"{name}" is not one of {", ".join(options)}')
            options[name] = float(value)
        for index, note in enumerate(notes.split(",")):
            glide = [pitch(end) for end in note.split(">")]
            samples = play(instrument, glide[0], glide[-1], float(seconds), options["gain"])
            track.mix(samples, options["at"] + index * options["step"])
    return track.wav(EFFECT_LOUDNESS)


def chord_notes(name, octave):
    """Root, third, fifth and octave of a chord such as "F#m"."""
    root = note_number(f"{name.removesuffix('m')}{octave}")
    return {"1": root, "3": root + (3 if name.endswith("m") else 4), "5": root + 7, "8": root + 12}


def notes_of(steps):
    """Each note of a pattern with its first step and its length: "-" holds a note and "." is a rest."""
    for index, step in enumerate(steps):
        if step not in ("-", "."):
            rest = "".join(following[0] for following in steps[index + 1:])
            yield index, step, 1 + len(re.match("-*", rest)[0])


class Tune:
    def __init__(self, fields):
        self.fields = fields
        self.track = Track()
        self.step = 30 / float(fields["tempo"])
        self.chords = fields["chords"].split()

    def note(self, instrument, number, first_step, steps, gain):
        ring = 0.25 if instrument in ("pluck", "wood", "bell") else 0.02
        samples = play(instrument, hertz(number), hertz(number), steps * self.step + ring, gain)
        self.track.mix(samples, first_step * self.step)

    def melody(self):
        bars = [bar.split() for bar in self.fields["melody"].split("|") if bar.strip()]
        if len(bars) != len(self.chords) or any(len(bar) != STEPS_PER_BAR for bar in bars):
            raise ValueError(f"the melody needs {len(self.chords)} bars of {STEPS_PER_BAR} steps, one for each chord")
        steps = [step for bar in bars for step in bar]
        for verse, instrument in enumerate(self.fields["lead"].split()):
            for first, name, length in notes_of(steps):
                self.note(instrument, note_number(name), verse * len(steps) + first, length, 0.42)

    def backing(self, first_step, chord):
        for degree in "135":
            self.note("pad", chord_notes(chord, 3)[degree], first_step, STEPS_PER_BAR, 0.08)
        for part, instrument, octave, gain in (("bass", "pluck", 2, 0.55), ("strum", "pluck", 4, 0.15)):
            for first, degree, length in notes_of(self.fields[part].split()):
                self.note(instrument, chord_notes(chord, octave)[degree], first_step + first, length, gain)
        for first, drums, _ in notes_of(self.fields["drums"].split()):
            for drum in drums:
                self.track.mix(play(*DRUMS[drum]), (first_step + first) * self.step)

    def wav(self):
        self.melody()
        self.track.echo(1.5 * self.step, 0.22)
        bars = self.chords * len(self.fields["lead"].split())
        for index, chord in enumerate(bars):
            self.backing(index * STEPS_PER_BAR, chord)
        self.track.close_loop(len(bars) * STEPS_PER_BAR * self.step)
        return self.track.wav(TUNE_LOUDNESS)


def assignments(text):
    """The "name = value" lines of a file. An indented line goes on with the value above it."""
    text = re.sub(r"(?m)^#.*", "", text)
    return {name: " ".join(value.split()) for name, value in re.findall(r"(?m)^(\w+) *=(.*(?:\n +.*)*)", text)}


def tune(text):
    return Tune(assignments(text)).wav()
