// Mesa's drivers leak at exit and are unloaded before the leak report is made, which leaves no
// library name to suppress them by; leak checking is off for the drawing tests alone.
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}
