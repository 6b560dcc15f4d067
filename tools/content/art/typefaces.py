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


def characters(file, index=0):
    """The code points that a TrueType or OpenType face (or face `index` of a collection) has glyphs for."""
    data = Path(file).read_bytes()
    start = struct.unpack_from(">I", data, 12 + 4 * index)[0] if data[:4] == b"ttcf" else 0
    count = struct.unpack_from(">H", data, start + 4)[0]
    tables = {data[entry:entry + 4]: struct.unpack_from(">I", data, entry + 8)[0]
              for entry in range(start + 12, start + 12 + 16 * count, 16)}
    if b"cmap" not in tables:
        raise ContentError(file, "has no character map")
    cmap = tables[b"cmap"]
    subtables = [struct.unpack_from(">HHI", data, cmap + 4 + 8 * number)
                 for number in range(struct.unpack_from(">H", data, cmap + 2)[0])]
    found = set()
    for platform, encoding, offset in subtables:
        if (platform, encoding) in ((0, 3), (0, 4), (3, 1), (3, 10)):
            found |= _mapped(data, cmap + offset)
    return found


def _mapped(data, at):
    """The characters of a cmap subtable of format 4 or 12 that lead to a glyph other than the missing one."""
    format_ = struct.unpack_from(">H", data, at)[0]
    found = set()
    if format_ == 4:
        segments = struct.unpack_from(">H", data, at + 6)[0] // 2
        ends, starts, deltas, offsets = (
            struct.unpack_from(f">{segments}H", data, at + 14 + part * 2 * segments + (2 if part else 0))
            for part in range(4))
        offsets_at = at + 16 + 6 * segments
        for segment, (first, last, delta, offset) in enumerate(zip(starts, ends, deltas, offsets)):
            for code in range(first, last + 1):
                if offset:
                    place = offsets_at + 2 * segment + offset + 2 * (code - first)
                    glyph = struct.unpack_from(">H", data, place)[0]
                    glyph = (glyph + delta) % 65536 if glyph else 0
                else:
                    glyph = (code + delta) % 65536
                if glyph and code != 0xFFFF:
                    found.add(code)
    elif format_ == 12:
        groups = struct.unpack_from(">I", data, at + 12)[0]
        for group in range(groups):
            first, last, glyph = struct.unpack_from(">3I", data, at + 16 + 12 * group)
            found.update(range(first, last + 1) if glyph else range(first + 1, last + 1))
    return found
