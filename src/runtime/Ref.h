#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// Something that is kept alive by Refs. When the last one lets go it is not freed at once but when the frame ends,
/// so a handler may drop its own window and go on using it.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    /// True from the moment nothing holds it until it is freed.
    bool abandoned() const { return myHolders == 0; }

    /// Frees all that is abandoned. The runtime calls this between frames, when no game code is running.
    static void freeAbandoned();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void hold() { ++myHolders; }
    void letGo();

    // The first hold is make()'s, so that a constructor can already hand `this` around.
    int myHolders = 1;
    bool myQueued = false;
    std::shared_ptr<char> myLife; ///< what Weaks watch; made for the first of them
};

/// Keeps its object alive. Hold what you own by Ref; what owns you, by Weak.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.myObject, other.myCounted) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (myCounted)
            myCounted->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return myObject; }
    T& operator*() const { return *myObject; }
    T* operator->() const { return myObject; }
    explicit operator bool() const { return myObject != nullptr; }
    void reset() { *this = nullptr; }
    bool operator==(const Ref& other) const { return myObject == other.myObject; }
    bool operator==(const T* other) const { return myObject == other; }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref made(new T(std::forward<Args>(args)...));
        made.myCounted->letGo();
        return made;
    }

private:
    Ref(T* object, Counted* counted) : myObject(object), myCounted(counted) {
        if (myCounted)
            myCounted->hold();
    }

    void swap(Ref& other) noexcept {
        std::swap(myObject, other.myObject);
        std::swap(myCounted, other.myCounted);
    }

    T* myObject = nullptr;
    Counted* myCounted = nullptr; ///< the same object; kept apart so that T may be only declared
};

/// The one way to create an Object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::make(std::forward<Args>(args)...);
}

/// Points at an object without keeping it alive, and is null once it has been freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : myObject(object) {
        if (Counted* counted = object) {
            if (!counted->myLife)
                counted->myLife = std::make_shared<char>();
            myLife = counted->myLife;
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return myLife.expired() ? nullptr : myObject; }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    T* myObject = nullptr;
    std::weak_ptr<char> myLife;
};
