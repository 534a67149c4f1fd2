/*
 * Sets out the shelf tools and the points on the arms that they aim for.
 */
#pragma once

#include <array>

#include "spa/tools/tool_panel.h"

namespace mq::spa::underarm {

// The values index kTools, so both must keep the same order. With four tools to a page, Soap to
// Shaver are page 0 and Remover to Spray page 1.
enum Tool : int { Soap, Shower, Towel, Shaver, Remover, DustRemover, MaskBrush, Spray };

inline constexpr ToolRow kTools[] = {
    {kSoapLook, {68, 712}},
    {kShowerLook, {73, 554}},
    {kTowelLook, {82, 401}},
    {{"UA_PanelTool_Shaver.png", "UA_UseTool_Shaver.png", {20, -20}, {0.5f, 0.25f}}, {82, 234}},
    {kRemoverLook, {48, 692}},
    {{"UA_PanelTool_DustRemover.png", "UA_UseTool_ColorRemover.png", {35, 0}, {0.5f, 0.1f}}, {75, 559}},
    {{"UA_PanelTool_ColorTool.png", "UA_UseTool_DrawMask.png", {30, 0}, {0.5f, 0.15f}}, {79, 396}},
    {{"UA_PanelTool_Spray.png", "UA_UseTool_Spray.png", {15, -20}, {0.5f, 0.15f}}, {83, 273}},
};

inline constexpr std::array<Point, 2> kArmpits{{{455, 410}, {709, 415}}};
inline constexpr std::array<Point, 2> kArmpitArrows{{{467, 470}, {703, 470}}};
inline constexpr std::array<Point, 2> kElbows{{{337, 604}, {834, 620}}};
// The arrows stand 60 above the elbows, at (337, 664) and (834, 680).
inline constexpr std::array<Point, 2> kElbowArrows{kElbows[0] + Point{0, 60}, kElbows[1] + Point{0, 60}};

}  // namespace mq::spa::underarm
