"""Pictures that would cost the renderer more than they are worth."""

LARGEST_SIDE = 2048  # What every OpenGL ES 3 device can hold.


def check(context):
    for name, picture in context.pictures.items():
        if max(picture["width"], picture["height"]) > LARGEST_SIDE:
            context.error(context.source / "art", f"is over {LARGEST_SIDE} pixels", row=name, field="size")
