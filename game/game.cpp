// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules and its tick: new games, lives, score, levels, cars, the ball and the ring.
#include "game/game.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "game/car_field.h"
#include "game/directions.h"
#include "game/player_words.h"
#include "game/rounding.h"
#include "game/translatable.h"

namespace {

template <typename A, typename B, typename C, typename D>
double squaredDistance(A x1, B y1, C x2, D y2) {
    const double dx = static_cast<double>(x1) - static_cast<double>(x2);
    const double dy = static_cast<double>(y1) - static_cast<double>(y2);
    return dx * dx + dy * dy;
}

constexpr double crashLimit = 64.0;  // closer than 8 pixels
constexpr double kickLimit = 80.0;
constexpr double goalLimit = 25.0;  // within the white centre of a full ring
constexpr int clearanceLimit = 900;  // a new ball lies more than 30 pixels from car and target

bool crashesIntoPlayer(const TCar& car, const TGameState& s) {
    return squaredDistance(car.x, car.y, s.carx, s.cary) < crashLimit;
}

// The whole-pixel box a computer car must stand in to be closer than 8 pixels to the player, one
// pixel wider each way than needed: nearly every car fails it, and is passed by without the
// floating-point distance. It must be taken afresh whenever the player may have moved.
class NearPlayer {
public:
    explicit NearPlayer(const TGameState& s)
        : left_(static_cast<std::int32_t>(std::floor(s.carx)) - 8),
          top_(static_cast<std::int32_t>(std::floor(s.cary)) - 8),
          width_(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::ceil(s.carx)) + 8 - left_)),
          height_(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::ceil(s.cary)) + 8 - top_)) {}

    // Each side is one unsigned comparison, and both are taken without a branch between them.
    bool inBox(const TCar& car) const {
        return (static_cast<std::uint32_t>(car.x - left_) <= width_) &
               (static_cast<std::uint32_t>(car.y - top_) <= height_);
    }

    bool crashes(const TCar& car, const TGameState& s) const {
        return inBox(car) && crashesIntoPlayer(car, s);
    }

private:
    std::int32_t left_;
    std::int32_t top_;
    std::uint32_t width_;
    std::uint32_t height_;
};

}  // namespace

void Game::newgame() {
    TGameState& s = state_;
    random_.reseed();
    effects_.startTick();
    s.keyup = s.keydown = s.keyleft = s.keyright = false;
    s.ballpoints = 50;
    s.carpoints = 2;
    s.level = 1;
    s.carcount = 20;
    s.carbase = 4;
    s.kicktime = 3;
    s.levelscore = 50;
    s.ballbonus = 0;
    s.score = 0;
    effects_.showScore(PlayerWords(TRANSLATABLE("Game", "score = %1"), 0));
    s.lives = 3;
    effects_.showLives(PlayerWords(TRANSLATABLE("Game", "lives = %1"), 3));
    effects_.showLevel(PlayerWords(TRANSLATABLE("Game", "Level = %1"), 1));
    s.holesize = -1;
    s.holestep = 1;
    s.ballon = false;
    kickedLastTick_ = false;
    resetcar(false);
    for (int i = 1; i <= CarSlots::count; ++i) {
        s.cars[i].active = false;
    }
    effects_.redraw();
}

void Game::resetcar(bool freeze) {
    TGameState& s = state_;
    if (freeze) {
        for (int i = 1; i <= s.carcount; ++i) {
            s.cars[i].wait = 20;
        }
    }
    s.carx = 250.0;
    s.cary = 150.0;
    s.carcolour = Colour::black;
    s.carheading = 0;
    s.kickwait = 0;
    s.carspeed = 0.0;
}

void Game::setscore(std::int32_t n) {
    TGameState& s = state_;
    s.score += n;
    effects_.showScore(PlayerWords(TRANSLATABLE("Game", "score = %1"), s.score));
    if (s.score > s.levelscore + s.ballbonus) {
        Levelup();
    }
}

