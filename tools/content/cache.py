"""Files that are slow to make, kept under the user's cache folder so that every work tree makes each only once."""

import hashlib
import os
from concurrent.futures import ThreadPoolExecutor

from project import cache_folder


def cached(recipe, suffix, make):
    """The file for `recipe`, a text that says all about it. If it is new, `make()` gives its bytes."""
    digest = hashlib.sha1(recipe.encode()).hexdigest()[:20]
    file = cache_folder() / digest[:2] / (digest + suffix)
    if not file.exists():
        data = make()
        file.parent.mkdir(parents=True, exist_ok=True)
        unfinished = file.with_suffix(f".{os.urandom(6).hex()}.tmp")
        unfinished.write_bytes(data)
        unfinished.replace(file)
    return file


def in_parallel(function, items):
    """`function` of every item, in order. Threads: it pays where the work is done by other programs."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))
