#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer.h"

namespace engine {

/// Turns the movements of fingers into the gestures of pointer.h. Only `Input` uses it.
class PointerRouter {
public:
    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);
    /// Ends every gesture without a click.
    void CancelAll();
    void Wheel(Vec2 position, Vec2 notches);
    void RaiseDueHolds();

private:
    struct Finger {
        Pointer pointer;
        Ref<Node> pressed;
        Ref<Node> dragged;
        std::vector<Ref<Node>> hovered;
        double downAt = 0;
        bool down = false;
        bool mayHold = false;
    };

    Finger& Track(int id, Vec2 position);
    void Hover(Finger& finger, Node* hit);
    void BeginDrag(Finger& finger);
    void Finish(Finger& finger, bool click);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
