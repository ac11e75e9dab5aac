// Leaks inside system libraries that the sanitizer build reports and we cannot
// mend (the same list as tools/lsan.supp, which the asset generator runs with):
// fontconfig loses a small block while it parses the system's configuration.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
