// The companion the test library opens by bare name.
extern "C" __attribute__((visibility("default"))) int insotitor_raspuns() { return 42; }
