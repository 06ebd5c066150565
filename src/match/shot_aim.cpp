#include "match/shot_aim.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.hpp"

namespace netstop {
namespace {

constexpr float step = platform::engine::Time::fixed_step;

/// The sideways force of the swerve at time t after the shot, pushed to `side` (±1).
float swerve_force(const ShotFlight& f, float t, float side) {
    if (t < f.wait) return 0.0f;
    if (t < f.wait + f.push) return side * f.force;
    if (t < f.wait + f.push + f.pushBack) return -side * f.force;
    return 0.0f;
}

/// The ball's path, stepped as the physics steps it: the speed first, then the drag, then the move.
struct Path {
    float unit = 0.0f;    ///< sideways travel per 1 m/s of sideways start speed, at the line
    float swerve = 0.0f;  ///< sideways travel from the swerve alone, at the line
    float unitAtSwerve = 0.0f;  ///< sideways travel per 1 m/s when the swerve starts
    bool reaches = false;
};

Path walk(const ShotFlight& f, float side, float line, float vx, float reach, bool& within) {
    const float damping = 1.0f / (1.0f + step * f.drag);
    float y = f.start.y;
    float vy = -f.speed;
    float u = 0.0f, vu = 1.0f;      // the response to a unit sideways speed
    float s = 0.0f, vs = 0.0f;      // the response to the swerve
    Path path;
    within = true;
    bool swerving = false;
    for (float t = 0.0f; t < 10.0f; t += step) {
        if (!swerving && t >= f.wait) {
            swerving = true;
            path.unitAtSwerve = u;
        }
        vs += step * swerve_force(f, t, side) / f.mass;
        vy -= step * f.fall;
        vy *= damping;
        vu *= damping;
        vs *= damping;
        y += step * vy;
        u += step * vu;
        s += step * vs;
        if (std::abs(f.start.x + vx * u + s) > reach) within = false;
        if (y <= line) {
            path.unit = u;
            path.swerve = s;
            path.reaches = true;
            return path;
        }
    }
    return path;
}

}  // namespace

std::optional<float> aim_sideways(const ShotFlight& flight, float target, float line, float reach) {
    if (flight.speed <= 0.0f || flight.mass <= 0.0f) return std::nullopt;
    // The ball pushes toward the other side of the middle from where it is when the swerve
    // starts: try each side, and keep the aim whose start of swerve is on the side assumed.
    for (const float start_side : {1.0f, -1.0f}) {
        const float side = -start_side;  // x ≥ 0 pushes toward negative x
        bool within = true;
        const Path path = walk(flight, side, line, 0.0f, reach, within);
        if (!path.reaches || path.unit <= 0.0f) return std::nullopt;
        const float vx = (target - flight.start.x - path.swerve) / path.unit;
        const float at_swerve = flight.start.x + vx * path.unitAtSwerve;
        if ((at_swerve >= 0.0f) != (start_side > 0.0f)) continue;
        walk(flight, side, line, vx, reach, within);
        if (within) return vx;
    }
    return std::nullopt;
}

}  // namespace netstop
