"""What the two demo scenes share: their camera, systems and click sound, and the overlay canvas
they lay their widgets on."""
from ui_kit import node


def camera(background, transform=None):
    return node("Main Camera", transform=transform,
                components=[{"type": "Camera", "orthographicSize": 5, "backgroundColor": background},
                            {"type": "AudioListener"}])


def systems(name, extra=()):
    return node(name, components=[{"type": "SI_AudioManger"}, {"type": "_GameState"},
                                  {"type": "_GameStart", "Musics": ["sounds/music_menu"]}] + list(extra))


def click_sound():
    """The sound every demo button plays (its calls end with click())."""
    return node("Click", components=[{"type": "AudioPlayer", "clip": "sounds/click", "volume": 0.5}])


def overlay(children):
    return node("Canvas", components=[{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                                      {"type": "CanvasScaler", "referenceResolution": [1280, 720]}],
                children=children)
