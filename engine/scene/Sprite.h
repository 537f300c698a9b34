#pragma once

#include <memory>
#include <string>

#include "scene/Node.h"

namespace engine {

class Texture;

// A picture, anchored at its middle. A new picture resets the content size; one that cannot be read leaves it empty.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    explicit Sprite(std::shared_ptr<Texture> texture);

    void setPicture(const std::string& file);
    // The file as it was asked for; empty for a picture that was made in memory.
    const std::string& getFile() const;

    const std::shared_ptr<Texture>& getTexture() const { return texture; }
    void setTexture(std::shared_ptr<Texture> value);

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void drawLeftPart(DrawList& list, const DrawState& state, float fraction);

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
