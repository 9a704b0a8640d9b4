/*
 * Reads layout files for scripts and names the Lua type of the nodes that come back.
 * readCCBFromFile gets its reader from createCCBReader, which works on the node loader library
 * held by CCBLoader, and getNodeTypeName walks the kNodeTypes table with one dynamic_cast per row.
 * The proxy adds no state of its own.
 */
#include "common/Lua/CustomCCBProxy.h"

#include "engine/base/Create.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleSystemQuad.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/script/LuaTypes.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/CCBLoader.h"

namespace {

struct NodeTypeRow {
    bool (*matches)(engine::Ref*);
    const char* luaName;
};

// True for T and everything derived from it, which is why row order matters in the table below.
template <class T> bool is(engine::Ref* ref) {
    return dynamic_cast<T*>(ref) != nullptr;
}

// Tested in order, first match wins: a subclass is reported under the first
// row it derives from.
const NodeTypeRow kNodeTypes[] = {
    {is<engine::LabelTTF>, engine::luatype::LabelTTF},
    {is<engine::LabelBMFont>, engine::luatype::LabelBMFont},
    {is<engine::Sprite>, engine::luatype::Sprite},
    {is<engine::ControlButton>, engine::luatype::ControlButton},
    {is<engine::GradientLayer>, engine::luatype::GradientLayer},
    {is<engine::ColourLayer>, engine::luatype::ColourLayer},
    // Scripts have always received nine-slice sprites under this name.
    {is<engine::Scale9Sprite>, engine::luatype::GradientLayer},
    {is<engine::Menu>, engine::luatype::Menu},
    {is<engine::MenuItemAtlasFont>, engine::luatype::MenuItemAtlasFont},
    {is<engine::MenuItemFont>, engine::luatype::MenuItemFont},
    {is<engine::MenuItemLabel>, engine::luatype::MenuItemLabel},
    {is<engine::MenuItemImage>, engine::luatype::MenuItemImage},
    {is<engine::MenuItemToggle>, engine::luatype::MenuItemToggle},
    {is<engine::MenuItemSprite>, engine::luatype::MenuItemSprite},
    {is<engine::MenuItem>, engine::luatype::MenuItem},
    {is<engine::ScrollView>, engine::luatype::ScrollView},
    {is<engine::Layer>, engine::luatype::Layer},
    {is<engine::String>, engine::luatype::String},
    {is<engine::ParticleSystemQuad>, engine::luatype::ParticleSystemQuad},
};

} // namespace

CustomCCBProxy* CustomCCBProxy::create() {
    return engine::createRef<CustomCCBProxy>();
}

engine::LayoutReader* CustomCCBProxy::createCCBReader() {
    engine::NodeLoaderLibrary* library = CCBLoader::GetMe()->getNodeLoaderLibrary();
    // Changes the layout loader's own library, so the entry outlives this reader; it is made again
    // for each reader.
    library->registerNodeLoader("", engine::LayerLoader::loader());
    return engine::LayoutReader::create(library, nullptr, nullptr, nullptr);
}

engine::Node* CustomCCBProxy::readCCBFromFile(const std::string& path) {
    // The call is virtual, so a subclass can supply a different reader; a null one ends the read
    // with null.
    engine::LayoutReader* reader = createCCBReader();
    return reader ? reader->readNodeGraphFromFile(path, this) : nullptr;
}

const char* CustomCCBProxy::getNodeTypeName(engine::Node* node) {
    // Tested first because dynamic_cast on null gives null: no row would match and the answer
    // would be "No Support" instead.
    if (!node)
        return nullptr;
    // A GradientLayer stops at its own row before ColourLayer is tried, while a bare engine::Node
    // falls through them all.
    for (const NodeTypeRow& row : kNodeTypes)
        if (row.matches(node))
            return row.luaName;
    return "No Support";
}
