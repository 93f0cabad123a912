#!/usr/bin/env python3
"""Writes the basketball game's content: the three level scenes (assets/scenes/Basquete_Game_N.json),
the level records (assets/ScriptableObjects/BasketLevelConfig/) and the goal marker template; the
panels are the shared game panels (tools/games/frame_scenes.py):

  python3 tools/games/basketball_scenes.py

A scene's start actions run in this order: its SceneConfig_Basquete writes its level, the level
set-up reads it back and chooses the record, and the display makes its markers.
"""
import math
import os

from game_scene_kit import ASSETS, call, gesture_hint, label, overlay_canvas, write_level_scenes
from frame_scenes import OPEN_CURVE, level_panels
import scene_json  # noqa: E402
import basketball_art as ART  # noqa: E402

PICS = "pictures/games/basquete/"

# The shooter stands farther away and more baskets are needed as the level grows; the tries leave
# room for a young child's misses.
LEVELS = [
    {"level": 1, "x": -3.0, "tries": 6, "baskets": 2, "next": "Basquete_Book_2"},
    {"level": 2, "x": -4.5, "tries": 7, "baskets": 3, "next": "Basquete_Book_3"},
    {"level": 3, "x": -6.0, "tries": 8, "baskets": 4, "next": "Basquete_Book_4"},
]

# The playfield the camera keeps in view on every screen shape, around its middle (x 0): the
# shooter's back, at the level's farthest start, and the hoop's far side.
SHOOTER_BACK = 1.3


def playfield_width(level):
    return round(2 * max(SHOOTER_BACK - level["x"], ART.HOOP_BOX["right"] + 0.2), 2)


BALL_MASS = 1.6
DOTS = 16
RIG = "rigs/nina"


def rig_is_present():
    """The shooter is drawn by her rig when its file is in the tree (a plain copy of the tree, without
    git, writes the same scenes)."""
    return os.path.exists(os.path.join(ASSETS, RIG + ".rig.json"))


def marker():
    return {"name": "Marcador", "comment": "One required basket; its first child lights up when the basket is made.",
            "rect": {"size": [84, 84]},
            "components": [{"type": "Image", "sprite": PICS + "marker_empty", "raycastTarget": False}],
            "children": [{"name": "Luz", "transform": {"scale": [0, 0, 1]},
                          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                          "components": [{"type": "Image", "sprite": PICS + "marker_lit", "raycastTarget": False}]}]}


def sprite(name, picture, position, order, extra=()):
    return {"name": name, "transform": {"position": list(position)},
            "components": [{"type": "SpriteRenderer", "sprite": PICS + picture, "sortingOrder": order}] + list(extra)}


def box(name, center, size, trigger=False, extra=(), bounce=0.0, rotation=0.0):
    c = {"type": "BoxCollider2D", "size": list(size), "isTrigger": trigger}
    if bounce:
        c["bounciness"] = bounce
    transform = {"position": [center[0], center[1], 0]}
    if rotation:
        transform["rotation"] = rotation
    return {"name": name, "transform": transform, "components": [c] + list(extra)}


NET_THICKNESS = 0.05


def net_side(name, rim_x, inward):
    """A thin wall along one side of the net, from the rim's end down its slant to the net's bottom:
    a ball flying in under the rim meets the net instead of passing through it, while one dropping
    through the rim falls on through the opening between the two sides."""
    top = (rim_x, ART.RIM_Y)
    bottom = (rim_x + inward * ART.NET_INSET, ART.NET_BOTTOM)
    length = math.hypot(bottom[0] - top[0], top[1] - bottom[1])
    # Degrees counter-clockwise that turn an upright wall so its foot leans in under the rim.
    lean = math.degrees(math.atan2(bottom[0] - top[0], top[1] - bottom[1]))
    centre = ((top[0] + bottom[0]) / 2, (top[1] + bottom[1]) / 2)
    return box(name, (round(centre[0], 4), round(centre[1], 4)), (NET_THICKNESS, round(length, 4)),
               rotation=round(lean, 3))


