"""Films each king's figure going through its clips, for the looping portraits of the king screens."""

import functools
import os
import subprocess
import sys
import tempfile

from project import TOOLS, ContentError

INPUTS = ["art", "clips/figures.json", "fonts.json"]
SCENE = ["Idle", "Act2", "Idle", "Attack"]  # Starts and ends at rest, so that it loops.
FRAMES_A_SECOND = 24
SIDE = 512
MARGIN = 0.05
KEY = "#00ff00"  # The green that the portrait's chroma key cuts away.
ENCODER = ["-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "18", "-preset", "medium", "-tune", "animation",
           "-threads", "1", "-g", str(2 * FRAMES_A_SECOND), "-an", "-movflags", "+faststart"]


def build(context):
    if not context.files("art/Figure/_cast.py"):
        return
    sys.path.append(str(context.source / "art"))
    from art import draw, library, poses, raster
    from cache import cached
    from Figure._cast import UNITS
    from Figure._kings import SKILLS
    from Figure._shapes import placed

    art = functools.cache(lambda: library.Library(context.source / "art"))  # Only when a video is not in the cache.
    drawing_code = "".join(file.read_text() for file in sorted((TOOLS / "art").glob("*.py")))
    for king in sorted(SKILLS):
        looks = UNITS[king]
        clips = poses.clips(context.source / "clips/figures.json", looks[0].clips, SCENE)
        films = [[poses.posed(look, moves, placed) for moves in _moments(clips)] for look in looks]
        # One framing for both looks, so that the grander one does not shrink the king.
        frame = _framing([shape for film in films for moment in film for shape, _ in moment], placed)
        for number, film in enumerate(films, 1):
            bodies = [draw.joined(_frame(moment, frame)) for moment in film]

            def make(bodies=bodies):
                pictures = [art().drawn(f"KingVideo/{king}", body, size=f"{SIDE} {SIDE}") for body in bodies]
                return _encode(raster.render_all(pictures, context.source))

            # The drawing library's own code is part of the recipe, since it turns the bodies into pictures.
            recipe = "".join(bodies) + drawing_code + " ".join(ENCODER) + str(FRAMES_A_SECOND)
            context.link(f"KingVideo/{king}{'' if number == 1 else f'_{number}'}.mp4", cached(recipe, ".mp4", make))


def _moments(clips):
    for clip in clips:
        for frame in range(round(clip.length * FRAMES_A_SECOND)):
            yield clip.moves(frame / FRAMES_A_SECOND)


def _framing(shapes, placed):
    """The move and scale that fit everything the film shows into the frame, standing in the middle."""
    xs, ys = zip(*(point for shape in shapes for point in shape.points))
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    scale = SIDE * (1 - 2 * MARGIN) / max(width, height)
    at = (SIDE / 2 - (min(xs) + width / 2) * scale, SIDE / 2 - (min(ys) + height / 2) * scale)
    return lambda drawing: placed(drawing, at=at, scale=scale)


def _frame(moment, frame):
    from art import draw

    figure = [draw.group(frame(shape).svg, opacity=None if alpha >= 1 else round(alpha, 3)) for shape, alpha in moment]
    return [draw.rect(0, 0, SIDE, SIDE, KEY), figure]


def _encode(frames):
    with tempfile.TemporaryDirectory() as folder:
        video = os.path.join(folder, "film.mp4")
        command = ["ffmpeg", "-loglevel", "error", "-f", "image2pipe", "-framerate", str(FRAMES_A_SECOND), "-c:v", "png",
                   "-i", "-", *ENCODER, video]
        try:
            done = subprocess.run(command, input=b"".join(frame.read_bytes() for frame in frames), capture_output=True)
        except FileNotFoundError:
            raise ContentError("ffmpeg", "is not installed; it comes with the package ffmpeg") from None
        if done.returncode:
            raise ContentError("ffmpeg", done.stderr.decode().strip())
        with open(video, "rb") as film:
            return film.read()
