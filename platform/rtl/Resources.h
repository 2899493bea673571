// Resources compiled into a module: a module registers each of its resources
// while it is loaded, under a name such as the class name of a form.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "AnsiString.h"

class TResourceRegistration {
public:
    TResourceRegistration(const char* name, const unsigned char* data, std::size_t size);
    ~TResourceRegistration();
    TResourceRegistration(const TResourceRegistration&) = delete;
    TResourceRegistration& operator=(const TResourceRegistration&) = delete;
};

// The bytes of the resource most recently registered under that name.
std::optional<std::string_view> FindResource(const AnsiString& name);
