#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace quorix {

/// The base of everything that a `Handle` can point to and that can own callbacks and tweens.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when the object is destroyed, which may be before its memory goes.
    std::weak_ptr<const void> Life() const { return life_; }
    bool IsDestroyed() const { return !life_; }

protected:
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowNullHandle(const std::type_info& handleType);

/// A weak pointer that reads as null once its object is destroyed. It converts to and from `T*`;
/// `->` on a null handle throws, which ends only the hook or routine that did it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object) life_ = object->Life();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (life_.expired()) ThrowNullHandle(typeid(Handle));
        return object_;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace quorix
