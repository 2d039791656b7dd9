#pragma once

// Private to this folder: it includes the physics library.

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"

namespace tide {

/// The rigid-body world. The scene is the truth: each step copies it into the library, simulates, and copies the
/// moving bodies back, so game code may move, scale, hide or destroy anything without telling physics.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Step(float seconds);

private:
    /// What a piece's shapes were made from; a piece is remade when this changes.
    struct Part {
        Ref<Collider> collider;
        std::uint64_t revision;
        Vec3 scale;

        bool operator==(const Part& other) const;
    };

    /// One rigid object: a moving body with its colliders, or a single collider that stands still.
    struct Piece {
        Ref<Node> node;
        Ref<Body> body;
        std::vector<Part> parts;
        std::vector<std::unique_ptr<CollisionShape>> shapes;
        btCompoundShape compound{true};
        /// The centre of mass in the node's space.
        Vec3 center{0};
        std::unique_ptr<btRigidBody> rigid;
    };

    /// By the id of the body or collider, which gives the same order in every run.
    using Pieces = std::map<std::uint64_t, std::unique_ptr<Piece>>;

    static Pieces Survey();
    void Adopt(Pieces wanted);
    void Build(Piece& piece);
    static void Push(Piece& piece);
    static void Slow(Piece& piece, float seconds);
    static void Pull(Piece& piece);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    Pieces m_pieces;
};

}  // namespace tide
