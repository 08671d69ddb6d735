#pragma once

#include "engine/ui/canvas_element.h"

namespace quorix {

/// A decoration that moves only the picture of its object, in real time. The object's placement and its
/// hit area stay as they are, so it gets in the way of neither tweens nor presses.
class Motion : public CanvasElement {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;

protected:
    explicit Motion(float seconds) : seconds_(seconds) {}
    /// Periods since it was shown.
    float Cycles() const;
    /// Swings between -1 and 1, starting at 0.
    float Wave() const;

private:
    float seconds_;
    /// The share of a period by which it is ahead, to set neighbours apart.
    float phase_ = 0;
    /// After this many periods it stands still until it is shown again; 0 never does.
    float periods_ = 0;
    double shownAt_ = 0;
};

/// One clockwise turn about the pivot in `seconds`; negative turns the other way.
class Spin : public Motion {
public:
    Spin() : Motion(12) {}
    void Decorate(DrawState& state) const override;
};

/// Grows and shrinks by `amount`, and fades by up to `fade`.
class Pulse : public Motion {
public:
    Pulse() : Motion(1.2f) {}
    void Bind(Fields& fields) override;
    void Decorate(DrawState& state) const override;

private:
    float amount_ = 0.05f;
    float fade_ = 0;
};

/// Floats to and fro by `offset`.
class Bob : public Motion {
public:
    Bob() : Motion(2.4f) {}
    void Bind(Fields& fields) override;
    void Decorate(DrawState& state) const override;

private:
    Vec2 offset_{0, 6};
};

/// Springs to its full size once at each showing.
class PopIn : public Motion {
public:
    PopIn() : Motion(0.2f) {}
    void Decorate(DrawState& state) const override;
};

}  // namespace quorix
