// Pointers to objects that someone else may free: any code of the process
// may free a window or a part of one (a package, a timer of the IDE), and a
// getter of the host may free what the viewer shows. Who keeps such a
// pointer forgets it then rather than reach the object again.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "rtl/Classes.h"

// A pointer to an object that becomes null when the object is destroyed,
// and then calls `gone` if it was given one. A component is forgotten as
// its destruction is announced, before what it owns goes; any other object
// at the last step of its destruction. It listens only while it holds an
// object, since every destruction in the process pays for the listeners.
template <class T>
class TObjectWatch {
public:
    explicit TObjectWatch(T* object = nullptr, std::function<void()> gone = {}) : FGone(std::move(gone)) {
        Watch(object);
    }
    TObjectWatch(const TObjectWatch&) = delete;
    TObjectWatch& operator=(const TObjectWatch&) = delete;

    TObjectWatch& operator=(T* object) {
        Watch(object);
        return *this;
    }
    T* get() const { return static_cast<T*>(FObject); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return FObject != nullptr; }

private:
    // Decided here, where T is complete, and not by the class, whose T may
    // be declared only.
    void Watch(T* object) {
        FObject = object;
        if (!object) return FListener.Reset();
        if (FListener) return;
        auto heard = [this](const TObject* destroyed) {
            if (destroyed != FObject) return;
            FObject = nullptr;
            FListener.Reset();
            if (FGone) FGone();
        };
        if constexpr (std::is_base_of_v<TComponent, T>) FListener = AddDestructionListener(heard);
        else FListener = AddObjectDestructionListener(heard);
    }

    // As the base that every notice still converts to: the part of an
    // object that goes last.
    TObject* FObject = nullptr;
    std::function<void()> FGone;
    TListenerHandle FListener;
};

// A component that the scope frees at its end, unless something has freed
// it before (a modal dialog freed while it is up).
template <class T>
class TScopedComponent : public TObjectWatch<T> {
public:
    explicit TScopedComponent(T* component) : TObjectWatch<T>(component) {}
    ~TScopedComponent() { delete this->get(); }
};
