#include "app/Startup.h"

// The command line is not read: arguments change nothing.
int main() { return Startup::programMain(); }
