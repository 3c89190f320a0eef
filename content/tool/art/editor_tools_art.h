// The room editor's item tools bar and rotation dial: the tool icons, the physics switch's two looks and
// the dial's track, fill and knob.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "UI/ToolLayers", "UI/ToolScale", "UI/ToolRotate", "UI/ToolPhysicsOn", "UI/ToolPhysicsOff",
// "UI/DialTrack", "UI/DialFill", "UI/DialKnob".
std::vector<PictureJob> EditorToolPictures();

}  // namespace content::art
