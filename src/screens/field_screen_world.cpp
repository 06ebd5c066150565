// The match's world: camera, goal, posts, stopping areas and the templates the match copies.
#include <string>
#include <vector>

#include "art/match_art.hpp"
#include "art/sounds.hpp"
#include "match/destroy_on_contact.hpp"
#include "match/goal_controller.hpp"
#include "match/mission_one.hpp"
#include "match/mover.hpp"
#include "match/net_ripple.hpp"
#include "match/catcher_controller.hpp"
#include "match/player_controller.hpp"
#include "match/post_behaviour.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/screen.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/field_screen_parts.hpp"

namespace screens::field {
namespace {

using platform::audio::AudioSource;
using platform::engine::Object;
using platform::engine::Placement;
using platform::engine::Vec2;
using platform::physics::Body;
using platform::physics::BodySettings;
using platform::physics::BodyType;
using platform::physics::BoxCollider;
using platform::physics::CircleCollider;
using platform::render::Sprite;

std::string numbered(const char* prefix, int index) { return prefix + std::to_string(index); }

// Drawing order of the world, back to front.
namespace layer {
constexpr int pitch = -10;
constexpr int goal = 0;
constexpr int coin = 2;
constexpr int ball = 3;
constexpr int keeper = 4;
constexpr int glove = 5;
constexpr int post = 6;
}  // namespace layer

Sprite& add_sprite(Object& object, std::string art, Vec2 size, int order) {
    auto& sprite = object.add<Sprite>(std::move(art), size);
    sprite.order = order;
    return sprite;
}

// A trigger area that takes balls and coins out of play.
void add_stopping_area(Object& parent, std::string name, Vec2 centre, Vec2 size) {
    Object& area = parent.add_child(std::move(name));
    area.placement.position = {centre.x, centre.y, 0.0f};
    area.add<BoxCollider>(size, platform::physics::ColliderSettings{.is_trigger = true});
    area.add<netstop::DestroyOnContact>();
}

// The goal "qvk_goal" at the bottom of the view. Its area is deeper than a ball travels in one
// 0.02 s step (the fastest shot flies under 12 m/s, 0.24 m a step), so no shot passes it unseen.
constexpr float goal_width = 5.5f;
constexpr float goal_height = 1.6f;
constexpr Vec2 goal_area{5.0f, 1.2f};
constexpr float goal_area_offset = -0.1f;
constexpr float post_width = 0.25f;

void build_goal(platform::engine::Screen& screen) {
    Object& goal = screen.add("qvk_goal");
    goal.placement.position = {0.0f, goal_y, 0.0f};
    Object& net = goal.add_child("rede");
    add_sprite(net, "goal", {goal_width, goal_height}, layer::goal);
    net.add<platform::render::Animator>(std::vector{art::goal_conceded_clip()});
    net.add<netstop::NetRipple>();
    goal.add<BoxCollider>(goal_area, platform::physics::ColliderSettings{.is_trigger = true, .offset = {0.0f, goal_area_offset}});
    goal.add<netstop::goalController>();
    goal.add<AudioSource>(art::sound("goal"));
    for (const float side : {-1.0f, 1.0f}) {
        Object& post = goal.add_child(side < 0.0f ? "post_esquerdo" : "post_direito");
        post.placement.position = {side * (goal_width - post_width) / 2.0f, 0.0f, 0.0f};
        add_sprite(post, "post", {post_width, goal_height}, layer::post);
        post.add<BoxCollider>(Vec2{post_width, goal_height}, platform::physics::ColliderSettings{.is_trigger = true});
        post.add<postBehaviour>();
        post.add<AudioSource>(art::sound("post"));
    }
}

// Balls and coins leave play just outside the left and right edges and below the bottom of
// the view (the shots fly downwards, so nothing leaves through the top).
void build_pitch_edges(platform::engine::Screen& screen) {
    Object& edges = screen.add("Limites");
    const float half_width = camera_half_height * 9.0f / 16.0f;
    constexpr float depth = 1.0f;
    constexpr float margin = 0.7f;  // a ball is off the view before it touches
    const float side_x = half_width + margin + depth / 2.0f;
    const float bottom_y = -camera_half_height - margin - depth / 2.0f;
    const float tall = 2.0f * camera_half_height + 4.0f;
    add_stopping_area(edges, "Limite_esquerdo", {-side_x, 0.0f}, {depth, tall});
    add_stopping_area(edges, "Limite_direito", {side_x, 0.0f}, {depth, tall});
    add_stopping_area(edges, "Limite_fundo", {0.0f, bottom_y}, {2.0f * side_x + depth, depth});
}

// The keeper, seen from behind, with glove `index` over its hands; the gloves punch out on a
// save (the animator's "stopped"). Its trigger area counts
// saves and catches; right behind it a stopping area takes what it caught out of play, so a
// save never goes on into the goal.
constexpr Vec2 keeper_size{1.6f, 1.6f};
constexpr Vec2 glove_size{1.8f, 0.6f};
constexpr Vec2 keeper_area{1.8f, 0.8f};

void dress_glove(Object& keeper, int index) {
    Object& glove = keeper.add_child("glove");
    glove.placement.position = {0.0f, 0.14f, 0.0f};
    add_sprite(glove, numbered("glove_", index), glove_size, layer::glove);
    glove.add<platform::render::Animator>(std::vector{art::keeper_save_clip()});
}

void build_keeper(Object& keeper, int glove) {
    // The body is drawn by a child, beside the gloves: the keeper's drawn width is then the
    // widest of them (the gloves), so it stays whole on screen at both ends of its reach.
    add_sprite(keeper.add_child("corpo"), "keeper_body", keeper_size, layer::keeper);
    keeper.set_tag("Player");
    keeper.add<Body>(BodySettings{.type = BodyType::kinematic, .gravity_scale = 0.0f});
    keeper.add<BoxCollider>(keeper_area, platform::physics::ColliderSettings{.is_trigger = true, .offset = {0.0f, 0.2f}});
    keeper.add<AudioSource>(art::sound("save"));
    keeper.add<netstop::CatcherController>();
    keeper.add<platform::ui::TakesArrows>();
    keeper.add<netstop::PlayerController>();
    dress_glove(keeper, glove);
    add_stopping_area(keeper, "Rede_guarda_redes", {0.0f, -0.45f}, {keeper_area.x, 0.4f});
}

// Three shots: a curler, a fast drive and a slow banana, as they fly at the first step of pace
// (the match scales their speed and swerve with the pace, and aims each at the goal). Each
// starts down the pitch, bends toward the near post (negative push bounds turn the swerve
// outward) and is pulled partly back: the drive early and hard, the curler and the banana
// later and wider. Every swerve is over before the ball reaches the keeper's line, so a ball
// caught there carries no push into its next shot. The spin turns the ball's pattern.
struct Shot {
    float flight;  ///< seconds from the spawn line to the keeper's line, flying straight down
    Vec2 startWait;
    Vec2 ballCurveTime;
    Vec2 ballCurveWait;
    float spin;
    float startForce;
    float endForce;
};
constexpr Shot shots[] = {
    {.flight = 1.6f, .startWait = {0.45f, 0.6f}, .ballCurveTime = {0.45f, 0.55f}, .ballCurveWait = {0.25f, 0.3f}, .spin = 0.04f, .startForce = -3.0f, .endForce = -2.2f},
    {.flight = 1.2f, .startWait = {0.25f, 0.35f}, .ballCurveTime = {0.3f, 0.4f}, .ballCurveWait = {0.2f, 0.25f}, .spin = -0.06f, .startForce = -6.0f, .endForce = -4.5f},
    {.flight = 2.0f, .startWait = {0.7f, 0.85f}, .ballCurveTime = {0.55f, 0.65f}, .ballCurveWait = {0.3f, 0.35f}, .spin = 0.08f, .startForce = -2.2f, .endForce = -1.6f},
};
constexpr float ball_mass = 0.45f;

// The steps of pace, from the weakest opponent's first level to the top: shots come sooner,
// fly faster and bend more at each step. At the top a drive reaches the keeper in 0.8 s.
constexpr netstop::ShotPace paces[] = {
    {.interval = {1.90f, 2.60f}, .speed = 0.80f, .swerve = 0.60f},
    {.interval = {1.84f, 2.52f}, .speed = 0.92f, .swerve = 0.70f},
    {.interval = {1.78f, 2.45f}, .speed = 1.03f, .swerve = 0.80f},
    {.interval = {1.72f, 2.38f}, .speed = 1.15f, .swerve = 0.90f},
    {.interval = {1.67f, 2.30f}, .speed = 1.27f, .swerve = 1.00f},
    {.interval = {1.61f, 2.23f}, .speed = 1.38f, .swerve = 1.10f},
    {.interval = {1.55f, 2.15f}, .speed = 1.50f, .swerve = 1.20f},
    {.interval = {1.49f, 2.08f}, .speed = 1.62f, .swerve = 1.30f},
    {.interval = {1.43f, 2.00f}, .speed = 1.73f, .swerve = 1.40f},
    {.interval = {1.38f, 1.93f}, .speed = 1.85f, .swerve = 1.50f},
    {.interval = {1.32f, 1.85f}, .speed = 1.97f, .swerve = 1.60f},
    {.interval = {1.26f, 1.77f}, .speed = 2.08f, .swerve = 1.70f},
    {.interval = {1.20f, 1.70f}, .speed = 2.20f, .swerve = 1.80f},
};

void build_ball(Object& ball, int index) {
    const Shot& shot = shots[index];
    add_sprite(ball, numbered("ball_", index), {2.0f * ball_radius, 2.0f * ball_radius}, layer::ball);
    ball.add<Body>(BodySettings{.gravity_scale = 0.0f,
                                .mass = ball_mass,
                                .linear_drag = 0.05f,
                                .angular_drag = 1.0f,
                                .initial_velocity = {0.0f, -(spawn_y - keeper_y) / shot.flight}});
    ball.add<CircleCollider>(ball_radius, platform::physics::ColliderSettings{.bounciness = 0.6f});
    auto& mover = ball.add<netstop::Mover>();
    mover.startWait = shot.startWait;
    mover.ballCurveTime = shot.ballCurveTime;
    mover.ballCurveWait = shot.ballCurveWait;
    mover.spin = shot.spin;
    mover.startForce = shot.startForce;
    mover.endForce = shot.endForce;
}

// A coin drifts down slowly for the keeper to catch, pulsing and glinting to catch the eye.
// The picture and its animation are on a child: an animator holds its own object's placement,
// which on the coin itself would hold the coin where it was shot.
void build_coin(Object& coin) {
    coin.add<Body>(BodySettings{.gravity_scale = 0.0f, .mass = 0.1f, .initial_velocity = {0.0f, -2.5f}});
    coin.add<CircleCollider>(0.3f, platform::physics::ColliderSettings{.is_trigger = true});
    Object& face = coin.add_child("moeda");
    add_sprite(face, "coin", {0.6f, 0.6f}, layer::coin);
    face.add<platform::render::Animator>(std::vector{art::coin_idle_clip()});
}

void add_templates(platform::engine::Screen& screen, netstop::MissionOne& match) {
    for (int g = 0; g < glove_count; ++g) {
        match.gloves.push_back(&screen.add_template(numbered("Guarda_redes_", g), Placement{.position = {0.0f, keeper_y, 0.0f}},
                                                    [g](Object& keeper) { build_keeper(keeper, g); }));
    }
    for (int p = 0; p < pitch_count; ++p) {
        match.grassList.push_back(&screen.add_template(numbered("Relvado_", p), Placement{}, [p](Object& pitch) {
            add_sprite(pitch, numbered("pitch_", p), {2.0f * camera_half_height * 9.0f / 16.0f, 2.0f * camera_half_height},
                       layer::pitch);
        }));
    }
    for (int b = 0; b < static_cast<int>(std::size(shots)); ++b) {
        match.objectGame.push_back(&screen.add_template(numbered("qvk_ball_", b + 1), Placement{.position = {0.0f, spawn_y, 0.0f}},
                                                        [b](Object& ball) { build_ball(ball, b); }));
    }
    match.paces.assign(std::begin(paces), std::end(paces));
    match.firstShotWait = 0.5f;  // the first shot soon after the kick-off's count
    // A ball whose centre crosses the top of the goal's area between the posts is in. Shots on
    // target go wide of the keeper by its catching half-width and a ball, and a margin for the
    // line the keeper stands on (a ball bending out crosses it nearer the middle); feints pass
    // a ball's width outside a post.
    match.aim = netstop::ShotAim{.goalLine = goal_y + goal_area_offset + goal_area.y / 2.0f,
                                 .mouth = goal_width / 2.0f - post_width - 0.25f,
                                 .keeperReach = keeper_area.x / 2.0f + ball_radius + 0.3f,
                                 .wide = {goal_width / 2.0f + ball_radius + 0.1f, goal_width / 2.0f + 1.2f},
                                 .feintShare = 0.15f};
    match.coin = &screen.add_template("qvk_coin", Placement{.position = {0.0f, spawn_y, 0.0f}}, build_coin);
}

}  // namespace

void build_world(platform::engine::Screen& screen, netstop::MissionOne& match) {
    Object& camera = screen.add("Main Camera");
    camera.set_tag("MainCamera");
    camera.add<platform::render::Camera>(camera_half_height, platform::engine::Color{0.05f, 0.20f, 0.10f, 1.0f});
    build_goal(screen);
    build_pitch_edges(screen);
    add_templates(screen, match);
}

}  // namespace screens::field
