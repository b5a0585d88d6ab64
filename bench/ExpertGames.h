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
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/RollRules.h"

namespace fivaro::bench {

// One turn: rolls until decide(card, dice, rollsMade) gives an entry, then
// enters. Throws when a player breaks a rule.
template <typename Decide>
void PlayTurn(const Decide& decide, TPlayerScores& card, FaceGenerator& faces) {
    DiceFaces dice{};
    for (int& die : dice)
        die = faces.NextFace();
    for (int rollsMade = 1;; ++rollsMade) {
        const ExpertStep step = decide(card, dice, rollsMade);
        if (step.kind == ExpertStep::Reroll) {
            if (rollsMade >= RollsPerTurn)
                throw std::logic_error("a fourth roll was asked for");
            for (std::size_t i = 0; i < dice.size(); ++i)
                if (step.reroll[i])
                    dice[i] = faces.NextFace();
            continue;
        }
        if (!card.IsEmpty(step.category, step.column))
            throw std::logic_error("an entry into a filled cell");
        EnterRoll(card, step.category, step.column, dice);
        return;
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
