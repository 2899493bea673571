// Resources compiled into a module: a module registers each of its resources
// while it is loaded, under a name such as the class name of a form. Each
// registration knows the module (executable or shared library) whose data it
// holds, so that a module's own resources can be told from same-named ones
// of other modules.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "rtl/AnsiString.h"

// A loaded module, named by the address it is mapped at.
using HMODULE = const void*;

// The module that holds `address` (code or data); null for an address no
// module holds, such as one on the heap or the stack.
HMODULE ModuleOf(const void* address);

class TResourceRegistration {
public:
    TResourceRegistration(const char* name, const unsigned char* data, std::size_t size);
    ~TResourceRegistration();
    TResourceRegistration(const TResourceRegistration&) = delete;
    TResourceRegistration& operator=(const TResourceRegistration&) = delete;
};

// The bytes of the resource most recently registered under that name, by
// any module.
std::optional<std::string_view> FindResource(const AnsiString& name);
// The bytes of the resource most recently registered under that name by
// that module.
std::optional<std::string_view> FindResource(HMODULE module, const AnsiString& name);
