#pragma once
// A row of text labels of one font and size, each in its own colour, laid out
// left to right and centred on the node's position.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Node.h"

class TaskLabel : public engine::Node {
public:
    using Part = std::pair<std::string, engine::Colour3B>;

    static TaskLabel* create(const std::vector<Part>& parts, const std::string& font, float size);
    bool init(const std::vector<Part>& parts, const std::string& font, float size);
};
