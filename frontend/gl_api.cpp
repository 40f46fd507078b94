/*
 * Fills the function table by expanding the entry list into one look-up each.
 */
#include "frontend/gl_api.hpp"

namespace frontend {

// Stops at the first null entry, leaving earlier ones set; `error` may be null.
bool GlApi::load(ProcLookup lookup, std::string* error) {
#define COCOA_GL_LOAD(name, upper)                                 \
  name = reinterpret_cast<PFNGL##upper##PROC>(lookup("gl" #name)); \
  if (name == nullptr) {                                           \
    if (error) *error = "OpenGL function gl" #name " is missing";  \
    return false;                                                  \
  }
  COCOA_GL_FUNCTIONS(COCOA_GL_LOAD)
#undef COCOA_GL_LOAD
  return true;
}

}  // namespace frontend
