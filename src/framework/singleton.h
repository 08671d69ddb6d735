#pragma once

#include <memory>
#include <stdexcept>

namespace quorix {

/// Base of a plain service that is created on first use. Nothing is locked: create it on one thread before
/// a second one uses it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Throws std::logic_error when reached from T's own constructor.
    static T& Instance() {
        CreateInstance();
        if (!sInstance) throw std::logic_error("A singleton was used while it was being created");
        return *sInstance;
    }

    static void CreateInstance() {
        if (IsCreate) return;
        IsCreate = true;
        try {
            sInstance = std::make_unique<T>();
        } catch (...) {
            IsCreate = false;
            throw;
        }
    }

    /// Destroys the instance; the next use creates a new one.
    static void ReleaseInstance() {
        sInstance.reset();
        IsCreate = false;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> sInstance;
    static inline bool IsCreate = false;
};

}  // namespace quorix
