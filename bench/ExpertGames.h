#pragma once

// One player's turns and many games side by side, for the expert's benchmark
// and its training.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "expert/ExpertPlayer.h"
#include "expert/GameReview.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/RollRules.h"

namespace fivaro::bench {

// One turn: rolls until decide(card, dice, rollsMade) gives an entry, then
// enters. Returns the turn as a review reads it. Throws when a player breaks a
// rule.
template <typename Decide>
PlayedTurn PlayTurn(const Decide& decide, TPlayerScores& card, FaceGenerator& faces) {
    PlayedTurn played;
    PlayedRoll roll;
    roll.rolled.fill(true);
    for (int& die : roll.faces)
        die = faces.NextFace();
    played.rolls.push_back(roll);
    for (int rollsMade = 1;; ++rollsMade) {
        const ExpertStep step = decide(card, roll.faces, rollsMade);
        if (step.kind == ExpertStep::Reroll) {
            if (rollsMade >= RollsPerTurn)
                throw std::logic_error("a fourth roll was asked for");
            roll.rolled = step.reroll;
            for (std::size_t i = 0; i < roll.faces.size(); ++i)
                if (step.reroll[i])
                    roll.faces[i] = faces.NextFace();
            played.rolls.push_back(roll);
            continue;
        }
        if (!card.IsEmpty(step.category, step.column))
            throw std::logic_error("an entry into a filled cell");
        EnterRoll(card, step.category, step.column, roll.faces);
        played.category = step.category;
        played.column = step.column;
        return played;
    }
}

// Runs work(i, thread) for i from 0 to count - 1 on `threads` threads: the
// games of a benchmark, or the parts of a fit; the first error stops them all
// and is thrown again.
inline void ForEachIndex(int count, int threads, const std::function<void(int, int)>& work) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex failureLock;
    std::string failure;
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            try {
                for (int i = next++; i < count && !failed; i = next++)
                    work(i, w);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failureLock);
                if (!failed.exchange(true))
                    failure = error.what();
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    if (failed)
        throw std::runtime_error(failure);
}

} // namespace fivaro::bench
