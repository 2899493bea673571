// Pointers of the host to components that someone else may free: the IDE's
// own windows and their parts can be freed by any code of the process (a
// package, a timer of the IDE), and the host must forget them then rather
// than reach them again.
#pragma once

#include "rtl/Classes.h"

// A pointer to a component that becomes null when the component is
// destroyed; it hears of every destruction through the platform's notices.
template <class T>
class TComponentWatch {
public:
    explicit TComponentWatch(T* component = nullptr)
        : FComponent(component), FListener(AddDestructionListener([this](TComponent* gone) {
              if (gone == FComponent) FComponent = nullptr;
          })) {}
    TComponentWatch(const TComponentWatch&) = delete;
    TComponentWatch& operator=(const TComponentWatch&) = delete;

    TComponentWatch& operator=(T* component) {
        FComponent = component;
        return *this;
    }
    T* get() const { return static_cast<T*>(FComponent); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return FComponent != nullptr; }

private:
    // Kept as the base that the notices name, so that comparing never
    // converts a pointer to what is already half destroyed.
    TComponent* FComponent;
    TListenerHandle FListener;
};

// A component that the scope frees at its end, unless something has freed
// it before (a modal dialog freed while it is up).
template <class T>
class TScopedComponent : public TComponentWatch<T> {
public:
    explicit TScopedComponent(T* component) : TComponentWatch<T>(component) {}
    ~TScopedComponent() { delete this->get(); }
};
