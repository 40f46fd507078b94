// Sanitizer settings of the test program, which runs a Java VM: the VM handles SEGV itself
// (its null checks and safepoints use it), and LeakSanitizer can neither scan the VM
// threads' TLS nor hold the VM to account for what it keeps for the whole process.

extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=1";
}

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return "suppressions=" COCOA_LSAN_SUPPRESSIONS ":use_tls=0:print_suppressions=0";
}
