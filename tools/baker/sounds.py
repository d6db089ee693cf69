"""Mixes the recipes and scores into Ogg files. assets/sounds/recipes.toml explains the recipes."""
import subprocess
import tempfile
import tomllib
from pathlib import Path

import numpy as np

from cache import cached, in_parallel

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
# In decibels below full scale: the level of a clip's loudest tenth of a second, unless its peak would pass the ceiling.
LOUDNESS = -13
CEILING = -2


def gain(decibels):
    return 10 ** (decibels / 20)


def run(*command, **options):
    return subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, check=True, **options).stdout


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def sox(samples, effects):
    """Runs the effects on mono samples, or on silence."""
    source = ["-r", RATE, "-n"] if samples is None else [*raw(1), "-"]
    data = None if samples is None else samples.astype(np.float32).tobytes()
    return np.frombuffer(run("sox", "-R", "-V1", *source, *raw(1), "-", *effects.split(), input=data), np.float32)


def perform(score):
    """An ABC score as rows of left and right samples."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, sound = (Path(folder, name) for name in ("score.abc", "score.mid", "sound.raw"))
        abc.write_text(score)
        complaints = run("abc2midi", abc, "-o", midi).decode()
        if "Error" in complaints or "Warning" in complaints:
            raise SystemExit(f"{score}\n{complaints}")
        run("fluidsynth", "-niq", "-F", sound, "-T", "raw", "-O", "float", "-r", RATE,
            "-o", "synth.dynamic-sample-loading=1", SOUNDFONT, midi)
        return np.fromfile(sound, np.float32).reshape(-1, 2)


def render_layer(layer):
    if "synth" in layer:
        samples = sox(None, layer["synth"])
    else:
        tempo = round(15 / layer["step"])
        # The closing rest lets the last note ring out.
        score = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {layer['play']}\n{layer['notes']} z16\n"
        samples = sox(perform(score).mean(axis=1), layer.get("then", ""))
    return np.pad(samples / np.abs(samples).max() * gain(layer.get("db", 0)), (round(layer.get("at", 0) * RATE), 0))


def levelled(samples):
    window = RATE // 10
    energy = np.cumsum(np.pad(np.square(samples, dtype=float).reshape(len(samples), -1).mean(axis=1), window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * min(gain(LOUDNESS) / loudest, gain(CEILING) / np.abs(samples).max())


def encode(samples, quality):
    channels = samples.size // len(samples)
    return run("sox", "-R", *raw(channels), "-", "-t", "ogg", "-C", quality, "-",
               input=levelled(samples).astype(np.float32).tobytes())


def effect(name, recipe):
    mix = np.zeros(round(recipe["length"] * RATE))
    for layer in recipe["layers"]:
        samples = render_layer(layer)[:len(mix)]
        mix[:len(samples)] += samples
    mix *= np.clip(np.linspace(4, 0, len(mix)), 0, 1) ** 2 * 0.5 / np.abs(mix).max()
    if "variants" not in recipe:
        return {name: encode(mix, 2)}
    return {f"{name}.{number}": encode(sox(mix, f"speed {cents}c rate {RATE}"), 2)
            for number, cents in enumerate(recipe["variants"], 1)}


def music(name, score, loop):
    """What rings on after the last bar is laid over the first, so that the loop has no seam."""
    length = round(loop["beats"] * 60 / loop["tempo"] * RATE)
    performance = perform(score)
    if not length <= len(performance) < length + 8 * RATE:
        raise SystemExit(f"The score of {name} is not as long as its loop")
    tail = performance[length:]
    performance[:len(tail)] += tail * np.linspace(1, 0, len(tail))[:, None]
    return {name: encode(performance[:length], 1)}


def bake(folder, output, index):
    def clips(item):
        name, recipe = item
        if "score" not in recipe:
            return cached(__file__, repr(item).encode(), lambda: effect(name, recipe))
        score = (folder / recipe["score"]).read_text()
        return cached(__file__, (repr(item) + score).encode(), lambda: music(name, score, recipe["loop"]))

    (output / "sounds").mkdir(exist_ok=True)
    for sound in in_parallel(clips, tomllib.loads((folder / "recipes.toml").read_text()).items()):
        for name, ogg in sound.items():
            (output / f"sounds/{name}.ogg").write_bytes(ogg)
            index.append(("file", f"sounds/{name}.ogg"))