def circle(name, center, radius):
    return {"name": name, "transform": {"position": [center[0], center[1], 0]},
            "components": [{"type": "CircleCollider2D", "radius": radius, "bounciness": 0.35}]}


def hand(rig):
    """Where the ball leaves Nina, in world units from her feet: the ball on her nose."""
    if rig:
        return (1.6, 2.0)  # just under the ball on her nose in the holding pose
    return (ART.NINA_BALL[0] / 100, -ART.NINA_BALL[1] / 100)


def shooter(level, rig):
    first = LEVELS[0]
    if rig:
        look = [{"name": "Rig", "components": [{"type": "RigPlayer", "rig": RIG, "animation": "idle_ball",
                                                "sortingOrder": 5}]}]
        player = "Nina/Rig"
    else:
        fx, fy = ART.NINA_FEET
        look = [{"name": "Figura", "transform": {"position": [(170 - fx) / 100, (fy - 160) / 100, 0]},
                 "components": [{"type": "SpriteRenderer", "sprite": PICS + "nina", "sortingOrder": 5}]}]
        player = None
    shot = {"type": "Basquete_ShotBall", "MyCanvas": "Mira", "Pn_YouLose": "Interface/Paineis/Derrota",
            "MyFilledPowerImg": "Mira/Barra/Cheio", "OnShot": [call("Sons/Lancar", "AudioPlayer", "Play")],
            "Go_Ball": "Moldes/Bola", "PosNasceBola": "Nina/Mao", "DotsPath": "Pontos",
            "TP_AngleShot": "Mira/Angulo", "TP_STRShot": "Mira/Forca", "CameraFollowScript": "Main Camera",
            "Anim_IdleComBola": "idle_ball", "Anim_IdleLancaBola": "throw", "Anim_IdleSemBola": "idle",
            "SinalBolaVindo": "Nina/Mao/BolaVindo"}
    if player:
        shot["SkeletonAnim"] = player
    return {"name": "Nina", "comment": "The shooter; the level set-up places her feet on the court.",
            "transform": {"position": [first["x"], ART.GROUND_Y, 0]},
            "components": [shot],
            "children": look + [{"name": "Mao", "transform": {"position": [*hand(rig), 0]}, "children": [
                {"name": "BolaVindo", "active": False,
                 "comment": "A pale ball at her hands while a press waits for the next ball: it is coming.",
                 "components": [{"type": "SpriteRenderer", "sprite": PICS + "ball", "sortingOrder": 9,
                                 "color": [1, 1, 1, 0.6]}]}]}]}


def overlay():
    """The aiming overlay: power bar with the strength, and the angle; shown while aiming."""
    return overlay_canvas("Mira", 5, active=False, children=[
                {"name": "Fundo", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                           "size": [640, 120], "position": [290, 18]},
                 "components": [{"type": "Image", "sprite": PICS + "hud_pill", "raycastTarget": False}]},
                {"name": "Barra", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
                                           "size": [360, 56], "position": [200, 78]},
                 "components": [{"type": "Image", "sprite": PICS + "bar_back", "raycastTarget": False}],
                 "children": [{"name": "Cheio", "rect": {"size": [336, 32]},
                               "components": [{"type": "Image", "sprite": PICS + "bar_fill", "imageType": "Filled",
                                               "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0,
                                               "raycastTarget": False}]}]},
                {"name": "Forca", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "size": [110, 70],
                                           "position": [430, 78]},
                 "components": label("00", 48, "#e0602a")},
                {"name": "Angulo", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "size": [150, 70],
                                            "position": [540, 78]},
                 "components": label("00.0°", 36, "#2f978b")}])


