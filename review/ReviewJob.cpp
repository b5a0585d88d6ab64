/*
 * Runs the review function on a pool thread and turns what its future reports into signals on the
 * thread of this object. Cancelling marks the future, and the worker learns of it from the answer
 * to its next progress call.
 */
#include "review/ReviewJob.h"

#include <QFuture>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>
#include <utility>

namespace fivaro {

ReviewJob::ReviewJob(std::vector<PlayedTurns> players, ReviewFunction review, QObject* parent)
    : QObject(parent) {
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, this,
            [this](int reviewed) { emit Progressed(reviewed, watcher_.progressMaximum()); });
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        // The watcher finishes after a cancel too, and a stopped review leaves no result to read;
        // neither sends a signal.
        if (watcher_.isCanceled() || watcher_.future().resultCount() == 0)
            return;
        if (const std::optional<GameReview>& review = watcher_.result())
            emit Reviewed(*review);
        else
            emit Refused();
    });
    // The worker owns copies of all it reads, so that the window may go
    // while it runs.
    watcher_.setFuture(QtConcurrent::run([players = std::move(players), review = std::move(review)](
                                             QPromise<std::optional<GameReview>>& promise) {
        const ReviewProgress goOn = [&promise](int reviewed, int decisions) {
            promise.setProgressRange(0, decisions);
            promise.setProgressValue(reviewed);
            return !promise.isCanceled();
        };
        // A review found is stored as a result, a refusal as an empty optional, and one that was
        // stopped stores nothing.
        try {
            if (std::optional<GameReview> found = review(players, goOn))
                promise.addResult(std::move(found));
        } catch (const std::invalid_argument&) {
            promise.addResult(std::optional<GameReview>());
        }
    }));
}

ReviewJob::~ReviewJob() {
    Cancel();
}

void ReviewJob::Cancel() {
    watcher_.cancel();
}

} // namespace fivaro
