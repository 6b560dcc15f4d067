"""The texts that layouts name by key exist, and every item type has the icon that a reward cell shows for it.
The toolkit checks all else about a layout itself: see docs/ui.md."""

import re

from tables.demands import content_of
from tables.schema import vocabulary

TEXT_KEY = re.compile(r'["|=(,]\s*@(\w+)(?=\s*["|,)])')


def check(context):
    for item_type in vocabulary("UserItemType"):
        context.require_picture(f"Icon/Item/{item_type}", context.source / "art/Icon/Item/items.svg")
    texts = content_of(context).texts
    for file in context.files("ui/**/*.xml"):
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
            for key in TEXT_KEY.findall(line):
                if key not in texts:
                    context.missing("text", key, file, row=number)
