/*
 * Runs the rigid-body simulation on a fresh survey of the scene at each step. `Survey` lists the
 * pieces that should exist, and `Adopt` keeps those whose parts are unchanged and builds the rest.
 * `Push` then copies poses and velocities in, the world advances in short steps with `Slow`
 * applying drag, and `Pull` writes the moving bodies back.
 */
#include "engine/physics/dynamics.h"

#include <cmath>

namespace tide {
namespace {

constexpr float kLongestStep = 1.0f / 120;
constexpr float kFriction = 0.7f;

Body* MovingBodyOf(const Collider& collider) {
    Body* body = collider.GetNode().GetInParents<Body>().Get();
    // Colliders under a kinematic or stopped body get no body here, so each becomes a still piece
    // of its own.
    return body && body->IsRunning() && !body->IsKinematic() ? body : nullptr;
}

}  // namespace

bool Dynamics::Part::operator==(const Part& other) const {
    // A kept piece keeps the scale it was built with, so slow growth adds up until it passes the
    // tolerance and the piece is remade.
    return collider == other.collider && revision == other.revision && glm::distance(scale, other.scale) < 1e-4f;
}

Dynamics::Dynamics() = default;

Dynamics::~Dynamics() {
    // The pieces are destroyed before the world, as they are declared after it, so their bodies
    // must leave it first.
    Adopt({});
}

void Dynamics::Step(float seconds) {
    Adopt(Survey());
    for (const auto& [id, piece] : m_pieces) Push(*piece);
    // 0.02 seconds makes 2.4, rounded up to 3 steps of 0.0067. Zero seconds makes no steps, and
    // nothing is divided by zero.
    const int steps = ToInt(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps; ++i) {
        for (const auto& [id, piece] : m_pieces) Slow(*piece, seconds / steps);
        // With 0 as the limit on substeps, Bullet advances by exactly the time given.
        m_world.stepSimulation(seconds / steps, 0);
    }
    for (const auto& [id, piece] : m_pieces) Pull(*piece);
}

Dynamics::Pieces Dynamics::Survey() {
    Pieces pieces;
    const auto pieceOf = [&](Component& owner, Body* body) -> Piece& {
        std::unique_ptr<Piece>& piece = pieces[owner.InstanceId()];
        if (!piece) piece.reset(new Piece{.node = owner.GetNode(), .body = body});
        return *piece;
    };
    // Done first so that a body without colliders gets a piece too, and still falls.
    Body::Running().ForEach([&](Body& body) {
        if (!body.IsKinematic()) pieceOf(body, &body);
    });
    Collider::Running().ForEach([&](Collider& collider) {
        if (collider.IsTrigger()) return;
        Body* body = MovingBodyOf(collider);
        Piece& piece = body ? pieceOf(*body, body) : pieceOf(collider, nullptr);
        piece.parts.push_back({collider, collider.Revision(), collider.GetNode().WorldScale()});
    });
    return pieces;
}

void Dynamics::Adopt(Pieces wanted) {
    for (auto& [id, piece] : m_pieces) {
        const auto match = wanted.find(id);
        if (match != wanted.end() && match->second->parts == piece->parts) {
            // Keeping the piece keeps its contacts, without which a stack would jitter.
            match->second = std::move(piece);
        } else {
            // Must come before `m_pieces` is replaced below, which destroys the rigid body.
            m_world.removeRigidBody(piece->rigid.get());
        }
    }
    m_pieces = std::move(wanted);
    for (const auto& [id, piece] : m_pieces) {
        if (!piece->rigid) Build(*piece);
    }
}

void Dynamics::Build(Piece& piece) {
    for (const Part& part : piece.parts) {
        const Vec3 middle = part.collider->GetNode().ToWorld(part.collider->LocalBounds().Center());
        // The plain average of the parts' middles, whatever their sizes: middles at x = 0 and x =
        // 2 give 1. Without parts it stays at the node's origin.
        piece.center += piece.node->ToLocal(middle) / static_cast<float>(piece.parts.size());
    }
    const btTransform pose = PoseOf(*piece.node, piece.center);
    for (const Part& part : piece.parts) {
        const CollisionShape& shape = *piece.shapes.emplace_back(part.collider->MakeShape(bool(piece.body)));
        piece.compound.addChildShape(pose.inverseTimes(PoseOf(part.collider->GetNode(), shape.center)),
                                     shape.shape.get());
    }

    // Bullet takes a mass of 0 to mean an object that never moves, so a moving body gets at least
    // a little.
    const float mass = piece.body ? std::max(piece.body->m_mass, 1e-3f) : 0;
    btVector3 inertia(0, 0, 0);
    if (piece.body && !piece.parts.empty()) piece.compound.calculateLocalInertia(mass, inertia);
    piece.rigid = std::make_unique<btRigidBody>(mass, nullptr, &piece.compound, inertia);
    piece.rigid->setCenterOfMassTransform(pose);
    piece.rigid->setFriction(kFriction);
    // Bullet would otherwise put a slow body to sleep, and it could stay hanging after its support
    // was moved away.
    if (piece.body) piece.rigid->setActivationState(DISABLE_DEACTIVATION);
    m_world.addRigidBody(piece.rigid.get());
}

void Dynamics::Push(Piece& piece) {
    btRigidBody& rigid = *piece.rigid;
    rigid.setCenterOfMassTransform(PoseOf(*piece.node, piece.center));
    if (!piece.body) return;
    const Body& body = *piece.body;
    rigid.setLinearFactor(ToBullet(body.m_moveAxes));
    rigid.setAngularFactor(ToBullet(body.m_turnAxes));
    // The factors above only limit forces and impulses; speed already present along a frozen axis
    // has to be taken out here.
    rigid.setLinearVelocity(ToBullet(body.m_velocity * body.m_moveAxes));
    rigid.setAngularVelocity(ToBullet(body.m_spin * body.m_turnAxes));
    // Adding a body to the world gives it the world's gravity, so this has to come after `Build`.
    rigid.setGravity(ToBullet(body.m_gravity ? Body::kGravity : Vec3(0)));
}

void Dynamics::Slow(Piece& piece, float seconds) {
    if (!piece.body) return;
    btRigidBody& rigid = *piece.rigid;
    // A drag of 0.5 over 0.01 seconds keeps 0.995 of the speed. The clamp stops a large drag from
    // reversing it.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * Clamp01(1 - piece.body->m_drag * seconds));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * Clamp01(1 - piece.body->m_turnDrag * seconds));
}

void Dynamics::Pull(Piece& piece) {
    if (!piece.body) return;
    const btRigidBody& rigid = *piece.rigid;
    const btQuaternion rotation = rigid.getOrientation();
    Node& node = *piece.node;
    node.SetRotation(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
    // The rotation must be set first, because `ToWorld` uses it to find where the centre now lies.
    // If the centre is at height 6 and the simulation puts it at 5.9, the node moves down by 0.1.
    node.SetPosition(node.Position() + FromBullet(rigid.getCenterOfMassPosition()) - node.ToWorld(piece.center));
    piece.body->m_velocity = FromBullet(rigid.getLinearVelocity());
    piece.body->m_spin = FromBullet(rigid.getAngularVelocity());
}

}  // namespace tide
