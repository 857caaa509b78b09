"""Small builders shared by the scene generators: a sprite, an object, a UI rect, a
stretched rect, a text label, card lines copying another label or showing a stored
best, and the score record that keeps that best, written as the scene files spell
them, and the writer that puts a generated file beside its generator.

A generator beside its scene imports it with:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from scene_kit import sprite, obj, rect, stretch, label
"""
import json
import os


def dumps(value, pad="", width=100):
    """`value` as indented JSON: a list or object that fits on its line within `width`
    characters stays on it, a longer one puts each of its items on a line of its own."""
    flat = json.dumps(value)
    if len(pad) + len(flat) <= width or not isinstance(value, (list, dict)) or not value:
        return flat
    inner = pad + "  "
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k), dumps(v, inner, width)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dumps(v, inner, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def write_json(path, data, width=100):
    """Writes `data` as JSON with a final newline, indented as `dumps` does, so that its
    diffs and searches read as those of a hand-written file; generated files are still
    edited through their generators. Keys and values keep the `"key": value` spelling of
    the hand-written files."""
    with open(path, "w") as f:
        f.write(dumps(data, "", width))
        f.write("\n")


def write_beside(generator, filename, data):
    """Writes `data` to `filename` in the folder of the generator script `generator` (its __file__)."""
    write_json(os.path.join(os.path.dirname(os.path.abspath(generator)), filename), data)


def sprite(shape, size, color, order=0, **extra):
    c = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": color, "sortingOrder": order}
    c.update(extra)
    return c


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if position is not None:
        o["position"] = position
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def rect(anchor, pivot, position, size):
    return {"type": "UIRect", "anchor": anchor, "pivot": pivot, "position": position, "size": size}


def stretch():
    return {"type": "UIRect", "stretch": True}


def label(text, size, color):
    return {"type": "TextLabel", "text": text, "fontSize": size, "color": color}


def copied_line(name, source, prefix, y, size, font, color, x=0):
    """A line across a card, `y` pixels below its top (and `x` right of its middle),
    showing the text of the label at `source` after `prefix`: the score the HUD shows, on
    the game-over card."""
    return obj(name, components=[rect([0.5, 0], [0.5, 0], [x, y], size), label("", font, color),
                                 {"type": "CopiedLabel", "source": source, "prefix": prefix}])


def best_line(name, key, prefix, y, size, font, color, x=0, suffix=""):
    """A line across a card, `y` pixels below its top (and `x` right of its middle),
    showing the best stored under `key` after `prefix`: the record a ScoreRecord keeps,
    raised as the card opens."""
    return obj(name, components=[rect([0.5, 0], [0.5, 0], [x, y], size), label("", font, color),
                                 {"type": "StoredValueLabel", "key": key, "prefix": prefix, "suffix": suffix}])


def records(*entries):
    """The object carrying a game's ScoreRecord components (see score_record(...))."""
    return obj("Records", components=list(entries))


def score_record(key, measures, over="Canvas/GameOver", **fields):
    """A ScoreRecord: it measures the round (`measures` and its fields, as
    game/shared/score_record.h tells) and raises the best under `key` when `over` shows."""
    c = {"type": "ScoreRecord", "key": key, "over": over, "measures": measures}
    c.update(fields)
    return c
