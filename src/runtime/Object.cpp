/*
 * Ties listeners, frame handlers, timers and tweens to the object that starts them. What it starts
 * is a shared record, listed in myOwned and also by whoever will call it: the scheduler, or the
 * object listened to. Ending one clears `active` and leaves the record in place, so no list
 * changes under someone who is walking it; a later sweep takes it out.
 */
#include "runtime/Object.h"

#include "runtime/Scheduler.h"

#include <algorithm>

namespace {

template <class T>
void dropEnded(std::vector<std::shared_ptr<T>>& subscriptions) {
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->active; });
}

// The scheduler or another object may still hold these records. The cleared flag makes them pass
// over a record and drop it at their next sweep.
template <class T>
void endForGood(const std::vector<std::shared_ptr<T>>& subscriptions) {
    for (const auto& subscription : subscriptions) {
        subscription->active = false;
        subscription->forget();
    }
}

} // namespace

void Handle::stop() {
    if (const auto subscription = mySubscription.lock())
        subscription->active = false;
}

bool Handle::running() const {
    const auto subscription = mySubscription.lock();
    return subscription && subscription->active;
}

// The cast relies on addTween having made the handle from a TweenState. A second call replaces the
// first callback, and once the record is gone nothing happens.
Tween Tween::then(std::function<void()> finished) {
    if (const auto subscription = mySubscription.lock())
        static_cast<TweenState&>(*subscription).call = std::move(finished);
    return *this;
}

Object::~Object() {
    endForGood(myOwned);
    endForGood(myListeners);
}

Handle Object::onFrame(std::function<void()> handler) {
    return own(Scheduler::get().addFrameHandler(std::move(handler)));
}

Handle Object::after(double milliseconds, std::function<void()> handler) {
    return own(Scheduler::get().addTimer(milliseconds, false, std::move(handler)));
}

Handle Object::every(double milliseconds, std::function<void()> handler) {
    return own(Scheduler::get().addTimer(milliseconds, true, std::move(handler)));
}

// Listeners that other objects have put on this one stay; they are in myListeners.
void Object::stopListening() {
    for (const auto& subscription : myOwned)
        subscription->active = false;
}

Handle Object::own(const std::shared_ptr<Subscription>& subscription) {
    // Sweeping only when the list would have to grow keeps an object with many subscriptions linear.
    if (myOwned.size() == myOwned.capacity())
        dropEnded(myOwned);
    subscription->owner = this;
    myOwned.push_back(subscription);
    return Handle(subscription);
}

Handle Object::addListener(Object& source, const void* type, std::function<void(const void*)> handler) {
    const auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->call = std::move(handler);
    // This may happen in the middle of a dispatch by `source`, since callListeners walks a copy.
    dropEnded(source.myListeners);
    source.myListeners.push_back(listener);
    return own(listener);
}

void Object::removeListeners(Object& source, const void* type) {
    for (const auto& listener : source.myListeners)
        if (listener->owner == this && (!type || listener->type == type))
            listener->active = false;
}

bool Object::hasListener(const void* type) const {
    return std::ranges::any_of(myListeners,
                               [type](const auto& listener) { return listener->type == type && listener->live(); });
}

void Object::callListeners(const void* type, const void* event) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : myListeners)
        if (listener->type == type)
            snapshot.push_back(listener);
    // A listener added by a handler waits for the next dispatch, and one that an earlier handler
    // has ended is passed over, because live() is asked just before the call.
    for (const auto& listener : snapshot)
        if (listener->live())
            listener->call(event);
}

void Object::addFrameHandler(FrameHandler::Method method, std::function<void()> handler) {
    if (findFrameHandler(method))
        return;
    const auto added = Scheduler::get().addFrameHandler(std::move(handler));
    added->method = method;
    own(added);
}

void Object::removeFrameHandler(FrameHandler::Method method) {
    if (FrameHandler* handler = findFrameHandler(method))
        handler->active = false;
}

FrameHandler* Object::findFrameHandler(FrameHandler::Method method) const {
    for (const auto& subscription : myOwned) {
        // myOwned mixes all kinds of subscription, hence the cast. Ended ones are passed over, so
        // a method that was removed can be added again before the sweep.
        auto* handler = subscription->active ? dynamic_cast<FrameHandler*>(subscription.get()) : nullptr;
        if (handler && handler->method == method)
            return handler;
    }
    return nullptr;
}

Tween Object::addTween(Counted& target, double& property, double from, double to, double seconds, Ease ease) {
    const auto tween = std::make_shared<TweenState>();
    tween->target = &target;
    tween->property = &property;
    tween->from = property = from;
    tween->to = to;
    tween->start = gameTime();
    // The clock counts milliseconds: 0.75 seconds become 750.
    tween->duration = seconds * 1000;
    tween->ease = ease;
    own(tween);
    Scheduler::get().addTween(tween);
    return Tween(tween);
}

double gameTime() {
    return Scheduler::get().time();
}
