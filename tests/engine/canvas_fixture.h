/*
 * Gives canvas tests a ready screen and a simulated pointer. A test calls Open with its markup
 * first, then finds nodes by name and sends input at screen positions. Input is queued and takes
 * effect when a frame runs, so the gesture helpers post one event and run one frame each.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_space.h"
#include "engine/frame.h"
#include "engine/input/hits.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "platform/display.h"
#include "platform/input.h"

namespace tide {

/// A scaled canvas under its own camera, far from the origin, on a screen of half the design size.
class CanvasFixture : public testing::Test {
protected:
    // The content is pasted inside the canvas element and must be well-formed markup.
    void Open(const std::string& content) {
        Display::SetSize({540, 960});
        m_root = Template::Parse(R"(
            <Node pos="1000 0 1" layer="5">
              <Camera name="Eye" orthographic="true" layers="5" clear="depth" depth="1"/>
              <Canvas name="Root" camera="Eye"><With.CanvasScaler/><With.CanvasRayCaster/>)" +
                                 content + "</Canvas></Node>")
                     ->Instantiate();
        // The camera sees layer 5 alone, so the nodes of the content have to be moved there too.
        m_root->SetLayerOfTree(5);
        Frames();
    }

    // The name must exist, and for The the node must also have the component, since neither result
    // is checked for null.
    Node& At(std::string_view name) const { return *m_root->FindDescendant(name); }
    template <class T>
    T& The(std::string_view name) const {
        return *At(name).Get<T>();
    }
    Vec2 CentreOf(std::string_view name) const { return ScreenBox(At(name).GetRect()).Center(); }

    /// The names of what is hit there, topmost first.
    static std::string Hits(Vec2 position) {
        std::string names;
        for (const PointerHit& hit : HitsAt(position)) names += (names.empty() ? "" : " ") + hit.node->Name();
        return names;
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) RunFrame(1.0 / 60);
    }
    // Runs no frame, so several events, or those of several pointers, can be gathered into one.
    // Wheel events turn by -1.
    static void Post(InputEvent::Kind kind, Vec2 position, int pointer = kMousePointer) {
        InputEvent event;
        event.kind = kind;
        event.position = position;
        event.pointer = pointer;
        event.wheel = kind == InputEvent::Kind::Wheel ? -1 : 0;
        InputQueue::Post(event);
    }
    static void Step(InputEvent::Kind kind, Vec2 position) {
        Post(kind, position);
        Frames();
    }
    static void Down(Vec2 position) { Step(InputEvent::Kind::PointerDown, position); }
    static void MoveTo(Vec2 position) { Step(InputEvent::Kind::PointerMove, position); }
    static void Up(Vec2 position) { Step(InputEvent::Kind::PointerUp, position); }
    static void Tap(Vec2 position) {
        Down(position);
        Up(position);
    }
    /// Presses and moves for ten frames, without letting go.
    static void Pull(Vec2 from, Vec2 by) {
        Down(from);
        for (int step = 1; step <= 10; ++step) MoveTo(from + by * (static_cast<float>(step) / 10));
    }

    // Half of the 540 by 960 screen that Open sets.
    static constexpr Vec2 kMiddle{270, 480};

private:
    Ref<Node> m_root;
};

// Accepts less than a tenth of a unit of distance, and reports the actual position on failure.
inline testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.1f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

}  // namespace tide
