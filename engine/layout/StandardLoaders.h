#pragma once
// Every loader kind of the engine, as the default library registers them.
#include "engine/layout/ControlLoaders.h"
#include "engine/layout/LabelLoaders.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/MenuLoaders.h"
#include "engine/layout/NestedFileLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ParticleSystemLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoaders.h"
