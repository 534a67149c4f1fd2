#pragma once

// All that a scene's source file usually needs.

#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "shell/app/game_state.h"
#include "shell/app/scenes.h"
#include "shell/bridge/demo_class.h"
#include "shell/toolkit/custom_actions.h"
#include "shell/toolkit/effects.h"
#include "shell/toolkit/game_layer.h"
#include "shell/toolkit/girls.h"
#include "shell/toolkit/layout.h"
#include "shell/toolkit/motions.h"
#include "shell/toolkit/nodes.h"
#include "shell/toolkit/skeletons.h"
#include "shell/toolkit/sounds.h"
#include "shell/toolkit/text.h"
