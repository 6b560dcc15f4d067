"""Finds font files."""

import struct
import zlib
from pathlib import Path

from project import ContentError, npm_file

SYSTEM_FOLDERS = [Path("/usr/share/fonts"), Path("/usr/local/share/fonts"), Path.home() / ".local/share/fonts"]


def from_system(file_name):
    for folder in SYSTEM_FOLDERS:
        for file in folder.rglob(file_name):
            return file
    raise ContentError(file_name, "is not installed; it comes with the packages fonts-noto-core and fonts-noto-cjk")


def from_npm(path):
    """A web font from an npm package, as a TrueType file."""
    from cache import cached

    woff = npm_file(path).read_bytes()
    return cached(f"truetype {woff.hex()}", ".ttf", lambda: unpack_woff(woff))


def unpack_woff(woff):
    flavor, count = struct.unpack_from(">4x4s4xH", woff)
    power = count.bit_length() - 1
    directory = struct.pack(">4s4H", flavor, count, 16 << power, power, 16 * count - (16 << power))
    tables = b""
    for index in range(count):
        tag, offset, packed_length, length, checksum = struct.unpack_from(">4s4I", woff, 44 + 20 * index)
        table = woff[offset:offset + packed_length]
        directory += struct.pack(">4s3I", tag, checksum, 12 + 16 * count + len(tables), length)
        tables += (zlib.decompress(table) if packed_length < length else table) + bytes(-length % 4)
    return directory + tables
