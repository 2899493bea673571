# Fails when LIBRARY has a symbol of unique binding, which would keep the
# dynamic loader from ever unloading it.
execute_process(COMMAND ${READELF} -W --dyn-syms ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Cannot list the symbols of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]* UNIQUE [^\n]*" unique "${symbols}")
if(unique)
  list(JOIN unique "\n" listed)
  message(FATAL_ERROR "${LIBRARY} could never be unloaded; these symbols have unique binding "
                      "(compile their sources with -fno-gnu-unique):\n${listed}")
endif()
