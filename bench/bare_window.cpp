// The start-up benchmark's yardstick: a bare Qt Widgets window of the client's size, shown, and
// closed once it has painted, as the client does under HALVORA_EXIT_AFTER_FIRST_PAINT.
#include "Yardstick.h"

int main(int argc, char** argv)
{
    return runYardstick(argc, argv, [](QWidget&) {});
}