def hud():
    return overlay_canvas("Interface", 10, extra=[
                           {"type": "BasqueteQZ_MainCanvas", "_Gp_Goal": "Interface/Gols",
                            "_TP_Tentativas": "Interface/Tentativas/Texto",
                            "Pb_AcertosNecessariosUI": "templates/basket_marker",
                            "AcertosNecessariosParent": "Interface/Gols"},
                           {"type": "Basquete_GoalManager", "AnimTempo": 0.45, "Curva": OPEN_CURVE,
                            "Pn_YouWin": "Interface/Paineis/Vitoria", "MMF_ChestIn": "Sons/Cesta",
                            "SomVitoria": "sounds/basket_win"}],
            children=[
                {"name": "Tentativas", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                "size": [330, 90], "position": [22, -22]},
                 "components": [{"type": "Image", "sprite": PICS + "hud_pill", "raycastTarget": False}],
                 "children": [{"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-30, 0]},
                               "components": label("Tentativas:", 34, translated=True)}]},
                {"name": "Gols", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                          "size": [420, 90], "position": [0, -22]},
                 "components": [{"type": "Sc_FlexibleGridLayout", "_FitType": "FixedRows", "_Rows": 1,
                                 "_CellSize": [84, 84], "_Spacing": [14, 0]}]},
                level_panels([call("Nivel", "Sc_CallScene", "_StartScene")], "BasqueteLevel"),
                {"name": "Capa", "comment": "The scene's fade-in; it lets every press through.",
                 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"type": "Image", "color": "#000000", "raycastTarget": False},
                                {"type": "SC_BackGround", "InitOnStart": True, "FadeIn": 0.5, "FadeOut": 0.4,
                                 "SomClick": "sounds/click"}]}])