void Game::setlives(std::int32_t n) {
    TGameState& s = state_;
    s.lives += n;
    effects_.showLives(PlayerWords(TRANSLATABLE("Game", "lives = %1"), s.lives));
    if (s.lives == 0) {
        effects_.playCue(Cue::gameOver);
        // The game over runs here, inside the tick that took the last life, often in the middle
        // of the car loop: the window stops the timer, shows the score and then the high-score
        // dialog, each in its own modal loop, and ends with newgame. When gameOver returns, the
        // rest of the tick goes on over the new game.
        effects_.gameOver();
        return;
    }
    if (n < 0) {
        resetcar(true);
    }
}

void Game::Levelup() {
    TGameState& s = state_;
    effects_.playCue(Cue::level);
    s.carpoints += 1;
    s.ballpoints += 20;
    s.level += 1;
    effects_.showLevel(PlayerWords(TRANSLATABLE("Game", "level = %1"), s.level));
    s.levelscore += 30 * s.level;
    switch (random_.draw(3)) {
    case 0: s.carcount += 5; break;
    case 1: s.carbase += 1; break;
    default: s.kicktime += 10; break;
    }
    if (s.carcount >= 100) {
        s.carcount = CarSlots::mostInPlay;
    }
    if (s.carbase > 8) {
        s.carbase = 8;
    }
}

void Game::Dojob() {
    TGameState& s = state_;
    newCarsAndMoveThem();
    if (s.nonstop) {
        s.keyup = true;
        s.keydown = false;
    }
    applyControls();
    movePlayer();
    checkPlayerCrashes();
    if (s.carx < 0 || s.carx > ArenaSize::width || s.cary < 0 || s.cary > ArenaSize::height) {
        // Each cue goes before setlives: on the last life it runs the whole game over.
        effects_.playCue(Cue::offArena);
        setlives(-1);
    }
    placeTarget();
    if (s.holesize >= 0 && s.holesize < 20) {
        s.holesize += s.holestep;
    }
    runBall();
    effects_.redraw();
}

void Game::newCarsAndMoveThem() {
    TGameState& s = state_;
    const std::int32_t offered = random_.draw(300) + 1;
    if (offered < s.carcount) {
        newcar(offered);
    }
    // A lost life or a game over inside the loop may change carcount; the loop keeps its bound.
    const std::int32_t bound = s.carcount;
    NearPlayer near(s);
    for (int i = 1; i <= bound; ++i) {
        TCar& car = s.cars[i];
        if (!car.active) {
            continue;
        }
        if (car.wait != 0) {
            --car.wait;
            continue;
        }
        car.x += mrsin(car.dir) * car.speed;
        car.y -= mrcos(car.dir) * car.speed;
        // Nearly every car is neither near the player nor past an edge: one branch passes it.
        if (!(near.inBox(car) | hasLeftTheField(car))) {
            continue;
        }
        if (near.crashes(car, s)) {
            effects_.playCue(Cue::crash);
            setlives(-1);
            near = NearPlayer(s);
        }
        // A car that crashed still leaves, and scores, if it is past an edge.
        if (hasLeftTheField(car)) {
            car.active = false;
            setscore(s.carpoints);
        }
    }
}

void Game::applyControls() {
    TGameState& s = state_;
    if (s.kickwait != 0) {
        --s.kickwait;
    } else {
        if (s.keyup) {
            s.carspeed += 1.0;
        }
        if (s.keydown) {
            s.carspeed -= 1.0;
        }
        // Turning is proportional to speed: a standing car cannot turn.
        if (s.keyleft) {
            s.carheading -= Round(s.carspeed / 2);
        }
        if (s.keyright) {
            s.carheading += Round(s.carspeed / 2);
        }
    }
    // 80 points the same way as 0 and is left as it is.
    if (s.carheading < 0) {
        s.carheading += 80;
    }
    if (s.carheading > 80) {
        s.carheading -= 80;
    }
}

