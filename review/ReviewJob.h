#pragma once

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

#include "expert/GameReview.h"

namespace fivaro {

// What reviews the players' turns: ReviewGame with the shared engine unless a
// test gives another. Nothing when goOn said to stop.
using ReviewFunction = std::function<std::optional<GameReview>(
    const std::vector<PlayedTurns>& players, const ReviewProgress& goOn)>;

// One review of a game, computed on a worker thread so that the window that
// asked for it stays responsive. It reports how far it is and what it found;
// cancelled, or destroyed, it stops at the next decision it reviews, and
// nothing waits for it.
class ReviewJob : public QObject {
    Q_OBJECT
public:
    ReviewJob(std::vector<PlayedTurns> players, ReviewFunction review, QObject* parent = nullptr);
    ~ReviewJob() override;

    void Cancel();

signals:
    void Progressed(int reviewed, int decisions);
    void Reviewed(const fivaro::GameReview& review);
    // The rules refuse what the record says was played.
    void Refused();

private:
    // Nothing when the rules refused the record.
    QFutureWatcher<std::optional<GameReview>> watcher_;
};

} // namespace fivaro
