#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace quorix {

/// How far out each corner of a polygon lies, as a share of the full radius.
struct PolygonImageEdge {
    int EdgeCount() const { return static_cast<int>(m_Weights.size()); }
    std::vector<float>& Weights() { return m_Weights; }

    std::vector<float> m_Weights;
};

/// A polygon around the pivot, first corner up, that is pressed only inside its shape. With fewer than three
/// corners it is drawn as a plain rectangle.
class PolygonImage : public Graphic {
public:
    void Bind(Fields& fields) override;

    PolygonImageEdge edgeWeights;

private:
    void BuildMesh(std::vector<MeshVertex>& triangles) const override;
    bool Contains(Vec2 local) const override;
    void OnCullingChanged() override;
    Vec2 Corner(int index) const;
};

}  // namespace quorix
