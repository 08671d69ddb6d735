/// Lets the demo scenes show objects that move in space, as a camera sees them.
#pragma once

#include "engine/ui/graphic.h"

namespace quorix {

class Camera;

/// How its object looks in a `SpaceView`: a ball, with a line along its forward direction.
class Prop : public Component {
public:
    void Bind(Fields& fields) override;

    Color color;
    float radius = 0.5f;
    float lineLength = 0;
};

/// Draws the ground's grid and every shown prop, far ones first.
class SpaceView : public Graphic {
public:
    void Bind(Fields& fields) override;

    Handle<Camera> camera;
    float gridSpacing = 5;

private:
    void BuildMesh(std::vector<MeshVertex>& triangles) const override;
    void AddLine(std::vector<MeshVertex>& triangles, Vec3 from, Vec3 to, Color color) const;
    void AddBall(std::vector<MeshVertex>& triangles, const Prop& prop) const;
};

}  // namespace quorix