def game_scene(level, rig):
    cam_limits = [{"name": "LimiteCameraInf", "transform": {"position": [0, 0, 0]}},
                  {"name": "LimiteCameraSup", "transform": {"position": [1.6, 0.6, 0]}}]
    bx, by = ART.box_center(ART.BACKGROUND)
    hx, hy = ART.box_center(ART.HOOP_BOX)
    rim_mid = (ART.RIM_LEFT + ART.RIM_RIGHT) / 2
    start = [call("Nivel", "SceneConfig_Basquete", "_SetConfig"),
             call("Nivel", "Basquete_LoadSceneInfo", "_SetConfig"),
             call("Interface", "BasqueteQZ_MainCanvas", "InitMe")]
    objects = [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "playfieldWidth": playfield_width(level),
                         "backgroundColor": "#8fd6f6"},
                        {"type": "AudioListener"},
                        {"type": "_CameraFollowSmooth", "SmoothSpeed": 1.2, "FollowY": True,
                         "Limite_InfEsq": "LimiteCameraInf", "Limite_SupDir": "LimiteCameraSup"}]},
        *cam_limits,
        {"name": "Sistemas", "comment": "Texts are written in Portuguese and brought into the saved language.",
         "components": [{"type": "_Language", "_CurrentLanguage": "Portugues"}, {"type": "SI_AudioManger"},
                        {"type": "_GameState"},
                        {"type": "_GameStart", "Musics": ["sounds/music_basket"], "StartEvents": start}]},
        {"name": "Nivel", "comment": "This scene's level, written before the set-up reads it.",
         "components": [{"type": "SceneConfig_Basquete", "BasqueteLevel": level["level"]},
                        {"type": "Basquete_LoadSceneInfo", "Player": "Nina", "MainCanvas": "Interface",
                         "NextSceneWin": "Nivel", "Aro": "Cesta"},
                        {"type": "Sc_CallScene"}]},
        {"name": "Sons", "children": [
            {"name": "Lancar", "components": [{"type": "AudioPlayer", "clip": "sounds/basket_throw", "volume": 0.7}]},
            {"name": "Cesta", "components": [{"type": "AudioPlayer", "clip": "sounds/basket_score", "volume": 0.8},
                                             {"type": "FeedbackPlayer", "steps": [
                                                 {"kind": "PlayClip", "clip": "sounds/basket_score"},
                                                 {"kind": "PunchScale", "target": "Rede", "punch": 0.06,
                                                  "duration": 0.35}]}]}]},
        sprite("Parque", "court", (bx, by, 0), -10),
        sprite("Tabela", "hoop_back", (hx, hy, 0), 1),
        sprite("Rede", "hoop_front", (hx, hy, 0), 8),
        box("Chao", (3, ART.GROUND_Y - 1), (60, 2), bounce=0.45),
        box("Quadro", (ART.BOARD_X, (ART.BOARD_BOTTOM + ART.BOARD_TOP) / 2), (0.16, ART.BOARD_TOP - ART.BOARD_BOTTOM)),
        box("Poste", (ART.POLE_X, (ART.GROUND_Y + ART.BOARD_TOP - 0.3) / 2), (0.26, ART.BOARD_TOP - 0.3 - ART.GROUND_Y)),
        circle("AroFrente", (ART.RIM_LEFT, ART.RIM_Y), 0.07),
        circle("AroFundo", (ART.RIM_RIGHT, ART.RIM_Y), 0.07),
        net_side("RedeFrente", ART.RIM_LEFT, 1),
        net_side("RedeFundo", ART.RIM_RIGHT, -1),
        box("Cesta", (rim_mid, ART.RIM_Y - 0.42), (0.5, 0.2), trigger=True,
            extra=[{"type": "GameBasquete_GoalAro", "BordaFrente": "AroFrente", "BordaFundo": "AroFundo"}]),
        box("Limites", (1, 4), (22, 18), trigger=True, extra=[{"type": "Sc_LimitesDeMorte"}]),
        shooter(level, rig),
        {"name": "Pontos", "comment": "The dotted path, one dot each tenth of a second.",
         "components": [{"type": "_DotsPath"}],
         "children": [{"name": f"Ponto{i}", "active": False,
                       "transform": {"scale": [1 - i * 0.025, 1 - i * 0.025, 1]},
                       "components": [{"type": "SpriteRenderer", "sprite": PICS + "dot", "sortingOrder": 6}]}
                      for i in range(DOTS)]},
        {"name": "Moldes", "active": False, "comment": "The ball copied at each throw; only its copies play.",
         "children": [{"name": "Bola", "components": [
             {"type": "SpriteRenderer", "sprite": PICS + "ball", "sortingOrder": 7},
             {"type": "Rigidbody2D", "mass": BALL_MASS, "gravityScale": 1, "linearDrag": 0, "angularDrag": 1.5},
             {"type": "CircleCollider2D", "radius": ART.BALL_RADIUS, "bounciness": 0.55, "friction": 0.6},
             {"type": "Basquete_BolaControler", "SomQuique": "sounds/basket_bounce", "TempoMaximoEmJogo": 4,
              "VelocidadeParada": 0.8, "TempoParado": 0.6, "Chao": "Chao", "TempoDepoisDoChao": 0.5}]}]},
        overlay(),
        hud(),
        hint(level, rig),
    ]
    return {"objects": objects}


def hint(level, rig):
    """Pull back from the ball and let go: the hand shows it once, on the level's own court."""
    hx, hy = hand(rig)
    ball = (level["x"] + hx, ART.GROUND_Y + hy, 0)
    return gesture_hint("Basquete", "Puxar", [(ball, (ball[0] - 1.6, ball[1] - 1.4, 0))], 1.3)


def record(level):
    return {"type": "SO_BasqueteLevelConfig", "_Level": level["level"], "_PositionPlayer": [level["x"], ART.GROUND_Y, 0],
            "_Tentativas": level["tries"], "_AcertosNecessários": level["baskets"], "_NameSceneToCall": level["next"]}


def main():
    rig = rig_is_present()
    folder = os.path.join(ASSETS, "ScriptableObjects", "BasketLevelConfig")
    os.makedirs(folder, exist_ok=True)
    for level in LEVELS:
        scene_json.write(os.path.join(folder, f"Level{level['level']}.json"), record(level))
    scene_json.write(os.path.join(ASSETS, "templates", "basket_marker.json"), marker())
    write_level_scenes("Basquete", {level["level"]: game_scene(level, rig) for level in LEVELS})
    print("basketball scenes written" + (" (shooter drawn by her rig)" if rig else " (shooter as a picture)"))


if __name__ == "__main__":
    main()
