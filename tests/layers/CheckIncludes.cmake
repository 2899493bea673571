# cmake -DROOT=<source tree> [-DEXPECTED=<file>] -P CheckIncludes.cmake
#
# The dependency rule, read off the includes. Every project header is
# included by the path that names its layer ("rtl/Published.h",
# "vcl/Forms.h", "plist/PList.h"), so a layer's includes say what it uses:
#
#   rtl        the run-time library: itself only
#   vcl        the component model: rtl
#   designide  the tools API: rtl, vcl
#   vclimgui   the renderer: rtl, vcl, and ImGui, SDL and the font and image libraries
#   the package, above the model (rtl, vcl, designide) and below the renderer:
#   plist      rtl only
#   snapshot   rtl only, and SQLite
#   viewer     the model, plist, snapshot
#   windows    the model, plist, snapshot, viewer: they open from the viewer, never it them
#   wizard     the model, plist, and of the viewer only its form
#              ("viewer/PropViewMain.h"), which it creates
#   Quorvane6  the model, all of the package
#   host       the IDE: the platform, not the package it loads
#
# Without EXPECTED, any breach fails with a line for each. With EXPECTED
# (the check's own test, on a tree of breaches), the lines must be those of
# the file.
cmake_minimum_required(VERSION 3.25)

set(layers rtl vcl designide vclimgui plist snapshot wizard viewer windows Quorvane6 host tests bench fuzz)
set(model rtl vcl designide)
set(allowed_rtl rtl)
set(allowed_vcl rtl vcl)
set(allowed_designide rtl vcl designide)
set(allowed_vclimgui rtl vcl vclimgui)
set(allowed_plist rtl plist)
set(allowed_snapshot rtl snapshot)
set(allowed_viewer ${model} plist snapshot viewer)
set(allowed_windows ${model} plist snapshot viewer windows)
set(allowed_wizard ${model} plist wizard)
set(allowed_Quorvane6 ${model} plist snapshot viewer windows wizard Quorvane6)
set(allowed_host rtl vcl designide vclimgui host)
# Headers a layer may include beyond its layers.
set(allowed_headers_wizard viewer/PropViewMain.h)
# The window system and what draws on it, by their headers' names.
set(drawing_headers "^(imgui|SDL|backends/|stb_|ft2build|freetype|X11/)")

# The layer of a file, by the folder it is in ("" for none: tests, tools).
function(layer_of path out)
  if(path MATCHES "^platform/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^(build[^/]*|\\.git|tests/layers/breaches)/")
list(SORT sources)
set(breaches "")
foreach(path ${sources})
  layer_of(${path} layer)
  file(STRINGS ${ROOT}/${path} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      string(REGEX REPLACE "/.*" "" root ${header})
      if(NOT header MATCHES "/" OR NOT root IN_LIST layers)
        list(APPEND breaches "${path}: \"${header}\" does not name its layer")
      elseif(DEFINED allowed_${layer} AND NOT root IN_LIST allowed_${layer}
             AND NOT header IN_LIST allowed_headers_${layer})
        list(APPEND breaches "${path}: ${layer} includes ${root} (\"${header}\")")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "${drawing_headers}" AND DEFINED allowed_${layer} AND NOT layer MATCHES "^(vclimgui|host)$")
        list(APPEND breaches "${path}: ${layer} includes <${header}>")
      endif()
    endif()
  endforeach()
endforeach()

if(DEFINED EXPECTED)
  file(STRINGS ${EXPECTED} expected)
  if(NOT breaches STREQUAL expected)
    string(REPLACE ";" "\n  " got "${breaches}")
    string(REPLACE ";" "\n  " want "${expected}")
    message(FATAL_ERROR "The breaches found:\n  ${got}\nThe breaches expected:\n  ${want}")
  endif()
elseif(breaches)
  string(REPLACE ";" "\n" text "${breaches}")
  message(FATAL_ERROR "Includes that break the dependency rule:\n${text}")
endif()
