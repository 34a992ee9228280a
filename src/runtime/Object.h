#pragma once

#include "runtime/Ease.h"
#include "runtime/Ref.h"
#include "runtime/Subscription.h"

#include <bit>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

/// A kind of event that carries an `Event`. Kinds are told apart by address, so declare each once, as a constant.
template <class Event>
struct EventType {
    std::string_view name;
};

/// The payload of an event that only says that something happened.
struct Signal {};

/// Ends a listener, frame handler, timer or tween early. Dropping the handle does not; an empty one is harmless.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Subscription>& subscription) : mySubscription(subscription) {}

    void stop();
    bool running() const;

protected:
    std::weak_ptr<Subscription> mySubscription;
};

class Tween : public Handle {
public:
    using Handle::Handle;

    /// Calls `finished` when the tween arrives, but not when it is stopped.
    Tween then(std::function<void()> finished);
};

/// Anything that sends or hears events, or runs on the game clock. All that it starts ends with it.
class Object : public Counted {
public:
    ~Object() override;

    /// Calls `handler`, with the event if it takes one, whenever `source` dispatches `type`.
    template <class Event, class Handler>
    Handle listen(Object& source, const EventType<Event>& type, Handler handler) {
        return addListener(source, &type, [handler = std::move(handler)](const void* event) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Event&>)
                handler(*static_cast<const Event*>(event));
            else
                handler();
        });
    }

    /// Ends this object's listeners on `source`: those for one type, or all.
    template <class Event>
    void unlisten(Object& source, const EventType<Event>& type) {
        removeListeners(source, &type);
    }
    void unlisten(Object& source) { removeListeners(source, nullptr); }

    /// Whether anyone is listening for this type on this object.
    template <class Event>
    bool isHeard(const EventType<Event>& type) const {
        return hasListener(&type);
    }

    /// Calls the listeners that are on this object now, in the order they came, before it returns.
    template <class Event>
    void dispatch(const EventType<Event>& type, const Event& event = {}) {
        callListeners(&type, &event);
    }

    /// The same for an event that knows its own type.
    template <class Event>
    requires requires(Event event) { event.type->name; }
    void dispatch(const Event& event) { callListeners(event.type, &event); }

    /// Calls one of this object's methods every frame from the next on. Adding it again changes nothing.
    template <class Self>
    void onFrame(void (Self::*method)()) {
        Self* self = static_cast<Self*>(this);
        addFrameHandler(std::bit_cast<FrameHandler::Method>(method), [self, method] { (self->*method)(); });
    }
    template <class Self>
    void offFrame(void (Self::*method)()) {
        removeFrameHandler(std::bit_cast<FrameHandler::Method>(method));
    }
    Handle onFrame(std::function<void()> handler);

    /// Timers on the game clock. A repeating one keeps its remainder, so 50 ms fires 20 times a second.
    Handle after(double milliseconds, std::function<void()> handler);
    Handle every(double milliseconds, std::function<void()> handler);

    /// Moves a property of `target`, starting at once: `tween(*portrait, &Node::alpha, 0, 1, 0.75, Ease::StrongOut)`.
    /// Tweens never cancel each other; on one property the latest wins.
    template <class Target, class Base>
    Tween tween(Target& target, double Base::*property, double from, double to, double seconds,
                Ease ease = Ease::None) {
        return addTween(target, target.*property, from, to, seconds, ease);
    }

    /// Ends every listener, frame handler, timer and tween that this object has started.
    void stopListening();

protected:
    /// Makes `subscription` end with this object.
    Handle own(const std::shared_ptr<Subscription>& subscription);

private:
    Handle addListener(Object& source, const void* type, std::function<void(const void*)> handler);
    void removeListeners(Object& source, const void* type);
    bool hasListener(const void* type) const;
    void callListeners(const void* type, const void* event);
    void addFrameHandler(FrameHandler::Method method, std::function<void()> handler);
    void removeFrameHandler(FrameHandler::Method method);
    FrameHandler* findFrameHandler(FrameHandler::Method method) const;
    Tween addTween(Counted& target, double& property, double from, double to, double seconds, Ease ease);

    std::vector<std::shared_ptr<Subscription>> myOwned;
    std::vector<std::shared_ptr<Listener>> myListeners; ///< on this object, whoever owns them
};

/// Milliseconds on the game clock, which advances with the frames and stops with them.
double gameTime();

constexpr int FRAMES_PER_SECOND = 30;
