#pragma once

#include <string>
#include <vector>

#include "bench/frames.h"

namespace tide {

struct BenchOptions {
    bool quick = false;
    /// Of each measurement.
    int frames = 120;
    /// One of "start", "fill", "hall", "level" and "growth", for a profile of it; empty for all. "logic" runs the
    /// hall without drawing, and "replay" hands the driver a recorded hall frame's calls alone.
    std::string only;
    int walkers = 60;
    int manyWalkers = 600;
    /// None stands for the last level of each chapter, the busiest, of which the slowest counts.
    std::vector<int> levels;
    glm::ivec2 size{540, 960};
    /// Where to write a picture of the last measured hall frame; none when empty.
    std::string picture;
    /// Prints the draw calls of the replayed hall frame, with what each costs.
    bool draws = false;
};

/// The hall's walkers in one frame: how many walk, how many a canvas's reach keeps posed, and how many stand on the
/// screen and are drawn.
struct WalkerCount {
    int walking = 0;
    int inReach = 0;
    int onScreen = 0;
};

struct Measures {
    Fill fill;
    FrameCosts hall;
    /// The calls that drew the last measured hall frame, handed to the driver again with no game work.
    FrameCosts hallReplay;
    /// The fewest walkers on the screen in any measured hall frame, and the counts of the last.
    int fewestOnScreen = 0;
    WalkerCount lastWalkers;
    double manyWalkersLogic = 0;
    double worstHitch = 0;
    std::string worstHitchWhat;
    FrameCosts level;
    int levelId = 0;
    double peakMb = 0;
    double startSeconds = 0;
};

/// Runs every measurement, each in a game of its own, the start first, while nothing is loaded yet.
Measures Measure(const BenchOptions& options);

}  // namespace tide
