// Sanitizer settings of the drawing tests: Mesa's drivers leak at exit and are unloaded before
// the leak report is made, which leaves no library name to suppress them by, so leak checking
// is off for this program alone.

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return "detect_leaks=0";
}
