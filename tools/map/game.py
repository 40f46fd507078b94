"""The run's own objects: the world owner GameInit wired to every area, the main screen's and
the tutorial's objects, the SDK starter, the background music and the camera rig. This file is
first in the manifest, so GameInit starts the game before any other object is created.
"""

import math

from mapkit import Obj, Part, component, family

FILE = "game"

# The camera: a child of the rig, pitched down 50 degrees and set back so that the rig's
# position is the centre of the view.
PITCH = 50
DISTANCE = 3000
PLANTING_AREA = (935, 0, 0)


def camera_rig():
    rig = Obj("CameraRig", PLANTING_AREA)
    pitch = math.radians(PITCH)
    rig.add(Part("Main Camera", (0, round(DISTANCE * math.sin(pitch), 1),
                                 round(-DISTANCE * math.cos(pitch), 1)), (PITCH, 0, 0),
                 components=[component("Camera", main=True, orthographic_size=1200)]))
    return rig


def build(refs):
    refs.fields["背景音乐"] = "/背景音乐"
    refs.fields["开界面音效"] = "Audio/开界面音效"
    refs.fields["关界面音效"] = "Audio/关界面音效"
    refs.fields["建筑锤子特效"] = "Prefab/建筑锤子特效"
    refs.fields["所有人物列表"] = refs.characters
    refs.fields["所有地面文字列表"] = refs.ground_labels
    refs.fields["引导界面"] = "/UI_引导"
    owner = Obj("GameInit", components=[component("GameInit", **refs.fields)])
    # The main screen shows the stage's main view; the tutorial reads it on its first frame, so
    # its object comes after the main screen's.
    screen = family("UI_Game", [component("UIPanel", main=True), component("UI_Game")])
    return [owner, screen, family("UI_引导", [component("UI_引导")]),
            Obj("ThirdSDK", components=[component("ThirdSDK")]),
            Obj("背景音乐", active=False), camera_rig()]
