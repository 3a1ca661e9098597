# Sourced by scripts/test and scripts/fuzz: what the sanitizers do at run time. Every
# finding ends the program with an error; leaks are reported at exit. Frames of returned
# functions are not kept apart (detect_stack_use_after_return): a failure thrown through them
# never gives them back, and the depth searches that fail at thousands of levels then spent
# nearly all their time looking for free frames (a test of a second took over a quarter of
# an hour).
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
