# Sourced by scripts/test and scripts/fuzz: what the sanitizers do at run time. Every
# finding ends the program with an error; leaks are reported at exit.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
