"""The pieces the hand-laid screens are made of (the settings panel, the widget and rig demos):
rects, labels, buttons, sliders, dropdowns and the panels that grow open, as scene JSON. Import
it first: it puts tools/story (scene_json) on the import path."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))

# The colours a pressed or hovered picture button takes.
PRESS_COLORS = {"highlightedColor": [1, 0.97, 0.9, 1], "pressedColor": [0.78, 0.74, 0.68, 1]}


def call(target, op, component=None, arg=None):
    """A button's or an event's call of an operation, on a component of the object at target or,
    without a component, on the object itself."""
    c = {"target": target}
    if component:
        c["component"] = component
    c["call"] = op
    if arg is not None:
        c["arg"] = arg
    return c


def fill(size=(0, 0), position=None):
    """A rect stretched over its parent, grown (or shrunk, when negative) by size."""
    rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": list(size)}
    if position:
        rect["position"] = list(position)
    return rect


def between(anchor_min, anchor_max, size, position=None, pivot=None):
    """A rect between two anchor points of its parent, grown by size (pivot: its own point that
    sits at position)."""
    rect = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max)}
    if pivot:
        rect["pivot"] = list(pivot)
    rect["size"] = list(size)
    if position is not None:
        rect["position"] = list(position)
    return rect


def anchored(anchor, size, position=None, pivot=None):
    """A rect of a fixed size at one anchor point of its parent."""
    return between(anchor, anchor, size, position, pivot)


def centred(size, position):
    return anchored((0.5, 0.5), size, position, pivot=(0.5, 0.5))


def band(low, high, size, pivot=None, position=None):
    """A rect along its parent's width, between the heights low and high (fractions of it)."""
    return between((0, low), (1, high), size, position, pivot)


def left_edge(size):
    """A rect the height of its parent at its left edge: a slider's fill and handle, which the
    slider moves."""
    return {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": list(size)}


def node(name, rect=None, components=(), children=(), active=None, comment=None, transform=None):
    entry = {"name": name}
    if active is not None:
        entry["active"] = active
    if comment:
        entry["comment"] = comment
    if transform:
        entry["transform"] = transform
    if rect is not None:
        entry["rect"] = rect
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def text_label(size, color, align="MiddleCenter", text=None, bold=None, wrap=False, raycast=False):
    """A label's component; without a text, one a control writes into."""
    label = {"type": "TextLabel"}
    if text is not None:
        label["text"] = text
    label["fontSize"] = size
    if bold is not None:
        label["bold"] = bold
    label["color"] = color
    label["alignment"] = align
    if wrap:
        label["wordWrap"] = True
    label["raycastTarget"] = raycast
    return label


TRANSLATED = {"type": "Sc_MultiLanguageTMP"}


def words(text, size, color, bold=False, align="MiddleCenter", translated=True):
    """The components of a wrapped text, relabelled in the reader's language unless told."""
    return [text_label(size, color, align, text, bold, wrap=True)] + ([TRANSLATED] if translated else [])


def image(sprite=None, color=None, raycast=None, **extra):
    component = {"type": "Image"}
    if sprite:
        component["sprite"] = sprite
    if color is not None:
        component["color"] = color
    if raycast is not None:
        component["raycastTarget"] = raycast
    component.update(extra)
    return component


def button(clicks, colors=None, target_graphic=None):
    component = {"type": "Button"}
    if target_graphic:
        component["targetGraphic"] = target_graphic
    component["colors"] = colors or PRESS_COLORS
    component["onClick"] = list(clicks)
    return component


def slider(path, extra=(), track=(0.3, 0.7), inset=24, fill_width=12, handle=(24, 0),
           colors=("#E2CFA8", "#F08A3C", "#3b2417")):
    """A 0-100 slider's components and parts (its track, fill and handle), at path."""
    track_color, fill_color, handle_color = colors
    components = [{"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": True, "value": 50,
                   "fillRect": f"{path}/Fill Area/Fill", "handleRect": f"{path}/Handle Area/Handle",
                   "targetGraphic": f"{path}/Handle Area/Handle"}] + list(extra)
    parts = [node("Background", band(*track, (0, 0)), [image(color=track_color)]),
             node("Fill Area", band(*track, (-inset, 0)), children=[
                 node("Fill", left_edge((fill_width, 0)), [image(color=fill_color, raycast=False)])]),
             node("Handle Area", fill((-inset, 0)), children=[
                 node("Handle", left_edge(handle), [image(color=handle_color)])])]
    return components, parts


def dropdown(path, options, caption_size, color, list_height, item_height, check, item_label,
             item_size, extra=(), fields=None, check_pivot=None):
    """A dropdown's components and parts (its caption and the hidden list it opens), at path:
    check is the checkmark's x, item_label the item label's (inset, x)."""
    component = {"template": f"{path}/Template", "type": "Dropdown", "targetGraphic": path, "options": list(options),
                 "value": 0, "captionText": f"{path}/Caption", "itemText": f"{path}/Template/Item/Item Label"}
    component.update(fields or {})
    inset, x = item_label
    parts = [node("Caption", fill((-40, 0)), [text_label(caption_size, color)]),
             node("Template", band(0, 0, (0, list_height), pivot=(0.5, 1)),
                  [image(color="#FFF8EC")], active=False, children=[
                      node("Item", band(1, 1, (0, item_height), pivot=(0.5, 1)), [image(color="#FFF8EC")], children=[
                          node("Item Checkmark", anchored((0, 0.5), (20, 20), (check, 0), pivot=check_pivot),
                               [image(color="#F08A3C", raycast=False)]),
                          node("Item Label", fill((-inset, 0), (x, 0)),
                               [text_label(item_size, color, "MiddleLeft")])])])]
    return [component] + list(extra), parts


def growing_panel(name, size, children, comment=None, extra=()):
    """A panel that grows open over a darkened screen and shrinks away when closed; it stays
    switched on while closed, so a change of language relabels it too."""
    grow = {"type": "_PanelSize", "Tempo": 0.35, "ValorDestino": 0.6, "ChangeStateGame": False,
            "BackGround": f"{name}/Escurecer", "ContentToSize": f"{name}/Conteudo",
            "CurvaOpen": {"keys": [[0, 0, 0, 2.2], [0.72, 1.06, 0, 0], [1, 1, 0, 0]]}, "CurvaClose": "easeInOut",
            "Click": "sounds/click"}
    return node(name, fill(), [grow], comment=comment, children=[
        node("Escurecer", fill(), [image(color="#1a103000")]),
        node("Conteudo", centred(size, (0, 0)), [image("pictures/ui/panel")] + list(extra), children=children)])