void Game::movePlayer() {
    TGameState& s = state_;
    s.carspeed *= 0.9;
    s.carx += msin(s.carheading) * s.carspeed;
    s.cary -= mcos(s.carheading) * s.carspeed;
}

void Game::checkPlayerCrashes() {
    TGameState& s = state_;
    NearPlayer near(s);
    for (int i = 1; i <= s.carcount; ++i) {
        const TCar& car = s.cars[i];
        // The cheap tests first: most slots hold no car or a standing one.
        if ((car.active & (car.wait == 0) & near.inBox(car)) && crashesIntoPlayer(car, s)) {
            effects_.playCue(Cue::crash);
            setlives(-1);
            near = NearPlayer(s);
        }
    }
}

void Game::placeTarget() {
    TGameState& s = state_;
    if (random_.draw(300) != 0 || s.holesize != -1) {
        return;
    }
    s.holex = random_.draw(460) + 20;
    s.holey = random_.draw(260) + 20;
    s.holesize = 0;
    s.holestep = 1;
    std::int32_t bx = 0;
    std::int32_t by = 0;
    do {
        bx = random_.draw(400) + 50;
        by = random_.draw(200) + 50;
    } while (!(squaredDistance(bx, by, s.carx, s.cary) > clearanceLimit &&
               (bx - s.holex) * (bx - s.holex) + (by - s.holey) * (by - s.holey) > clearanceLimit));
    s.ballx = bx;
    s.bally = by;
    s.ballon = true;
    s.ballspeed = 0.0;
    effects_.playCue(Cue::target);
}

void Game::runBall() {
    TGameState& s = state_;
    const bool kick = s.ballon && squaredDistance(s.carx, s.cary, s.ballx, s.bally) < kickLimit;
    if (kick && !kickedLastTick_) {
        effects_.playCue(Cue::kick);
    }
    kickedLastTick_ = kick;
    if (kick) {
        // The car stops dead and hands its speed and heading to the ball.
        s.ballheading = s.carheading;
        s.ballspeed = s.carspeed;
        s.kickwait = s.kicktime;
        s.carspeed = 0.0;
    }
    // A ball at rest is neither moved nor tested.
    if (!s.ballon || (s.ballspeed <= 0.001 && s.ballspeed >= -0.001)) {
        return;
    }
    s.ballx += msin(s.ballheading) * s.ballspeed;
    s.bally -= mcos(s.ballheading) * s.ballspeed;
    s.ballspeed *= 0.95;
    if (squaredDistance(s.ballx, s.bally, s.holex, s.holey) < goalLimit) {
        s.ballon = false;
        s.holesize = 19;
        s.holestep = -1;
        s.ballbonus += s.ballpoints;
        effects_.playCue(Cue::goal);
        setlives(1);
        setscore(s.ballpoints);
    }
    if (s.ballx < 0 || s.bally < 0 || s.ballx > ArenaSize::width || s.bally > ArenaSize::height) {
        s.ballon = false;
        s.holesize = 19;
        s.holestep = -1;
    }
}

void Game::newcar(std::int32_t n) {
    TCar& car = state_.cars[n];
    if (car.active) {
        return;
    }
    car.active = true;
    car.wait = 0;
    car.dir = random_.draw(4) * 20;
    switch (car.dir) {
    case 0:
        car.x = random_.draw(490) + 5;
        car.y = 290;
        break;
    case 20:
        car.x = -10;
        car.y = random_.draw(290) + 5;
        break;
    case 40:
        car.x = random_.draw(490) + 5;
        car.y = 10;
        break;
    default:
        car.x = 510;
        car.y = random_.draw(290) + 5;
        break;
    }
    const std::int32_t k = random_.draw(3) + 1;
    car.speed = state_.carbase - 4 + 2 * k;
    constexpr std::array<ColourValue, 3> colours{Colour::red, Colour::lime, Colour::blue};
    car.colour = colours[static_cast<std::size_t>(k - 1)];
}
