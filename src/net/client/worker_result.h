/// A value that a registered worker computes and that the main thread picks up in a per-frame step.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "net/client/worker.h"

namespace quorix {

/// Only the newest Start can deliver, and nothing is delivered to an owner that is gone.
template <class Value>
class WorkerResult {
public:
    WorkerResult() = default;
    WorkerResult(const WorkerResult&) = delete;
    WorkerResult& operator=(const WorkerResult&) = delete;
    ~WorkerResult() { Abort(); }

    /// `compute` runs on the worker, so it captures copies and never a store or a scene object.
    void Start(std::function<Value()> compute) {
        Abort();
        slot_ = std::make_shared<Slot>();
        worker_ = WorkerRegistry::StartWorker([slot = slot_, compute = std::move(compute)] {
            slot->value = compute();
            slot->ready = !Worker::IsAborted();
        });
    }

    /// The value, once.
    std::optional<Value> Take() {
        if (!slot_ || !slot_->ready) return std::nullopt;
        return std::move(std::exchange(slot_, nullptr)->value);
    }

    /// Started, and neither taken nor aborted.
    bool IsPending() const { return slot_ != nullptr; }

    void Abort() {
        worker_.Abort();
        slot_.reset();
    }

private:
    struct Slot {
        std::optional<Value> value;
        std::atomic<bool> ready = false;
    };

    std::shared_ptr<Slot> slot_;
    Worker worker_;
};

}  // namespace quorix
